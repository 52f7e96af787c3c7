#pragma once
// The art of an event promoted with a store item: a chance pack shows its chase card, or cycles
// up to five of the mastery shards its box holds; a generic box shows its chase card on a small
// container. Both run on the object the item's art loaded.
#include <string>
#include <vector>

#include "engine/GameObject.h"

class ServiceStoreItemData;

namespace eventart {

constexpr int kMaxCycledCards = 5;

// The mastery-shard cards of the store item's box, in pool order, at most kMaxCycledCards.
std::vector<int> CycledCards(const ServiceStoreItemData& item);
// The chase card under "Chance_Pack_Parent/Pack/CardContainer", else the pool's mastery-shard cards
// on "Chance_Pack_Parent/Pack/Box/Cycler/Card<i>". Returns the animator state to play on the cycler
// ("ChancePackCycle<n>"; empty with a chase card or without an object).
std::string ChancePackArt(engine::GameObject* loaded, const ServiceStoreItemData& item);
// The cycler whose animator plays the chance pack's state; none without one.
engine::GameObject* ChancePackCycler(engine::GameObject* loaded);
// "CardContainer" under the first child, with the chase card on it.
void GenericBoxArt(engine::GameObject* loaded, const ServiceStoreItemData& item);

}  // namespace eventart
