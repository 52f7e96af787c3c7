#pragma once
// What the player manager asks of managers above its folder: the attribution events of the
// analytics manager and the publisher SDK, the tutorial's event hook, the standard message popup
// and the weekly login bonus. Each implementer registers itself when it starts; one that is not
// registered, or whose owner is gone, reads as absent and the player manager logs and goes on.
#include <optional>
#include <string>
#include <string_view>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class IAttributionEvents : public Neighbour<IAttributionEvents, "IAttributionEvents"> {
  public:
    virtual ~IAttributionEvents() = default;
    // The named attribution event, sent once per installation by the analytics manager.
    virtual void SendAdjustEvent(std::string_view token) = 0;
    // An event with an empty parameter set through the publisher SDK's analytics.
    virtual void SendPublisherEvent(std::string_view token) = 0;
};

class ITutorialEvents : public Neighbour<ITutorialEvents, "ITutorialEvents"> {
  public:
    virtual ~ITutorialEvents() = default;
    // True when a tutorial reacted to the event.
    virtual bool EventTriggered(std::string_view eventName) = 0;
};

class IUserMessage : public Neighbour<IUserMessage, "IUserMessage"> {
  public:
    virtual ~IUserMessage() = default;
    virtual void Message(const std::string& text, float seconds, float offsetY, float width,
                         float height) = 0;
};

class IWeeklyLoginBonus : public Neighbour<IWeeklyLoginBonus, "IWeeklyLoginBonus"> {
  public:
    virtual ~IWeeklyLoginBonus() = default;
    // The cycle id of the weekly login bonus held, none while none runs.
    virtual std::optional<int> WeeklyLoginBonusCycleID() const = 0;
};
