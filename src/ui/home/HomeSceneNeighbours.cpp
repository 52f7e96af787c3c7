/*
 * Gives the home screen one process-wide access point for each neighbouring feature it talks to,
 * such as quests, the store or guilds. A provider is registered through an interface's static
 * setter, which files it in that interface's own slot, and callers later fetch it through the
 * matching getter. The slots share no state, so registering one feature leaves the others as they
 * were.
 */
#include "ui/home/HomeSceneNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The text repeats the interface's name by hand; the compiler doesn't check it, so a rename must
// change both.
InterfaceSlot<IHomeQuests> questsSlot("IHomeQuests");
InterfaceSlot<IHomeLoginBonus> loginBonusSlot("IHomeLoginBonus");
InterfaceSlot<IHomeEventNews> eventsSlot("IHomeEventNews");
InterfaceSlot<IHomeStore> storeSlot("IHomeStore");
InterfaceSlot<IHomeGuilds> guildsSlot("IHomeGuilds");
InterfaceSlot<IHomeMissions> missionsSlot("IHomeMissions");
InterfaceSlot<IHomeTutorial> tutorialSlot("IHomeTutorial");
InterfaceSlot<IHomeServices> servicesSlot("IHomeServices");
InterfaceSlot<IHomeSquads> squadsSlot("IHomeSquads");
}  // namespace

// Asks the slot afresh on each call and passes on its answer unchecked.
IHomeQuests* IHomeQuests::Current() {
    return questsSlot.Get();
}
// Pointer and lifetime watch go to the slot in one call, so a provider is never registered without
// its watch.
void IHomeQuests::SetCurrent(IHomeQuests* quests, engine::LifetimeWatch owner) {
    questsSlot.Set(quests, std::move(owner));
}

IHomeLoginBonus* IHomeLoginBonus::Current() {
    return loginBonusSlot.Get();
}
void IHomeLoginBonus::SetCurrent(IHomeLoginBonus* loginBonus, engine::LifetimeWatch owner) {
    loginBonusSlot.Set(loginBonus, std::move(owner));
}

IHomeEventNews* IHomeEventNews::Current() {
    return eventsSlot.Get();
}
void IHomeEventNews::SetCurrent(IHomeEventNews* events, engine::LifetimeWatch owner) {
    eventsSlot.Set(events, std::move(owner));
}

IHomeStore* IHomeStore::Current() {
    return storeSlot.Get();
}
void IHomeStore::SetCurrent(IHomeStore* store, engine::LifetimeWatch owner) {
    storeSlot.Set(store, std::move(owner));
}

IHomeGuilds* IHomeGuilds::Current() {
    return guildsSlot.Get();
}
void IHomeGuilds::SetCurrent(IHomeGuilds* guilds, engine::LifetimeWatch owner) {
    guildsSlot.Set(guilds, std::move(owner));
}

IHomeMissions* IHomeMissions::Current() {
    return missionsSlot.Get();
}
void IHomeMissions::SetCurrent(IHomeMissions* missions, engine::LifetimeWatch owner) {
    missionsSlot.Set(missions, std::move(owner));
}

IHomeTutorial* IHomeTutorial::Current() {
    return tutorialSlot.Get();
}
void IHomeTutorial::SetCurrent(IHomeTutorial* tutorial, engine::LifetimeWatch owner) {
    tutorialSlot.Set(tutorial, std::move(owner));
}

IHomeServices* IHomeServices::Current() {
    return servicesSlot.Get();
}
void IHomeServices::SetCurrent(IHomeServices* services, engine::LifetimeWatch owner) {
    servicesSlot.Set(services, std::move(owner));
}

IHomeSquads* IHomeSquads::Current() {
    return squadsSlot.Get();
}
void IHomeSquads::SetCurrent(IHomeSquads* squads, engine::LifetimeWatch owner) {
    // The watch arrives by value, so moving it on leaves nothing here that still refers to the
    // owner.
    squadsSlot.Set(squads, std::move(owner));
}
