#pragma once
// What leaving a battle and fighting the next one from the board ask of managers above the battle
// folder: the next arena, challenge, guild war and siege battle, the quests in progress and the
// cheapest store item. Each implementer fills its slot while it is started; an empty slot reads
// as absent: no request goes, no quest is active, no store item is affordable.
#include <functional>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class GameServiceResponse;

// The reply of a next-battle request, whatever its result; not called after a network failure.
using NextBattleCallback = std::function<void(GameServiceResponse&)>;

class IArenaNextBattle : public Neighbour<IArenaNextBattle, "IArenaNextBattle"> {
  public:
    virtual ~IArenaNextBattle() = default;
    // "startHuntingBattle" against the current opponent; false when nothing could be sent.
    virtual bool StartArenaBattle(NextBattleCallback callback) = 0;
};

class IChallengeNextBattle : public Neighbour<IChallengeNextBattle, "IChallengeNextBattle"> {
  public:
    virtual ~IChallengeNextBattle() = default;
    // "startChallenge"; false when nothing could be sent.
    virtual bool StartChallenge(int challengeID, int level, NextBattleCallback callback) = 0;
};

class IGuildWarNextBattle : public Neighbour<IGuildWarNextBattle, "IGuildWarNextBattle"> {
  public:
    virtual ~IGuildWarNextBattle() = default;
    // "fightGuildWar"; false when nothing could be sent.
    virtual bool FightGuildWar(NextBattleCallback callback) = 0;
};

class IGuildSiegeNextBattle : public Neighbour<IGuildSiegeNextBattle, "IGuildSiegeNextBattle"> {
  public:
    virtual ~IGuildSiegeNextBattle() = default;
    // "fightGuildSiege" on the slot; false when nothing could be sent.
    virtual bool FightGuildSiege(int slotID, NextBattleCallback callback) = 0;
    // The siege slot attacked last; 0 before any.
    virtual int LastSlotID() const = 0;
};

class ILeaveQuests : public Neighbour<ILeaveQuests, "ILeaveQuests"> {
  public:
    virtual ~ILeaveQuests() = default;
    // A quest of that id is in the player's current quest list.
    virtual bool IsAchievementActive(int questID) const = 0;
};

class ILeaveStore : public Neighbour<ILeaveStore, "ILeaveStore"> {
  public:
    virtual ~ILeaveStore() = default;
    // The cheapest coin price of the store; the largest integer when nothing sells for coins.
    virtual int MinimumItemCost() const = 0;
};
