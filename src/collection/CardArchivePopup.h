#pragma once
// The archive of the card collection: the attainable catalogue with the player's discovered cards
// marked, and the ways into the combo grid, the cards that events affect and the buy-back of
// recycled cards, one tab each.
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"

class CardArchivePopup : public Popup {
  public:
    enum class Tab : int { Card = 0, Combos = 1, DeckCombos = 2, Events = 3, Buyback = 4 };
    static constexpr const char* kTemplate = "Prefabs/Popups/CardArchivePopup";
    static void RegisterTemplate();

    engine::Handle<engine::Label> _text;

    using Popup::Init;
    CardArchivePopup& Init(Tab tab);
    Tab InitialTab() const { return _initialTab; }
    Tab CurrentTab() const { return _currentTab; }

  private:
    Tab _initialTab = Tab::Card;
    Tab _currentTab = Tab::Card;
};
