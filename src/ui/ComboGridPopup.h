#pragma once
// The grid of all combos of one card: one cell per recipe using the card, marked when the other
// ingredient has been discovered.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
class Card;
}

class ComboGridPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ComboGridPopup";

    engine::Handle<engine::GameObject> Grid;

    using Popup::Init;
    ComboGridPopup& Init(const Quobbly::Data::Card& card, bool maxLevel, std::vector<int> discovered,
                         bool fromDeck);

    int CardID() const { return cardID_; }
    bool MaxLevel() const { return maxLevel_; }
    bool FromDeck() const { return fromDeck_; }
    const std::vector<int>& Discovered() const { return discovered_; }

    static void RegisterTemplate();

  private:
    int cardID_ = 0;
    bool maxLevel_ = false;
    bool fromDeck_ = false;
    std::vector<int> discovered_;
};
