#pragma once
// The offer to watch ads for a boost, in its least form: the title (the default one when none is
// given), the tracking context it was opened from, and a close button. The ads themselves are the
// ad service's.
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class WatchAdsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/WatchAdsPopup";

    engine::Handle<engine::Label> Title;

    using Popup::Init;
    WatchAdsPopup& Init(std::string trackingContext, std::optional<std::string> title);
    const std::string& TrackingContext() const { return _trackingContext; }

    static void RegisterTemplate();

  private:
    std::string _trackingContext;
};
