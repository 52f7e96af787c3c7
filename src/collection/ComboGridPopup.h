#pragma once
// Every combo of one card as a scrolling grid of two-card columns beside a large view of the card:
// in the combo view each column is a recipe's two ingredients, in the card view the partner above
// the preview of the combo the pair makes. A filter panel, a name search, buttons choosing which
// card of each column the filter reads, and a toggle between level-1 and max-level stats.
#include <memory>
#include <string>
#include <vector>

#include "cardviews/CardFilter.h"
#include "cardviews/RecycleCardScroller.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "engine/UiToggleGroup.h"
#include "ui/Popup.h"

class CardFilterPopup;
class CardView;
class Combo;
namespace Quobbly::Data {
class Card;
}

// One column of the grid; selectedCard is the popup's base card, the same in every entry.
struct ComboGridViewCards {
    using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;
    CardPtr topCard;
    CardPtr bottomCard;
    CardPtr selectedCard;
    std::shared_ptr<Combo> recipe;
};

class ComboGridPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ComboGridPopup";
    using Entries = std::vector<ComboGridViewCards>;
    using FilterComboType = CardFilter::FilterComboType;

    engine::Handle<RecycleCardScroller> _scroller;
    engine::Handle<CardView> _card;
    engine::Handle<engine::TextInput> _searchInput;
    engine::Handle<engine::Toggle> _maxButton;
    engine::Handle<engine::GameObject> _clearSearchButton;
    engine::Handle<engine::ToggleGroup> _filterToggles;
    engine::Handle<engine::Toggle> _characterToggle;
    engine::Handle<engine::Toggle> _leftObjectToggle;
    engine::Handle<engine::Toggle> _rightObjectToggle;
    engine::Handle<engine::Toggle> _comboToggle;
    std::vector<engine::Handle<engine::GameObject>> _comboViewObjects;
    std::vector<engine::Handle<engine::GameObject>> _cardViewObjects;
    engine::Handle<engine::Label> _filterDescription;

    void Awake() override;
    void OnDestroy() override;
    void OnShow() override;
    void OnHide() override;

    using Popup::Init;
    ComboGridPopup& Init(const Quobbly::Data::Card& card, bool maxLevelOn, std::vector<int> discovered,
                         bool fromDeck);

    void ApplyFilter(const CardFilter& filter);
    void FilterByName(const std::string& text);
    void ClearNameFilter();
    void ShowFilter();
    void ApplyFilterByTopCard();
    void ApplyFilterByBottomCard();
    void OnMaxButton(bool on);
    void OnCardClick(engine::Button& item);
    // The filter panel, loaded once with the popup.
    CardFilterPopup* FilterPopup();

    // The entries' card read by the filter kind, sorts and search.
    ComboGridViewCards::CardPtr GetFilteredCard(const ComboGridViewCards& entry) const;
    // top 1, bottom 1, top 2, bottom 2 ...
    static RecycleCardScroller::CardList GetCardListFromCombos(const Entries& entries);

    int CardID() const { return cardID_; }
    bool MaxLevel() const { return _maxButton && _maxButton->isOn(); }
    bool FromDeck() const { return fromDeck_; }
    bool ComboView() const { return comboView_; }
    const std::vector<int>& Discovered() const { return _discovered; }
    const ComboGridViewCards::CardPtr& DisplayedCard() const { return _displayedCard; }
    const Entries& ComboCards() const { return _comboCards; }
    const Entries& PreSearchedComboCards() const { return _preSearchedComboCards; }
    const Entries& FilteredComboCards() const { return _filteredComboCards; }
    FilterComboType FilterCardType() const { return _filterCardType; }
    const CardFilter& ActiveFilter() const { return _cardFilter; }

    static void RegisterTemplate();

  private:
    Entries LoadComboCards() const;
    void ShowDisplayedCard();
    void SetToggleStates();
    bool SortBefore(const ComboGridViewCards& a, const ComboGridViewCards& b, TSortOrder order) const;
    int ShownLevel(const Quobbly::Data::Card& card) const;

    CardFilter _cardFilter;
    ComboGridViewCards::CardPtr _baseCardModel;
    ComboGridViewCards::CardPtr _displayedCard;
    std::vector<std::shared_ptr<Combo>> _comboRecipes;
    Entries _comboCards;
    Entries _preSearchedComboCards;
    Entries _filteredComboCards;
    std::vector<int> _discovered;
    FilterComboType _filterCardType = FilterComboType::ByResultCard;
    engine::Handle<Popup> _FilterPopup;
    int cardID_ = 0;
    bool fromDeck_ = false;
    bool comboView_ = false;
    bool isCharacter_ = false;
    int cardClickToken_ = -1;
    int searchToken_ = -1;
};
