/*
 * Rebuilds the deck table on each read, clearing it first so that a null node leaves no old
 * entries behind.
 */
#include "records/ServiceUserDeckTypeData.h"

#include "net/JsonConverter.h"

void ServiceUserDeckTypeData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    DeckTypeDict.clear();
    if (json) jsonnode::Deserialize(*json, DeckTypeDict);
}

int ServiceUserDeckTypeData::DeckFor(int deckType) const {
    auto it = DeckTypeDict.find(deckType);
    return it != DeckTypeDict.end() ? it->second : 0;
}
