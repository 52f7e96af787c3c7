/*
 * Builds combo cards from a recipe, from three card ids or from JSON, and copies them with
 * separate status lists but shared mastery stats. Map lets the base read the common card fields
 * first and then sets the combo's own id, ingredients, uids, stats and statuses over them. The
 * mastery ladder's levels are read at the end.
 */
#include "records/ServiceComboCardData.h"

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

ServiceComboCardData::ServiceComboCardData(const Combo& recipe, std::shared_ptr<ServiceCardStatsData> stats)
    : ComboCard1ID(recipe.Cards.Card1), ComboCard2ID(recipe.Cards.Card2) {
    // CardID and Level are inherited, so they can't stand in the initializer list. Without stats
    // the level is 1.
    CardID = recipe.resultCardID;
    Level = 1;
    if (stats) {
        // The level has to be read before the move, which leaves the parameter null.
        Level = stats->Level;
        _stats = std::move(stats);
    }
}

ServiceComboCardData::ServiceComboCardData(int resultID, int card1ID, int card2ID)
    : ComboCard1ID(card1ID), ComboCard2ID(card2ID) {
    CardID = resultID;
}

ServiceComboCardData::ServiceComboCardData(const ServiceComboCardData& other)
    : ServiceCardData(other),
      ComboCard1UID(other.ComboCard1UID),
      ComboCard2UID(other.ComboCard2UID),
      ComboCard1ID(other.ComboCard1ID),
      ComboCard2ID(other.ComboCard2ID),
      MaxStats(other.MaxStats),
      NextMaxStats(other.NextMaxStats) {
    if (other.Status) {
        Status.emplace();
        for (const ServiceCombatStatusData& status : *other.Status) {
            ServiceCombatStatusData& copy =
                Status->emplace_back(status.CardUID, status.StatusFlag, status.StatusValue);
            // The three-argument constructor sets an empty text, so the qualifier is assigned
            // afterwards to keep an unset one unset in the copy.
            copy.StatusString = status.StatusString;
        }
    }
}

ServiceComboCardData& ServiceComboCardData::operator=(const ServiceComboCardData& other) {
    if (this != &other) {
        // The full copy is made before this card changes, so the status list is built in one
        // place, the copy constructor, and then moved over.
        ServiceComboCardData copy(other);
        ServiceCardData::operator=(copy);
        ComboCard1UID = copy.ComboCard1UID;
        ComboCard2UID = copy.ComboCard2UID;
        ComboCard1ID = copy.ComboCard1ID;
        ComboCard2ID = copy.ComboCard2ID;
        MaxStats = std::move(copy.MaxStats);
        NextMaxStats = std::move(copy.NextMaxStats);
        Status = std::move(copy.Status);
    }
    return *this;
}

void ServiceComboCardData::Map(const JSONObjectPtr& json) {
    using VyxCore::Data::JSONObjectExtension_ServiceData;
    MapCard(json);
    CardID = JSONUtils::ToJSONInt(json, "card_id", 0);
    // Stats take the "unit_id" read first; a battle's combo entry sends none, and its stats would
    // look card 0 up for their rarity and levels.
    if (_stats && _stats->CardID == 0) _stats->CardID = CardID;
    JSONObjectPtr cards;
    if (json) json->TryGetField("cards", cards);
    ComboCard1ID = JSONUtils::ToJSONInt(cards, "card1", 0);
    ComboCard2ID = JSONUtils::ToJSONInt(cards, "card2", 0);
    ComboCard1UID = JSONUtils::ToJSONInt(json, "card_uid1", 0);
    ComboCard2UID = JSONUtils::ToJSONInt(json, "card_uid2", 0);
    MaxStats = JSONObjectExtension_ServiceData::ToJSONValue<ServiceCardStatsData>(json, "max_stats");
    NextMaxStats =
        JSONObjectExtension_ServiceData::ToJSONValue<ServiceCardStatsData>(json, "next_level_stats");
    JSONObjectPtr flags;
    if (json && json->TryGetField("status", flags) && flags) {
        // The object's member names are the flags: {"attack": 5, "health": 8} gives two statuses
        // with card uid 0 and the values 5 and 8. An empty object gives an empty list, whereas a
        // missing one leaves Status unset.
        Status.emplace();
        const auto& keys = flags->keys();
        const auto& values = flags->list();
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            ServiceCombatStatusData& status =
                Status->emplace_back(0, std::string(keys[i]), JSONUtils::OwnToJSONInt(values[i], 0));
            // Undoes the empty text set by the constructor, as these entries carry no qualifier.
            status.StatusString.reset();
        }
    } else {
        Status.reset();
    }
}

void ServiceComboMasteryData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    Cost = JSONUtils::ToJSONInt(json, "shard_cost", 0);
    Time = JSONUtils::ToJSONFloat(json, "time", 0.0f);
    Boost = JSONUtils::ToJSONFloat(json, "boost", 0.0f);
    ItemCostId = JSONUtils::ToJSONInt(json, "item_cost_id", 0);
    ItemCost = JSONUtils::ToJSONInt(json, "item_cost", 0);
}
