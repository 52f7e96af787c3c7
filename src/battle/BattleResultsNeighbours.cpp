/*
 * Keeps the managers that the battle results question or report to, one slot for each interface. A
 * manager enters itself with SetCurrent, together with a lifetime watch of its owner, and the
 * results look it up with Current() at the moment they need it. A null answer is a normal case
 * that callers handle: progress is then not reported and no crate is offered.
 */
#include "battle/BattleResultsNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
// The slots are independent of one another, so managers may fill them in any order and one may be
// empty while the others are in use.
InterfaceSlot<INextBattleGuildWar> guildWarSlot("INextBattleGuildWar");
InterfaceSlot<INextBattleSiege> siegeSlot("INextBattleSiege");
InterfaceSlot<IBattleCampaigns> campaignsSlot("IBattleCampaigns");
InterfaceSlot<IBattleAchievements> achievementsSlot("IBattleAchievements");
InterfaceSlot<IBattleAdCrates> adCratesSlot("IBattleAdCrates");
}  // namespace

INextBattleGuildWar* INextBattleGuildWar::Current() {
    return guildWarSlot.Get();
}
void INextBattleGuildWar::SetCurrent(INextBattleGuildWar* guildWar, engine::LifetimeWatch owner) {
    guildWarSlot.Set(guildWar, std::move(owner));
}
INextBattleSiege* INextBattleSiege::Current() {
    return siegeSlot.Get();
}
void INextBattleSiege::SetCurrent(INextBattleSiege* siege, engine::LifetimeWatch owner) {
    siegeSlot.Set(siege, std::move(owner));
}
IBattleCampaigns* IBattleCampaigns::Current() {
    return campaignsSlot.Get();
}
void IBattleCampaigns::SetCurrent(IBattleCampaigns* campaigns, engine::LifetimeWatch owner) {
    campaignsSlot.Set(campaigns, std::move(owner));
}
IBattleAchievements* IBattleAchievements::Current() {
    return achievementsSlot.Get();
}
void IBattleAchievements::SetCurrent(IBattleAchievements* achievements, engine::LifetimeWatch owner) {
    achievementsSlot.Set(achievements, std::move(owner));
}
IBattleAdCrates* IBattleAdCrates::Current() {
    return adCratesSlot.Get();
}
void IBattleAdCrates::SetCurrent(IBattleAdCrates* crates, engine::LifetimeWatch owner) {
    adCratesSlot.Set(crates, std::move(owner));
}
