#pragma once
// What the victory and defeat popups ask of the events manager above the battle folder: the active
// event a battle's points belong to and its kind. The events manager fills the slot while it is
// started; an empty slot reads as no active event, so no event-points tile shows.
#include <memory>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class ServiceEventData;

class IResultEvents : public Neighbour<IResultEvents, "IResultEvents"> {
  public:
    virtual ~IResultEvents() = default;
    // The first active event of that id; none when no active event has it.
    virtual std::shared_ptr<const ServiceEventData> GetActiveEvent(int eventID) const = 0;
    // Each by id among the active events; an id that is not active gives false.
    virtual bool IsBrawlEvent(int eventID) const = 0;
    virtual bool IsChallengeEvent(int eventID) const = 0;
    virtual bool IsGuildChallengeEvent(int eventID) const = 0;
    virtual bool IsPvPChallengeEvent(int eventID) const = 0;
    virtual bool IsFrippleBossChallengeEvent(int eventID) const = 0;
};
