#pragma once
// The event news popup (every running event of the events island, a challenge picked from it is
// reported) and the details popup of one event.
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
