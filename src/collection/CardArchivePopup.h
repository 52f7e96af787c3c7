/*
 * Declares a popup that works from one current tab, one event category, one card filter and one
 * search text, with three card lists and the discovered card IDs as its private state. The
 * template parts are public handles and so can be wired from outside the class, while the state
 * can only be read through accessors. Tab, filter, search and click each have their own entry
 * point that takes the new value.
 */
#pragma once
// The archive of the card collection: the attainable catalogue with the player's discovered cards
// marked, and the ways into the combo grid, the cards that events affect and the buy-back of
// recycled cards, one tab each. The discovered cards are asked for on every opening.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardviews/CardFilter.h"
#include "cardviews/RecycleCardScroller.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "engine/UiTextInput.h"
#include "engine/UiToggle.h"
#include "ui/Popup.h"

// The popups behind the handles need no more than a forward declaration here; code that calls into
// them must include their own headers.
class CardFilterPopup;
class ServiceEventData;
class CardInfoPopup;
class RecoverRecycledCardPopup;

class CardArchivePopup : public Popup {
  public:
    // The values count up from 0, so a cast to int gives a position, with Buyback at 4. A tab
    // added in the middle shifts the numbers behind it.
    enum class Tab : int { Card = 0, Combos = 1, DeckCombos = 2, Events = 3, Buyback = 4 };
    enum class EventCategory : int { Challenges = 0, ClashMelee = 1, GlobalBGE = 2 };
    using CardPtr = RecycleCardScroller::CardPtr;
    using CardList = RecycleCardScroller::CardList;
    static constexpr const char* kTemplate = "Prefabs/Popups/CardArchivePopup";
    static void RegisterTemplate();

    std::vector<engine::Handle<engine::Button>> _tabs;
    std::vector<engine::Handle<engine::Button>> _events;
    engine::Handle<engine::GameObject> _loading;
    engine::Handle<engine::Label> _text;
    engine::Handle<RecycleCardScroller> _scroller;
    engine::Handle<engine::GameObject> _filterButton;
    engine::Handle<engine::TextInput> _searchInput;
    engine::Handle<engine::GameObject> _clearSearchButton;
    engine::Handle<engine::GameObject> _eventsContainer, _eventButton, _eventButtonOff;
    engine::Handle<engine::Toggle> _maxButton;
    engine::Handle<engine::GameObject> _noAffectedCardsForEvent, _challengesEventOption;

    // The running events, in order (the events manager lives in a higher folder: the composition
    // root installs it); none when unset.
    using EventList = std::vector<std::shared_ptr<const ServiceEventData>>;
    // Returns a reference, so the installer assigns straight through it. Calling an empty
    // std::function throws std::bad_function_call, so test it before the call.
    static std::function<EventList()>& ActiveEvents();

    using Popup::Init;
    // Declaring this overload alone would hide the base class Init; the using-declaration above
    // keeps both callable.
    CardArchivePopup& Init(Tab tab);
    void Awake() override;
    void OnShow() override;
    void OnHide() override;
    void OnDestroy() override;

    void OnTabChange(Tab tab);
    void OnEventChange(EventCategory category);
    void Refresh();
    void ApplyFilter(const CardFilter& filter, bool init);
    void FilterByName(const std::string& input, bool init);
    void ClearNameFilter();
    void ShowFilter();
    void OnCardClick(engine::Button& item);

    bool IsAComboTab() const { return _currentTab == Tab::Combos || _currentTab == Tab::DeckCombos; }
    bool IsEventsTab() const { return _currentTab == Tab::Events; }
    bool IsBuybackTab() const { return _currentTab == Tab::Buyback; }
    CardInfoPopup* InfoPopup();
    CardFilterPopup* FilterPopup();
    RecoverRecycledCardPopup* RecycledCardPopup();

    Tab InitialTab() const { return _initialTab; }
    Tab CurrentTab() const { return _currentTab; }
    EventCategory CurrentEventCategory() const { return _eventCategory; }
    bool CardsLoaded() const { return _cardsLoaded; }
    // This and the list and filter accessors below return references into the popup, so a caller
    // that needs the values past a change or past the popup's life must copy them.
    const std::vector<int>& DiscoveredCards() const { return _discoveredCards; }
    const CardList& Cards() const { return _cards; }
    const CardList& FilteredCards() const { return _filteredCards; }
    const CardFilter& CurrentFilter() const { return _cardFilter; }

  private:
    void SelectTabButtons();
    void Unfocus();

    CardFilter _cardFilter;
    std::vector<int> _discoveredCards;
    CardList _cards, _preSearchedCards, _filteredCards;
    bool _cardsLoaded = false;
    Tab _initialTab = Tab::Card;
    Tab _currentTab = Tab::Card;
    // Starts at ClashMelee, which is 1, and not at the zero value Challenges.
    EventCategory _eventCategory = EventCategory::ClashMelee;
    int _clickToken = -1;
    int _searchListener = 0;
    engine::Handle<CardInfoPopup> _infoPopup;
    engine::Handle<CardFilterPopup> _filterPopup;
    engine::Handle<RecoverRecycledCardPopup> _recycledCardPopup;
};
