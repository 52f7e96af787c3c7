#pragma once
// Deck type to deck id: the player's defence deck per mode ("user_deck_types": 1 the siege
// defence deck, 2 the guild war defence deck) or "user_defense_decks".
#include <map>

#include "net/ServiceData.h"

class ServiceUserDeckTypeData : public VyxCore::Data::ServiceData {
  public:
    std::map<int, int> DeckTypeDict;

    ServiceUserDeckTypeData() = default;
    explicit ServiceUserDeckTypeData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // The whole node read by the general serializer; empty when that yields nothing.
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Deck 0 for a type the table lacks.
    int DeckFor(int deckType) const;
};
