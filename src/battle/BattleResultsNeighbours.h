#pragma once
// What the battle's results ask of managers above its folder: the guild war and the siege (whether
// another battle of the same kind can follow at once; the challenges come from the records' events
// slot, the siege slot attacked last from the siege's fight slot), the completed campaigns and
// the platform achievements (the progress a won battle reports), and the ad crate popup (offered
// after a batch of auto-battles). Each manager fills its slot while it is started; an empty slot
// reads as absent: no next battle, no report, no crate offered.
#include <memory>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"

class ServiceEventData;
class ServiceItemData;
class ServiceSiegeStatusData;

class INextBattleGuildWar : public Neighbour<INextBattleGuildWar, "INextBattleGuildWar"> {
  public:
    virtual ~INextBattleGuildWar() = default;
    // The current guild war, whose GuildWarData holds the player's war energy; none without one.
    virtual std::shared_ptr<const ServiceEventData> CurrentGuildWar() const = 0;
};

class INextBattleSiege : public Neighbour<INextBattleSiege, "INextBattleSiege"> {
  public:
    virtual ~INextBattleSiege() = default;
    virtual std::shared_ptr<const ServiceEventData> SiegeEvent() const = 0;
    // None until a reply carried "guild_siege_status".
    virtual std::shared_ptr<const ServiceSiegeStatusData> SiegeStatus() const = 0;
};

class IBattleCampaigns : public Neighbour<IBattleCampaigns, "IBattleCampaigns"> {
  public:
    virtual ~IBattleCampaigns() = default;
    // The player's campaigns marked completed; 0 without campaign data.
    virtual int CompleteCampaignCount() const = 0;
};

// Progress and scores on the platform's game services.
class IBattleAchievements : public Neighbour<IBattleAchievements, "IBattleAchievements"> {
  public:
    virtual ~IBattleAchievements() = default;
    virtual void recordChapterComplete(int completedCampaigns) = 0;
    virtual void recordPveLeaderboard(int pveWins) = 0;
    virtual void recordPvPRank(int arenaLevel) = 0;
    // The arena rank score from the player's arena record; nothing without one.
    virtual void recordPvPRankLeaderboard() = 0;
    virtual void recordPvpLeaderboard(int arenaWins) = 0;
};

class IBattleAdCrates : public Neighbour<IBattleAdCrates, "IBattleAdCrates"> {
  public:
    virtual ~IBattleAdCrates() = default;
    // Shows the ad crate popup for the crate and runs until it has shown, has hidden and shows
    // no ad rewards any more; ends at once when no popup can be loaded.
    virtual engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) = 0;
};
