/*
 * Holds the process-wide current implementation of each interface that the reward popups ask for.
 * Managers register through SetCurrent with a watch on their lifetime, and readers call Current
 * each time they need one.
 */
#include "rewards/RewardNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IRewardStore> storeSlot("IRewardStore");
InterfaceSlot<IRewardQuests> questsSlot("IRewardQuests");
InterfaceSlot<IRewardEvents> eventsSlot("IRewardEvents");
}  // namespace

IRewardStore* IRewardStore::Current() {
    return storeSlot.Get();
}

void IRewardStore::SetCurrent(IRewardStore* store, engine::LifetimeWatch owner) {
    storeSlot.Set(store, std::move(owner));
}

IRewardQuests* IRewardQuests::Current() {
    return questsSlot.Get();
}

void IRewardQuests::SetCurrent(IRewardQuests* quests, engine::LifetimeWatch owner) {
    questsSlot.Set(quests, std::move(owner));
}

IRewardEvents* IRewardEvents::Current() {
    return eventsSlot.Get();
}

void IRewardEvents::SetCurrent(IRewardEvents* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}

namespace {
struct TrainingHolder {
    IRewardHeroTraining* value = nullptr;
    engine::LifetimeWatch owner;
};
// A function-local static is built on first use, so this holder does not depend on the
// initialization order of other files.
TrainingHolder& Training() {
    static TrainingHolder holder;
    return holder;
}
}  // namespace

IRewardHeroTraining* IRewardHeroTraining::Current() {
    const TrainingHolder& holder = Training();
    // The owner's life is checked on every read, so a destroyed manager reads as absent even if it
    // never cleared its entry.
    return holder.value && holder.owner.Alive() ? holder.value : nullptr;
}

void IRewardHeroTraining::SetCurrent(IRewardHeroTraining* training, engine::LifetimeWatch owner) {
    Training() = {training, training ? std::move(owner) : engine::LifetimeWatch{}};
}
