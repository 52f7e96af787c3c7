/*
 * Fills a rank record from one JSON object of the server's reply. Map passes the object to the
 * base class first, then reads the plain fields and leaves the rewards to three helpers. Each
 * helper takes either a list or a single object for its field. When the field is missing, the
 * helper returns early and its target lists stay as they stand.
 */
#include "records/ServiceSFCRankData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceSFCRankData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    SoftCurrency = JSONUtils::ToJSONInt(json, "gold", 0);
    HardCurrency = JSONUtils::ToJSONInt(json, "gems", 0);
    Claimed = JSONUtils::ToJSONBool(json, "claimed", false);
    MapCards(json);
    MapItems(json);
    MapLeaderTokens(json);
    Name = JSONUtils::ToJSONString(json, "name", "");
    Rank = JSONUtils::ToJSONInt(json, "id", 0);
    BasePoints = JSONUtils::ToJSONInt(json, "min_points", 0);
    // Starting from a fresh record puts any field not read here back to its default when Map runs
    // again.
    AssetPrefabData = ServiceAssetPrefabData();
    AssetPrefabData.assetName = JSONUtils::ToJSONString(json, "asset", "");
    AssetPrefabData.assetBundleID = JSONUtils::ToJSONInt(json, "bundle_id", 0);
}

// Gathers the units in a local list and splits them at the end by IsFoil, keeping their order
// within Cards and within Foils.
void ServiceSFCRankData::MapCards(const JSONObjectPtr& json) {
    JSONObjectPtr card = JSONUtils::Field(json, "card");
    if (!card) return;
    UnitList units;
    if (card->type() == JSONObject::Type::ARRAY) {
        units = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(card);
        // A first entry with ID 0 is taken as the sign of plain numbers: [12, 15] is rebuilt as
        // units 12 and 15 at level 1. Only the first entry decides, for the whole list.
        if (!units.empty() && units.front()->ID == 0) {
            // An array of plain card ids.
            units.clear();
            for (const JSONObjectPtr& id : card->list()) {
                auto unit = std::make_shared<ServiceRewardUnitData>();
                unit->ID = JSONUtils::OwnToJSONInt(id, 0);
                unit->Level = 1;
                units.push_back(std::move(unit));
            }
        }
        // Walks backwards so that inserted copies never shift an entry still to be visited. With
        // amounts 2 and 3, index 1 gains 2 copies, then index 0 gains 1, which makes 5 entries.
        for (std::size_t i = units.size(); i-- > 0;) {
            std::shared_ptr<ServiceRewardUnitData> unit = units[i];
            if (unit->Amount > 1) {
                units.insert(units.begin() + static_cast<std::ptrdiff_t>(i), unit->Amount - 1, unit);
            }
        }
    } else if (card->type() == JSONObject::Type::OBJECT) {
        units.push_back(std::make_shared<ServiceRewardUnitData>(card));
    }
    Cards.clear();
    Foils.clear();
    for (const auto& unit : units) (unit->IsFoil ? Foils : Cards).push_back(unit);
}

void ServiceSFCRankData::MapItems(const JSONObjectPtr& json) {
    JSONObjectPtr item = JSONUtils::Field(json, "item");
    if (!item) return;
    if (item->type() == JSONObject::Type::ARRAY) {
        jsonnode::Deserialize(*item, Items);
    } else if (item->type() == JSONObject::Type::OBJECT) {
        ServiceUserItemData one;
        // A single object replaces the whole list, but only if it could be read; otherwise Items
        // keeps its content.
        if (jsonnode::Deserialize(*item, one)) Items = {one};
    }
}

void ServiceSFCRankData::MapLeaderTokens(const JSONObjectPtr& json) {
    JSONObjectPtr heroXP = JSONUtils::Field(json, "hero_xp");
    if (!heroXP) return;
    if (heroXP->type() == JSONObject::Type::ARRAY) {
        LeaderTokens = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(heroXP);
    } else if (heroXP->type() == JSONObject::Type::OBJECT) {
        // The single form has its own keys: hero_id 7 with xp 50 becomes one unit with ID 7 and
        // Number 50. A hero_id of 0 means no leader and leaves LeaderTokens untouched.
        const int leader = JSONUtils::ToJSONInt(heroXP, "hero_id", 0);
        if (leader == 0) return;
        auto unit = std::make_shared<ServiceRewardUnitData>();
        unit->ID = leader;
        unit->Number = JSONUtils::ToJSONInt(heroXP, "xp", 0);
        LeaderTokens = {unit};
    }
}
