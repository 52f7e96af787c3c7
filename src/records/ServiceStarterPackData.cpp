/*
 * Reads a starter pack and flattens its nested deck, starter_deck.card, into a plain list of card
 * ids.
 */
#include "records/ServiceStarterPackData.h"

#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

void ServiceStarterPackData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    PackID = JSONUtils::ToJSONInt(json, "id", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
    Description = JSONUtils::ToJSONString(json, "description", "");
    CommanderId = JSONUtils::ToJSONString(json, "commander_id", "");
    IndexOrder = JSONUtils::ToJSONInt(json, "index_order", 0);
    // Cleared before the lookup, so a pack without a deck ends with no cards, even on a second
    // Map.
    CardIDs.clear();
    JSONObjectPtr deck;
    JSONObjectPtr cards;
    if (json && json->TryGetField("starter_deck", deck) && deck->TryGetField("card", cards)) {
        // An entry without an id still takes its place, as 0.
        for (const JSONObjectPtr& card : cards->list())
            CardIDs.push_back(JSONUtils::ToJSONInt(card, "id", 0));
    }
}
