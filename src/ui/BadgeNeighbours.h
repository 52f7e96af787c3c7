#pragma once
// What the notification badges ask of managers above their folder: the running challenges, the
// guild war and siege, the store's daily gift and the limited adventure. Each manager registers
// itself when it starts; one that is not registered reads as absent and its badge stays hidden.
#include <memory>
#include <string>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"
#include "engine/UiEvent.h"

class ServiceEventData;
class ServiceStoreItemData;

class IChallengeBadges : public Neighbour<IChallengeBadges, "IChallengeBadges"> {
  public:
    virtual ~IChallengeBadges() = default;
    // The running challenge events.
    virtual std::vector<std::shared_ptr<const ServiceEventData>> GetChallengeEvents() const = 0;
    // The challenge event of that challenge id; none when none runs.
    virtual std::shared_ptr<const ServiceEventData> GetChallenge(int challengeID) const = 0;
    virtual bool HasDisplayedDialog(int challengeID) const = 0;
};

class IGuildWarBadges : public Neighbour<IGuildWarBadges, "IGuildWarBadges"> {
  public:
    virtual ~IGuildWarBadges() = default;
    virtual bool GuildWarActive() const = 0;
    virtual std::shared_ptr<const ServiceEventData> CurrentGuildWar() const = 0;
    virtual bool HasSeenGuildWar(int eventID) const = 0;
};

class IGuildSiegeBadges : public Neighbour<IGuildSiegeBadges, "IGuildSiegeBadges"> {
  public:
    virtual ~IGuildSiegeBadges() = default;
    virtual std::shared_ptr<const ServiceEventData> SiegeEvent() const = 0;
    virtual bool HasSeenGuildSiege(int eventID) const = 0;
};

class IDailyGiftStore : public Neighbour<IDailyGiftStore, "IDailyGiftStore"> {
  public:
    virtual ~IDailyGiftStore() = default;
    virtual const std::vector<std::shared_ptr<ServiceStoreItemData>>& storeItems() const = 0;
    // Raised when the store data changes.
    virtual engine::UiEvent<>& ItemsUpdated() = 0;
};

class ILimitedAdventureTrack : public Neighbour<ILimitedAdventureTrack, "ILimitedAdventureTrack"> {
  public:
    virtual ~ILimitedAdventureTrack() = default;
    // Empty when no limited adventure runs.
    virtual std::string LimitedAdventureTrackID() const = 0;
};
