#pragma once
// The pool of what an offer can give: a horizontal list of cards and, in the two-tab form, a list
// of items. Each list draws its entries with twelve views over two rows, which move and redraw
// as the list scrolls so that only the visible window is drawn. A toggle redraws the cards at
// their maxed level; a tap on a card opens its information popup.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "records/InventoryCard.h"
#include "ui/Popup.h"

class CardInfoPopup;
class CardView;
class StepBoxItemView;

class CardListPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/CardListPopup";
    static constexpr const char* kTabName = "Chance Pool";
    static constexpr const char* kCardsTabName = "Cards";

    // The window of both lists.
    static constexpr int kViews = 12;
    static constexpr float kColumnPitch = 2.1f;
    static constexpr float kFirstColumn = 1.2f;
    static constexpr float kRowOffset = 1.5f;
    static constexpr float kViewScale = 0.5f;
    static constexpr float kWindowOffset = -3.15f;
    static constexpr float kEndPadding = 0.3f;

    engine::Handle<engine::ToggleGroup> Tabs;
    engine::Handle<engine::GameObject> Loading;
    engine::Handle<engine::Label> CardTabLabel;
    engine::Handle<engine::GameObject> CardPanel, ItemPanel;
    engine::Handle<engine::ScrollArea> CardScroller, ItemScroller;
    engine::Handle<engine::GameObject> CardTab, ItemTab;
    engine::Handle<engine::Toggle> MaxedCardsToggle;
    std::string CardPrefab = "Prefabs/Card";
    std::string ItemPrefab = "Prefabs/StepBoxItemView";
    std::string CardInfoPopupPrefab = "Prefabs/Popups/CardInfoPopup";

    using Popup::Init;
    // The single list, titled "Chance Pool".
    CardListPopup& Init(const std::vector<CardId>& cards);
    // Cards and items under two tabs, titled "Cards".
    CardListPopup& Init(const std::vector<CardId>& cards, const std::vector<int>& items, bool cardsFirst);

    void LoadCardScroller(const std::vector<CardId>& cards);
    void LoadItemScroller(const std::vector<int>& items);
    void OnScrollCardScroller();
    void OnScrollItemScroller();
    void OnCardClick(engine::Button& button);
    void OnClickMaxedCards();
    void OnTabChange();

    // Entries kept: cards the catalogue does not know are left out.
    const std::vector<CardId>& Cards() const { return cardIds; }
    const std::vector<int>& Items() const { return itemIds; }
    const std::vector<engine::Handle<CardView>>& CardViews() const { return cardViews; }
    const std::vector<engine::Handle<StepBoxItemView>>& ItemViews() const { return itemViews; }
    CardInfoPopup* InfoPopup() const { return infoPopup_.get(); }
    // The level the toggle shows a card at: its last fusion stage's, never below 1.
    static int MaxedLevel(int rarity, int maxLevel);

    static void RegisterTemplate();

    void OnAfterShow() override;
    void OnHide() override;

  private:
    bool AnyNonFoil() const;
    // The entry index view i shows with the content container at x, or -1.
    static int EntryFor(int view, float x);
    void DrawCard(CardView& view, int cardID, int foilID, bool isFoil) const;
    void DrawItem(StepBoxItemView& view, int itemID);
    void MakeCardViews();
    void MakeItemViews();
    void Place(engine::GameObject& view, int entry) const;

    std::vector<CardId> cardIds;
    std::vector<engine::Handle<CardView>> cardViews;
    std::vector<int> itemIds;
    std::vector<engine::Handle<StepBoxItemView>> itemViews;
    engine::Handle<CardInfoPopup> infoPopup_;
};
