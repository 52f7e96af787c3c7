/*
 * Reads a reward bundle from json and indexes it for display. Each helper fills its own lists or
 * values and calls Add for what it found; an entry stores a kind, a position in the matching list
 * and an order. Map sorts the entries once the helpers have run, and only the entries move, so
 * their positions in the lists stay valid.
 */
#include "records/ServiceEventRewardData.h"

#include <algorithm>

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceEventRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    const FieldFilter fields(json);
    // Needed before the helpers run, since Add dereferences Ordered; it also drops the entries of
    // an earlier Map.
    Ordered.emplace();
    ItemCount = 0;
    Tier = fields.Int("tier", 0);
    JSONObjectPtr req = fields.Present("req");
    MinPoints = JSONUtils::ToJSONInt(req, "min_points", 0);
    MinRank = JSONUtils::ToJSONInt(req, "min_rank", 0);

    MapPacks(fields);
    MapCards(fields);
    if (fields.Present("item")) {
        fields.Deserialize("item", Items);
        for (std::size_t i = 0; i < Items.size(); ++i)
            Add(EventRewardType::Item, static_cast<int>(i), Items[i].Order);
    }
    MapLeaderToken(fields);
    MapCurrencies(fields);

    // Ties keep the order in which the entries were added.
    std::stable_sort(Ordered->begin(), Ordered->end(),
                     [](const RewardOrder& a, const RewardOrder& b) { return a.Order < b.Order; });
    // Counts entries, not quantities: 500 gems are one.
    ItemCount = static_cast<int>(Ordered->size());
    IsClaimed = fields.Bool("is_claimed", false);
    IsJackpot = fields.Bool("jackpot", false);
}

// Packs from the list come first and a single pack is appended; "pack" is read only when
// "give_pack" is absent.
void ServiceEventRewardData::MapPacks(const FieldFilter& fields) {
    Packs.clear();
    if (fields.Present("give_many_packs")) fields.Deserialize("give_many_packs", Packs);
    if (JSONObjectPtr pack = fields.Present("give_pack")) {
        Packs.emplace_back(JSONUtils::ToJSONInt(pack, "id", 0), JSONUtils::ToJSONInt(pack, "quantity", 1),
                           JSONUtils::ToJSONInt(pack, "order", 999));
    } else if (fields.Present("pack")) {
        Packs.emplace_back(fields.Int("pack", 0), 1, 999);
    }
    // Runs after both sources are in, so the index covers the whole of Packs.
    for (std::size_t i = 0; i < Packs.size(); ++i)
        Add(EventRewardType::Pack, static_cast<int>(i), Packs[i].Order);
}

void ServiceEventRewardData::MapCards(const FieldFilter& fields) {
    JSONObjectPtr card = fields.Present("card");
    if (!card) return;
    UnitList units;
    // A single card may come bare instead of in an array.
    if (card->type() == JSONObject::Type::ARRAY) {
        units = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(card);
    } else {
        units.push_back(std::make_shared<ServiceRewardUnitData>(card));
    }
    Cards.clear();
    Foils.clear();
    // Positions count within each list: for units that are plain, foil, plain, the entries are
    // Card 0, Card 1 and Foil 0.
    for (const auto& unit : units) (unit->IsFoil ? Foils : Cards).push_back(unit);
    for (std::size_t i = 0; i < Cards.size(); ++i)
        Add(EventRewardType::Card, static_cast<int>(i), Cards[i]->Order);
    for (std::size_t i = 0; i < Foils.size(); ++i)
        Add(EventRewardType::Foil, static_cast<int>(i), Foils[i]->Order);
}

void ServiceEventRewardData::MapLeaderToken(const FieldFilter& fields) {
    // Cleared before the early return, so a bundle without the key has no token.
    LeaderTokenID = 0;
    LeaderXP = 0;
    JSONObjectPtr heroXP = fields.Present("hero_xp");
    if (!heroXP) return;
    UnitList units;
    if (heroXP->type() == JSONObject::Type::ARRAY) {
        units = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(heroXP);
    } else if (heroXP->type() == JSONObject::Type::OBJECT) {
        units.push_back(std::make_shared<ServiceRewardUnitData>(heroXP));
    }
    // The last unit wins.
    for (const auto& unit : units) {
        LeaderTokenID = unit->IsRandom ? -1 : unit->ID;
        LeaderXP = unit->Number;
        Add(EventRewardType::LeaderToken, 0, unit->Order);
    }
}

void ServiceEventRewardData::MapCurrencies(const FieldFilter& fields) {
    // Shared by gems, salvage and coins, so each step either sets it or keeps the one before.
    int order = 999;
    if (JSONObjectPtr gems = fields.Present("give_hc")) {
        HardCurrency = JSONUtils::ToJSONInt(gems, "quantity", 0);
        order = JSONUtils::ToJSONInt(gems, "order", 999);
    } else {
        HardCurrency = fields.Int("hc", 0);
    }
    // An amount below 1 gets no entry.
    if (HardCurrency >= 1) Add(EventRewardType::Gems, 0, order);

    // Salvage given this way takes the gems' order: it carries none of its own.
    if (JSONObjectPtr salvage = fields.Present("give_sp")) {
        // Gems with quantity 50 and order 2 beside salvage with quantity 10 put both at 2; gems
        // come first because they were added first.
        SalvagePoints = JSONUtils::ToJSONInt(salvage, "quantity", 0);
    } else {
        SalvagePoints = fields.Int("sp", 0);
        // Drops the gems' order, which a plain "sp" amount doesn't take over.
        order = 999;
    }
    if (SalvagePoints >= 1) Add(EventRewardType::Salvage, 0, order);

    if (JSONObjectPtr gold = fields.Present("give_gold")) {
        SoftCurrency = JSONUtils::ToJSONInt(gold, "quantity", 0);
        order = JSONUtils::ToJSONInt(gold, "order", 999);
    } else {
        // "sc" is read only when "gold" is absent.
        SoftCurrency = fields.Present("gold") ? fields.Int("gold", 0) : fields.Int("sc", 0);
        order = 999;
    }
    if (SoftCurrency >= 1) Add(EventRewardType::Coins, 0, order);

    MythicFragmentID = 0;
    MythicFragmentQuantity = 0;
    if (JSONObjectPtr fragment = fields.Present("give_mythic_fragment")) {
        MythicFragmentID = JSONUtils::ToJSONInt(fragment, "fragment_id", 0);
        MythicFragmentQuantity = JSONUtils::ToJSONInt(fragment, "quantity", 0);
        // The entry depends on the object being present, not on its quantity.
        Add(EventRewardType::MythicFragment, 0, JSONUtils::ToJSONInt(fragment, "order", 999));
    }
}
