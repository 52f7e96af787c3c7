/*
 * Reads one day's reward from JSON and converts it into the general reward record. Map looks
 * fields up through one FieldFilter, which it also hands to MapPacks and MapLeaderToken for the
 * parts that come in several shapes. Lists and leader values are reset before they are filled, so
 * mapping a second time does not add to the first result.
 */
#include "records/ServiceLoginBonusRewardData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceLoginBonusRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    // A day names few of the members read here: the others are not looked up.
    const FieldFilter fields(json);
    Day = fields.Int("day", 1);
    Month = fields.Int("month", 1);
    PurchaseCost = fields.Int("hc_cost", 0);
    // The calendar's Map may replace this value with one worked out from its count of claimed
    // days.
    IsClaimed = fields.Bool("acquired", false);
    MapPacks(fields);

    Cards.clear();
    Foils.clear();
    // The field may be a single object or an array of them; both end up in units, so the split
    // into foils and cards is written once.
    if (JSONObjectPtr card; fields.TryGet("card", card) && card) {
        UnitList units;
        if (card->type() == JSONObject::Type::ARRAY) {
            units = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(card);
        } else {
            units.push_back(std::make_shared<ServiceRewardUnitData>(card));
        }
        // One unit each, whatever its amount.
        for (auto& unit : units) (unit->IsFoil ? Foils : Cards).push_back(std::move(unit));
    }

    HideCard = fields.Bool("hide_card", false);
    fields.Deserialize("item", Item);
    MapLeaderToken(fields);
    HardCurrency = fields.Int("give_hc", 0);
    SalvagePoints = fields.Int("give_sp", 0);
    SoftCurrency = fields.Int("give_gold", 0);
}

// Packs from "give_many_packs" come first and a single pack is added after them, so two of those
// plus a "give_pack" give three entries. "pack" is looked at when "give_pack" is missing or null.
void ServiceLoginBonusRewardData::MapPacks(const FieldFilter& fields) {
    Packs.clear();
    if (JSONObjectPtr many; fields.TryGet("give_many_packs", many) && many) {
        for (auto& pack : JSONObjectExtension_ServiceData::DeserializeList<ServiceRewardPackData>(many))
            Packs.push_back(std::move(pack));
    }
    JSONObjectPtr pack;
    if (fields.TryGet("give_pack", pack) && pack) {
        Packs.emplace_back(JSONUtils::ToJSONInt(pack, "id", 0), JSONUtils::ToJSONInt(pack, "quantity", 1),
                           JSONUtils::ToJSONInt(pack, "order", 999), false);
    } else if (JSONObjectPtr id; fields.TryGet("pack", id) && id) {
        // Here the value itself is the pack's id, not an object holding one.
        Packs.emplace_back(JSONUtils::OwnToJSONInt(id, 0), 1, 999, false);
    }
}

void ServiceLoginBonusRewardData::MapLeaderToken(const FieldFilter& fields) {
    LeaderTokenID = 0;
    LeaderXP = 0;
    JSONObjectPtr heroXP;
    if (!fields.TryGet("hero_xp", heroXP) || !heroXP) return;
    // Each call overwrites the last, so in an array the final element decides: token 5 with 10 XP
    // followed by token 7 with 20 XP leaves 7 and 20. An empty array leaves both at 0.
    auto take = [this](const ServiceRewardUnitData& unit) {
        LeaderTokenID = unit.IsRandom ? -1 : unit.ID;
        LeaderXP = unit.Number;
    };
    if (heroXP->type() == JSONObject::Type::ARRAY) {
        for (const JSONObjectPtr& element : heroXP->list()) take(ServiceRewardUnitData(element));
    } else {
        take(ServiceRewardUnitData(heroXP));
    }
}

std::shared_ptr<ServiceRewardData> ServiceLoginBonusRewardData::ToRewardData() const {
    auto reward = std::make_shared<ServiceRewardData>();
    reward->SoftCurrency = SoftCurrency;
    reward->HardCurrency = HardCurrency;
    reward->Cards = Cards;
    // The first pack is the one MapPacks put in front; 0 stands for no pack.
    reward->Pack = Packs.empty() ? 0 : Packs.front().ItemID;
    reward->Items.clear();
    if (Item) reward->Items.push_back(*Item);
    reward->SalvagePoints = SalvagePoints;
    // Compared with 0 rather than tested for a positive id, so that -1, the random leader, is
    // carried over too.
    if (LeaderTokenID != 0) {
        auto leader = std::make_shared<ServiceRewardUnitData>();
        leader->ID = LeaderTokenID;
        leader->Number = LeaderXP;
        reward->LeaderTokens.push_back(std::move(leader));
    }
    return reward;
}
