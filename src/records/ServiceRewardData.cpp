/*
 * Maps a grant from JSON, accepting several spellings of the same reward and bringing them to one
 * form. Units are read first by their own Map; the reward's Map then repeats them by amount and
 * sorts them into cards and foils. IsEmpty works on the resulting fields, so it is meaningful only
 * after mapping.
 */
#include "records/ServiceRewardData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceAnimatedPrefabData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceRewardUnitData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    IsRandom = false;
    ID = 0;
    // The first key with a non-zero id wins, so the order matters: unit_id 0 with card_id 7 gives
    // 7.
    for (const char* key : {"unit_id", "card_id", "hero_id", "event_id", "card"}) {
        ID = JSONUtils::ToJSONInt(json, key, 0);
        if (ID != 0) break;
    }
    // "id" comes last and is tried as text first, because it may hold the word "random"; such a
    // unit keeps ID 0.
    if (ID == 0) {
        if (JSONUtils::ToJSONString(json, "id", "") == "random") {
            IsRandom = true;
        } else {
            ID = JSONUtils::ToJSONInt(json, "id", 0);
        }
    }
    FoilID = JSONUtils::ToJSONInt(json, "foil", 0);
    if (FoilID == 0) FoilID = JSONUtils::ToJSONInt(json, "foil_id", 0);
    Level = JSONUtils::ToJSONInt(json, "level", 1);
    Number = JSONUtils::ToJSONInt(json, "num", 0);
    Amount = JSONUtils::ToJSONInt(json, "amount", 1);
    // A zero count moves on to the next source: num, then xp, then points, and finally 1. With num
    // 0 and xp 50 the result is 50.
    if (Number == 0) Number = JSONUtils::ToJSONInt(json, "xp", 0);
    if (Number == 0) Number = JSONUtils::ToJSONInt(json, "points", 0);
    if (Number == 0) Number = 1;
    Order = JSONUtils::ToJSONInt(json, "order", 999);
    IsFoil = JSONUtils::ToJSONBool(json, "is_foil", false);
}

void ServiceRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    // Presence decides, not the value: gold 0 beside sc 50 gives 0.
    SoftCurrency = json && json->HasField("gold") ? JSONUtils::ToJSONInt(json, "gold", 0)
                                                  : JSONUtils::ToJSONInt(json, "sc", 0);
    HardCurrency = JSONUtils::ToJSONInt(json, "hc", 0);
    Energy = JSONUtils::ToJSONInt(json, "energy", 0);

    UnitList units = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(json, "card");
    // An ID of 0 in the first unit is taken as the sign that the entries are bare numbers, and the
    // field is read again as integers.
    if (!units.empty() && units.front()->ID == 0) {
        // A list of plain card ids.
        units.clear();
        for (int id : JSONUtils::ToJSONIntList(json, "card")) {
            auto unit = std::make_shared<ServiceRewardUnitData>();
            unit->ID = id;
            unit->Level = 1;
            unit->Number = 0;
            // Below 2, so the expansion that follows leaves each plain id as a single entry.
            unit->Amount = 0;
            unit->Order = 0;
            units.push_back(std::move(unit));
        }
    }
    // Running from the back keeps the insertions from shifting indices still to be visited. With A
    // of amount 3 and B of amount 2, the list becomes A B B, then A A A B B.
    for (std::size_t i = units.size(); i-- > 0;) {
        // Held by value, because the insert may move the vector's storage and a reference into it
        // would dangle.
        std::shared_ptr<ServiceRewardUnitData> unit = units[i];
        if (unit->Amount >= 2)
            units.insert(units.begin() + static_cast<std::ptrdiff_t>(i), unit->Amount - 1, unit);
    }
    Cards.clear();
    Foils.clear();
    for (const auto& unit : units) (unit->IsFoil ? Foils : Cards).push_back(unit);

    // "items" is consulted only when reading "item" fails.
    if (!JSONObjectExtension_ServiceData::DeserializeField(json, "item", Items)) {
        JSONObjectExtension_ServiceData::DeserializeField(json, "items", Items);
    }
    XP = JSONUtils::ToJSONInt(json, "xp", 0);
    SalvagePoints = JSONUtils::ToJSONInt(json, "sp", 0);
    ArenaRating = JSONUtils::ToJSONInt(json, "rating_change", 0);
    ArenaPoints = JSONUtils::ToJSONInt(json, "points", 0);
    GuildWarPoints = JSONUtils::ToJSONInt(json, "guild_war_points", 0);
    Pack = JSONUtils::ToJSONInt(json, "pack", 0);
    StarterPack = JSONUtils::ToJSONInt(json, "starterPack", 0);
    EventPoints = JSONObjectExtension_ServiceData::ToJSONValue<ServiceRewardUnitData>(json, "event");
    JSONObjectExtension_ServiceData::DeserializeField(json, "banner_prefab", BannerPrefab);

    LeaderTokens = JSONObjectExtension_ServiceData::ToJSONList<ServiceRewardUnitData>(json, "hero_xp");
    JSONObjectPtr heroXP;
    if (!LeaderTokens.empty() && LeaderTokens.front()->ID == 0 && json->TryGetField("hero_xp", heroXP)) {
        // One grant written as an object.
        LeaderTokens.clear();
        int leader = JSONUtils::ToJSONInt(heroXP, "hero_id", 0);
        int xp = JSONUtils::ToJSONInt(heroXP, "xp", 0);
        // hero_id 7 with xp 50 gives one token with ID 7 and Number 50; without a leader id the
        // list stays empty.
        if (leader != 0) {
            auto unit = std::make_shared<ServiceRewardUnitData>();
            unit->ID = leader;
            unit->Number = xp;
            unit->Level = 0;
            unit->Amount = 0;
            unit->Order = 0;
            LeaderTokens.push_back(std::move(unit));
        }
    }

    OpenEffect.reset();
    JSONObjectPtr effect;
    if (json && json->TryGetField("open_effect", effect))
        OpenEffect = std::make_shared<ServiceAnimatedPrefabData>(effect);
    Title = JSONUtils::ToJSONString(json, "title", "");
}

std::shared_ptr<VyxCore::Data::ServiceData> ServiceRewardData::Create(const JSONObjectPtr& json) {
    return std::make_shared<ServiceRewardData>(json);
}

bool ServiceRewardData::IsEmpty(bool excludePVP) const {
    if (SoftCurrency != 0 || HardCurrency != 0 || !Cards.empty() || !Items.empty() || XP != 0 ||
        SalvagePoints != 0) {
        return false;
    }
    // Tested against zero rather than for a gain, so a rating loss such as -5 also makes the
    // reward non-empty.
    if (!excludePVP && (ArenaRating != 0 || ArenaPoints != 0)) return false;
    // Event points count by the presence of the unit, whatever its Number is.
    if (EventPoints || Pack != 0 || StarterPack != 0) return false;
    return LeaderTokens.empty();
}
