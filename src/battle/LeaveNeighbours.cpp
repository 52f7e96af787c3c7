/*
 * Gives each of the six interfaces one slot, private to these functions. SetCurrent stores an
 * implementer together with a watch on its owner's lifetime, and Current hands back what the slot
 * holds. The slots are independent, so filling one says nothing about the others.
 */
#include "battle/LeaveNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The text repeats the name each interface passes to Neighbour in the header, so renaming an
// interface touches both places.
InterfaceSlot<IArenaNextBattle> arenaSlot("IArenaNextBattle");
InterfaceSlot<IChallengeNextBattle> challengeSlot("IChallengeNextBattle");
InterfaceSlot<IGuildWarNextBattle> guildWarSlot("IGuildWarNextBattle");
InterfaceSlot<IGuildSiegeNextBattle> guildSiegeSlot("IGuildSiegeNextBattle");
InterfaceSlot<ILeaveQuests> questsSlot("ILeaveQuests");
InterfaceSlot<ILeaveStore> storeSlot("ILeaveStore");
}  // namespace

IArenaNextBattle* IArenaNextBattle::Current() {
    return arenaSlot.Get();
}
void IArenaNextBattle::SetCurrent(IArenaNextBattle* arena, engine::LifetimeWatch owner) {
    // The pointer is a plain one and passes no ownership; the watch that comes with it is moved
    // into the slot.
    arenaSlot.Set(arena, std::move(owner));
}

IChallengeNextBattle* IChallengeNextBattle::Current() {
    return challengeSlot.Get();
}
void IChallengeNextBattle::SetCurrent(IChallengeNextBattle* challenges, engine::LifetimeWatch owner) {
    challengeSlot.Set(challenges, std::move(owner));
}

IGuildWarNextBattle* IGuildWarNextBattle::Current() {
    return guildWarSlot.Get();
}
void IGuildWarNextBattle::SetCurrent(IGuildWarNextBattle* war, engine::LifetimeWatch owner) {
    guildWarSlot.Set(war, std::move(owner));
}

IGuildSiegeNextBattle* IGuildSiegeNextBattle::Current() {
    return guildSiegeSlot.Get();
}
void IGuildSiegeNextBattle::SetCurrent(IGuildSiegeNextBattle* siege, engine::LifetimeWatch owner) {
    guildSiegeSlot.Set(siege, std::move(owner));
}

ILeaveQuests* ILeaveQuests::Current() {
    return questsSlot.Get();
}
void ILeaveQuests::SetCurrent(ILeaveQuests* quests, engine::LifetimeWatch owner) {
    questsSlot.Set(quests, std::move(owner));
}

ILeaveStore* ILeaveStore::Current() {
    return storeSlot.Get();
}
void ILeaveStore::SetCurrent(ILeaveStore* store, engine::LifetimeWatch owner) {
    storeSlot.Set(store, std::move(owner));
}
