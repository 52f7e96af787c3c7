#pragma once
// A combo recipe (two ingredient cards and the result) and the research times of one slot. Read by
// the general JSON serializer.
#include <map>
#include <string>

#include "net/JsonConverter.h"
#include "records/InventoryCard.h"

struct ComboCards {
    int Card1 = 0;
    int Card2 = 0;

    ComboCards() = default;
    ComboCards(int card1, int card2) : Card1(card1), Card2(card2) {}

    QUOBBLY_JSON_FIELDS(ComboCards, (Card1, "card1"), (Card2, "card2"))
};

class Combo {
  public:
    int resultCardID = 0;
    ComboCards Cards;
    // Client only: the player owns the result, the copies used as ingredients and whether each
    // ingredient is owned.
    bool researched = false;
    UnitIndex comboCard1UID;
    UnitIndex comboCard2UID;
    bool card1Owned = false;
    bool card2Owned = false;

    Combo() = default;
    // The recipe only; the client values start over.
    static Combo CopyOf(const Combo& other);

    int comboCard1ID() const { return Cards.Card1; }
    void setComboCard1ID(int id) { Cards.Card1 = id; }
    int comboCard2ID() const { return Cards.Card2; }
    void setComboCard2ID(int id) { Cards.Card2 = id; }

    // Same result and the same two ingredients in either order.
    bool Equals(const Combo& other) const;
    bool operator==(const Combo& other) const { return Equals(other); }
    Combo CloneFlipped() const;
    // "[Combo: Card1={0}, Card2={1}, Result={2}]".
    std::string ToString() const;

    QUOBBLY_JSON_FIELDS(Combo, (resultCardID, "card_id"), (Cards, "cards"))
};

struct ServiceResearchSlotData {
    int slotIndex = 0;
    // Combo rarity to research time in seconds.
    std::map<int, int> researchTimes;

    QUOBBLY_JSON_FIELDS(ServiceResearchSlotData, (slotIndex, "slot_index"), (researchTimes, "research_times"))
};
