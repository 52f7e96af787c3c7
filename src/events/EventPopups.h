#pragma once
// The event news popup: every running event of the events island; a challenge picked from it is
// reported.
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class ServiceEventData;

class EventNewsPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/EventNewsPopup";
    using EventPtr = std::shared_ptr<ServiceEventData>;

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::GameObject> List;
    // Raised when the player picks a challenge.
    std::function<void(EventPtr)> OnChallengeSelected;

    using Popup::Init;
    // One entry per event; a challenge's entry can be picked.
    EventNewsPopup& Init(const std::vector<EventPtr>& events);
    void SelectChallenge(const EventPtr& event);
    const std::vector<EventPtr>& Events() const { return events_; }

    static void RegisterTemplate();

  private:
    std::vector<EventPtr> events_;
};
