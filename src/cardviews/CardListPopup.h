#pragma once
// A popup that lists cards under the tab "Chance Pool": one entry per card, in the order given,
// reading its name and rarity at the level asked for. Cards the catalogue does not know are left
// out.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "ui/Popup.h"

struct CardListEntry {
    int CardID = 0;
    int Level = 1;
    int FoilID = 0;
    bool IsFoil = false;
};

class CardListPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardListPopup";
    static constexpr const char* kTabName = "Chance Pool";

    engine::Handle<engine::Label> TabText;
    engine::Handle<engine::ScrollArea> Scroller;
    engine::Handle<engine::LayoutContainer> Container;

    using Popup::Init;
    CardListPopup& Init(const std::vector<CardListEntry>& cards);
    const std::vector<CardListEntry>& Cards() const { return cards_; }

    static void RegisterTemplate();

  private:
    std::vector<CardListEntry> cards_;
};
