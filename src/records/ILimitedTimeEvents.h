#pragma once
// What the announcement and mega quest records ask of the events manager: the watched
// announcements, marking one watched, and the time left of the active event that runs a mega
// quest. The events manager implements it and registers itself when it starts; records never
// include the events folder.
#include <memory>
#include <optional>
#include <vector>

#include "core/InterfaceSlots.h"

class ServiceEventData;

class ILimitedTimeEvents : public Neighbour<ILimitedTimeEvents, "ILimitedTimeEvents"> {
  public:
    virtual ~ILimitedTimeEvents() = default;

    // The ids of the latest "watched_announcements".
    virtual std::vector<int> WatchedAnnouncements() const = 0;
    // Sends "markAnnouncementWatched"; the watched list changes only with the reply.
    virtual void MarkAnnouncementWatched(int announcementID) = 0;
    // The id of the first active event whose MegaQuestID is the given id; none when none is.
    virtual std::optional<int> ActiveEventForMegaQuest(int megaQuestID) const = 0;
    // Seconds left of an active event, never below 0; 0 for an unknown or permanent event.
    virtual int EventTimeLeft(int eventID) const = 0;
    // The active challenge events (with challenge data) whose claim period has not ended.
    virtual std::vector<std::shared_ptr<const ServiceEventData>> GetChallenges() const { return {}; }
    // The active and the upcoming events, as the last reply listed them.
    virtual std::vector<std::shared_ptr<const ServiceEventData>> ActiveEventList() const { return {}; }
    virtual std::vector<std::shared_ptr<const ServiceEventData>> UpcomingEventList() const { return {}; }
    // The first active event of the guild siege type; none when none runs.
    virtual std::shared_ptr<const ServiceEventData> GetGuildSiegeEvent() const { return nullptr; }

    // The registered events manager, or none before it has started.
    // The events manager registers itself on start and clears the registration on shutdown.
};
