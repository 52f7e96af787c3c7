#include "records/ServiceLoginBonusRewardData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceLoginBonusRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    Day = JSONUtils::ToJSONInt(json, "day", 1);
    Month = JSONUtils::ToJSONInt(json, "month", 1);
    PurchaseCost = JSONUtils::ToJSONInt(json, "hc_cost", 0);
    IsClaimed = JSONUtils::ToJSONBool(json, "acquired", false);
    MapPacks(json);

    Cards.clear();
    Foils.clear();
    if (JSONObjectPtr card = JSONUtils::Field(json, "card")) {
        UnitList units;
        if (card->type() == JSONObject::Type::ARRAY) {
            units = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(card);
        } else {
            units.push_back(std::make_shared<ServiceRewardUnitData>(card));
        }
        // One unit each, whatever its amount.
        for (auto& unit : units) (unit->IsFoil ? Foils : Cards).push_back(std::move(unit));
    }

    HideCard = JSONUtils::ToJSONBool(json, "hide_card", false);
    JSONObjectExtension_ServiceData::DeserializeField(json, "item", Item);
    MapLeaderToken(json);
    HardCurrency = JSONUtils::ToJSONInt(json, "give_hc", 0);
    SalvagePoints = JSONUtils::ToJSONInt(json, "give_sp", 0);
    SoftCurrency = JSONUtils::ToJSONInt(json, "give_gold", 0);
}

void ServiceLoginBonusRewardData::MapPacks(const JSONObjectPtr& json) {
    Packs.clear();
    if (JSONObjectPtr many = JSONUtils::Field(json, "give_many_packs")) {
        for (auto& pack : JSONObjectExtension_ServiceData::DeserializeList<ServiceRewardPackData>(many))
            Packs.push_back(std::move(pack));
    }
    if (JSONObjectPtr pack = JSONUtils::Field(json, "give_pack")) {
        Packs.emplace_back(JSONUtils::ToJSONInt(pack, "id", 0), JSONUtils::ToJSONInt(pack, "quantity", 1),
                           JSONUtils::ToJSONInt(pack, "order", 999), false);
    } else if (JSONObjectPtr id = JSONUtils::Field(json, "pack")) {
        Packs.emplace_back(JSONUtils::OwnToJSONInt(id, 0), 1, 999, false);
    }
}

void ServiceLoginBonusRewardData::MapLeaderToken(const JSONObjectPtr& json) {
    LeaderTokenID = 0;
    LeaderXP = 0;
    JSONObjectPtr heroXP = JSONUtils::Field(json, "hero_xp");
    if (!heroXP) return;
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
    reward->Pack = Packs.empty() ? 0 : Packs.front().ItemID;
    reward->Items.clear();
    if (Item) reward->Items.push_back(*Item);
    reward->SalvagePoints = SalvagePoints;
    if (LeaderTokenID != 0) {
        auto leader = std::make_shared<ServiceRewardUnitData>();
        leader->ID = LeaderTokenID;
        leader->Number = LeaderXP;
        reward->LeaderTokens.push_back(std::move(leader));
    }
    return reward;
}
