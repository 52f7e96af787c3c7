#pragma once
// What the combo manager asks of the popups above its folder: the loading notice and the grid of
// a card's combos. The popup side registers an implementation; one that is not registered, or whose
// owner is gone, reads as absent.
#include <string>
#include <vector>

#include "core/InterfaceSlots.h"
#include "engine/Lifetime.h"

namespace Quobbly::Data {
class Card;
}

class IComboPopups : public Neighbour<IComboPopups, "IComboPopups"> {
  public:
    virtual ~IComboPopups() = default;

    virtual void ShowLoading(const std::string& text) = 0;
    virtual void HideLoading() = 0;
    // Loads, initialises and shows the grid of the card's combos; false when it could not.
    virtual bool ShowComboGrid(const Quobbly::Data::Card& card, bool maxLevel,
                               const std::vector<int>& discovered, bool fromDeck) = 0;
};
