/*
 * Keeps the current IUpgradeAchievements in a file-local slot: SetCurrent stores it with its
 * owner's lifetime watch, and Current reads it.
 */
#include "cardviews/UpgradeNeighbours.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IUpgradeAchievements> achievementsSlot("IUpgradeAchievements");
}  // namespace

IUpgradeAchievements* IUpgradeAchievements::Current() {
    return achievementsSlot.Get();
}
void IUpgradeAchievements::SetCurrent(IUpgradeAchievements* achievements, engine::LifetimeWatch owner) {
    achievementsSlot.Set(achievements, std::move(owner));
}
