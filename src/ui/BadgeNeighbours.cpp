/*
 * Holds one file-local slot per badge interface and routes that interface's static Current and
 * SetCurrent through it. Badges thus reach a manager by its interface alone, without including its
 * class.
 */
#include "ui/BadgeNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The text repeats the interface's name as given to Neighbour in the header; keep the two alike
// when renaming.
InterfaceSlot<IChallengeBadges> challengesSlot("IChallengeBadges");
InterfaceSlot<IGuildWarBadges> guildWarsSlot("IGuildWarBadges");
InterfaceSlot<IGuildSiegeBadges> siegesSlot("IGuildSiegeBadges");
InterfaceSlot<IDailyGiftStore> storeSlot("IDailyGiftStore");
InterfaceSlot<ILimitedAdventureTrack> trackSlot("ILimitedAdventureTrack");
}  // namespace

IChallengeBadges* IChallengeBadges::Current() {
    return challengesSlot.Get();
}
void IChallengeBadges::SetCurrent(IChallengeBadges* challenges, engine::LifetimeWatch owner) {
    // The slot gets a plain pointer and does not own the manager; the watch travels with it to
    // tell whether the owner still lives. The other setters work alike.
    challengesSlot.Set(challenges, std::move(owner));
}

IGuildWarBadges* IGuildWarBadges::Current() {
    return guildWarsSlot.Get();
}
void IGuildWarBadges::SetCurrent(IGuildWarBadges* guildWars, engine::LifetimeWatch owner) {
    guildWarsSlot.Set(guildWars, std::move(owner));
}

IGuildSiegeBadges* IGuildSiegeBadges::Current() {
    return siegesSlot.Get();
}
void IGuildSiegeBadges::SetCurrent(IGuildSiegeBadges* sieges, engine::LifetimeWatch owner) {
    siegesSlot.Set(sieges, std::move(owner));
}

IDailyGiftStore* IDailyGiftStore::Current() {
    return storeSlot.Get();
}
void IDailyGiftStore::SetCurrent(IDailyGiftStore* store, engine::LifetimeWatch owner) {
    storeSlot.Set(store, std::move(owner));
}

ILimitedAdventureTrack* ILimitedAdventureTrack::Current() {
    return trackSlot.Get();
}
void ILimitedAdventureTrack::SetCurrent(ILimitedAdventureTrack* missions, engine::LifetimeWatch owner) {
    trackSlot.Set(missions, std::move(owner));
}
