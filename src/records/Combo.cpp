/*
 * Copies, compares, mirrors and prints a combo, the pair of card ids that yields a result card.
 */
#include "records/Combo.h"

// The card UIDs and owned flags stay at the defaults of a new Combo.
Combo Combo::CopyOf(const Combo& other) {
    Combo copy;
    copy.resultCardID = other.resultCardID;
    copy.Cards = ComboCards(other.Cards.Card1, other.Cards.Card2);
    return copy;
}

bool Combo::Equals(const Combo& other) const {
    if (resultCardID != other.resultCardID) return false;
    // Card order doesn't count: 3 and 7 giving 9 equals 7 and 3 giving 9. UIDs and owned flags
    // aren't compared.
    const bool same = Cards.Card1 == other.Cards.Card1 && Cards.Card2 == other.Cards.Card2;
    const bool swapped = Cards.Card1 == other.Cards.Card2 && Cards.Card2 == other.Cards.Card1;
    return same || swapped;
}

Combo Combo::CloneFlipped() const {
    Combo flipped;
    flipped.resultCardID = resultCardID;
    flipped.Cards = ComboCards(Cards.Card2, Cards.Card1);
    // UIDs and owned flags swap along with the cards, so each stays with its card.
    flipped.comboCard1UID = comboCard2UID;
    flipped.comboCard2UID = comboCard1UID;
    flipped.card1Owned = card2Owned;
    flipped.card2Owned = card1Owned;
    return flipped;
}

std::string Combo::ToString() const {
    return "[Combo: Card1=" + std::to_string(Cards.Card1) + ", Card2=" + std::to_string(Cards.Card2) +
           ", Result=" + std::to_string(resultCardID) + "]";
}
