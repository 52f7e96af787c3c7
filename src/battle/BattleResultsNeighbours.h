#pragma once
// What the battle's results ask of managers above its folder: the guild war and the siege (whether
// another battle of the same kind can follow at once; the challenges come from the records' events
// slot, the siege slot attacked last from the siege's fight slot), the completed campaigns and
// the platform achievements (the progress a won battle reports), and the ad crate popup (offered
// after a batch of auto-battles). Each manager fills its slot while it is started; an empty slot
// reads as absent: no next battle, no report, no crate offered.
#include <memory>
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Routine.h"

class ServiceEventData;
class ServiceItemData;
class ServiceSiegeStatusData;

class INextBattleGuildWar {
  public:
    virtual ~INextBattleGuildWar() = default;
    // The current guild war, whose GuildWarData holds the player's war energy; none without one.
    virtual std::shared_ptr<const ServiceEventData> CurrentGuildWar() const = 0;

    static INextBattleGuildWar* Current();
    static void SetCurrent(INextBattleGuildWar* guildWar, engine::LifetimeWatch owner);
};

class INextBattleSiege {
  public:
    virtual ~INextBattleSiege() = default;
    virtual std::shared_ptr<const ServiceEventData> SiegeEvent() const = 0;
    // None until a reply carried "guild_siege_status".
    virtual std::shared_ptr<const ServiceSiegeStatusData> SiegeStatus() const = 0;

    static INextBattleSiege* Current();
    static void SetCurrent(INextBattleSiege* siege, engine::LifetimeWatch owner);
};

class IBattleCampaigns {
  public:
    virtual ~IBattleCampaigns() = default;
    // The player's campaigns marked completed; 0 without campaign data.
    virtual int CompleteCampaignCount() const = 0;

    static IBattleCampaigns* Current();
    static void SetCurrent(IBattleCampaigns* campaigns, engine::LifetimeWatch owner);
};

// Progress and scores on the platform's game services.
class IBattleAchievements {
  public:
    virtual ~IBattleAchievements() = default;
    virtual void recordChapterComplete(int completedCampaigns) = 0;
    virtual void recordPveLeaderboard(int pveWins) = 0;
    virtual void recordPvPRank(int arenaLevel) = 0;
    // The arena rank score from the player's arena record; nothing without one.
    virtual void recordPvPRankLeaderboard() = 0;
    virtual void recordPvpLeaderboard(int arenaWins) = 0;

    static IBattleAchievements* Current();
    static void SetCurrent(IBattleAchievements* achievements, engine::LifetimeWatch owner);
};

class IBattleAdCrates {
  public:
    virtual ~IBattleAdCrates() = default;
    // Shows the ad crate popup for the crate and runs until it has shown, has hidden and shows
    // no ad rewards any more; ends at once when no popup can be loaded.
    virtual engine::Routine OfferAdCrate(std::shared_ptr<const ServiceItemData> crate) = 0;

    static IBattleAdCrates* Current();
    static void SetCurrent(IBattleAdCrates* crates, engine::LifetimeWatch owner);
};
