#pragma once
// The energy or stamina refill offer. In its least form it keeps where it was opened from and which
// resource it refills, and names it; the store grows the offer into it.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class RechargePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/RechargePopup";

    engine::Handle<engine::Label> Title;

    StoreNavigationData Navigation;
    bool Stamina = false;

    using Popup::Init;
    RechargePopup& Init(const StoreNavigationData& navigation, bool stamina);

    static void RegisterTemplate();
};
