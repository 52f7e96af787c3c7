#pragma once
// The details popup of one event.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class ServiceEventData;

class EventInfoPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventInfoPopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Description;

    using Popup::Init;
    EventInfoPopup& Init(std::shared_ptr<ServiceEventData> event);
    // The event's featured cards; the scoring actions of an economy challenge.
    void ShowCards();
    void ShowScoring();
    const std::shared_ptr<ServiceEventData>& Event() const { return event_; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceEventData> event_;
};
