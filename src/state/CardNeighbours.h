#pragma once
// What the card manager asks of managers above its folder: the player's arena level (arena
// manager) and the battleground effects of the challenge events (events manager). Each registers
// itself while it is started; without one the card manager answers as for a player without an arena
// level and with no challenge running.
#include <memory>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class ServiceCombatBattlegroundEffectData;

class IArenaStanding : public Neighbour<IArenaStanding, "IArenaStanding"> {
  public:
    virtual ~IArenaStanding() = default;
    // The level of the player's arena record; 0 before a reply has carried one.
    virtual int PlayerArenaLevel() const = 0;
};

class IChallengeEffects : public Neighbour<IChallengeEffects, "IChallengeEffects"> {
  public:
    using Effects = std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>>;

    virtual ~IChallengeEffects() = default;
    // The effects named by the challenge data of the active, and of the upcoming, events.
    virtual Effects ActiveChallengeBGE() const = 0;
    virtual Effects UpcomingChallengeBGE() const = 0;
    // The events' own effects in force now (what card widgets check traits against off battle).
    virtual const Effects& ActiveBattlegroundEffects() const = 0;
};
