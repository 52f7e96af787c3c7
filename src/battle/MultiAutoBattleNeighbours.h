#pragma once
// What the multi auto-battle popups ask of the managers above the battle folder beyond what the
// rows' and the battle's slots answer: the adventure mission to remember for the auto-battle list
// and the mission a reply unlocked, and the events'
// milestone popups shown at once. Each manager fills its slot while it is started; an empty slot
// reads as absent: nothing is remembered or shown, no mission was unlocked, quests show as they come.
#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

class IMultiAutoBattleMissions : public Neighbour<IMultiAutoBattleMissions, "IMultiAutoBattleMissions"> {
  public:
    virtual ~IMultiAutoBattleMissions() = default;
    // Tells the server which mission the auto-battle list repeats; sent without waiting.
    virtual void SetAutoBattleMission(int missionID) = 0;
    // A mission that a reply unlocked and the map has not shown yet; 0 when none.
    virtual int UnlockedMissionID() const = 0;
};

class IMultiAutoBattleEvents : public Neighbour<IMultiAutoBattleEvents, "IMultiAutoBattleEvents"> {
  public:
    virtual ~IMultiAutoBattleEvents() = default;
    // Starts showing, one after the other, the milestone popups of the active events of that type
    // (0: any) with unclaimed milestone rewards, and returns at once.
    virtual void InstantShowCompleteMilestone(int eventType) = 0;
};
