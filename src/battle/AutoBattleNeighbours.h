#pragma once
// What the auto-battle rows ask of the managers above the battle folder: the adventure mission
// and its campaign's place on the map, the arena's and the challenges' auto-battle requests, and
// the running top-league season. Each manager fills its slot while it is started; an empty slot
// reads as absent: no mission, no season, and a request that cannot be sent counts as refused.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"

namespace Quobbly::Data {
class Campaign;
}
class AutoBattleResponse;
class ServiceEventData;
class ServiceMissionData;

using AutoBattleCallback = std::function<void(AutoBattleResponse&)>;

class IAutoBattleMissions : public Neighbour<IAutoBattleMissions, "IAutoBattleMissions"> {
  public:
    using CampaignPtr = std::shared_ptr<const Quobbly::Data::Campaign>;
    virtual ~IAutoBattleMissions() = default;
    // The first unlocked mission without a completion, else the highest unlocked one; none while
    // nothing is unlocked.
    virtual const ServiceMissionData* CurrentMission() const = 0;
    virtual const ServiceMissionData* GetUnlockedMissionData(int missionID) const = 0;
    // Battles in a row the player's current energy pays for, each costing more with the level.
    virtual int GetMissionMaxBattles(const ServiceMissionData& mission) const = 0;
    virtual CampaignPtr GetCampaign(int campaignID) const = 0;
    // The campaigns of a track (none: the classic one), in id order.
    virtual std::vector<CampaignPtr> GetCampaigns(const std::optional<std::string>& track) const = 0;
    // Sends the batch; the handle ends when the request has.
    virtual engine::RoutineHandle AutoBattle(int missionID, int battles, AutoBattleCallback callback) = 0;
};

class IAutoBattleArena : public Neighbour<IAutoBattleArena, "IAutoBattleArena"> {
  public:
    virtual ~IAutoBattleArena() = default;
    // Against the current opponent; an empty handle when there is none and nothing was sent.
    virtual engine::RoutineHandle StartAutoBattle(int battles, AutoBattleCallback callback) = 0;
};

class IAutoBattleChallenges : public Neighbour<IAutoBattleChallenges, "IAutoBattleChallenges"> {
  public:
    virtual ~IAutoBattleChallenges() = default;
    // A level of 0 or less is not sent: the server then picks the challenge's own.
    virtual engine::RoutineHandle StartAutoChallenge(int challengeID, int level, int battles,
                                                     AutoBattleCallback callback) = 0;
};

class IAutoBattleEvents : public Neighbour<IAutoBattleEvents, "IAutoBattleEvents"> {
  public:
    virtual ~IAutoBattleEvents() = default;
    // The first active top-league season event (type 12); none when none runs.
    virtual std::shared_ptr<const ServiceEventData> CurrentSFCSeasonEvent() const = 0;
};
