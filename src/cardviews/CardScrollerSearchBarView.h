#pragma once
// A small bar over a card list: a text field to search card names and a menu of three sort choices.
// It keeps the chosen order and the search text and tells its owner through OnChange; the owner
// filters and sorts its list itself. While the sort menu is open a modal mask covers the screen and
// the owner is told to stop taking touches. Every operation is bound to a control of its layout.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiTextInput.h"

class CardScrollerSearchBarView : public engine::Component {
  public:
    enum class TSortOrder : int { Unsorted = 0, Alpha = 1, Attack = 2, Defense = 3 };
    using ChangeHandler = std::function<void(CardScrollerSearchBarView&, TSortOrder, const std::string&)>;

    // The standard layout, built by RegisterTemplate.
    static constexpr std::string_view kTemplate = "Prefabs/CardScrollerSearchBarView";
    // The menu closes this long after it is asked to.
    static constexpr double kHideDelay = 0.25;

    // Set in the layout: the button that opens the menu, and where the mask and the menu go
    // (optional; they are moved under it at creation, keeping their world placement).
    engine::Handle<engine::Button> SortButton;
    engine::Handle<engine::GameObject> SortMenuContainer;

    // The owner's switches for its own touch handling.
    std::function<void()> OnTouchEnabled;
    std::function<void()> OnTouchDisabled;

    engine::UiEvent<CardScrollerSearchBarView&, TSortOrder, const std::string&> OnChange;

    TSortOrder sortOrder() const { return _sortOrder; }
    const std::string& searchText() const { return _searchText; }

    // Creation: the children "ModalMask", "SortMenuPanel" and "SearchInputField" are found then.
    void Start() override;

    void ToggleSortMenuOpen();
    void HideModal();
    void HideSortMenu();
    void SortByAlpha() { SortBy(kAlphabeticalButton, TSortOrder::Alpha); }
    void SortByAttack() { SortBy(kAttackButton, TSortOrder::Attack); }
    void SortByDefense() { SortBy(kDefenseButton, TSortOrder::Defense); }
    void SearchCards();
    // Empties the field and repaints the buttons; the stored order and text stay, and no event is
    // raised.
    void ResetSearchAndSort();
    void TriggerChange();

    // Registers kTemplate: the bar with its sort button, search field, mask and menu, each control
    // bound to its operation.
    static void RegisterTemplate();

  private:
    static constexpr std::string_view kAlphabeticalButton = "AlphabeticalButton";
    static constexpr std::string_view kAttackButton = "AttackButton";
    static constexpr std::string_view kDefenseButton = "DefenseButton";

    void SortBy(std::string_view buttonName, TSortOrder order);
    engine::Button* MenuButton(std::string_view name) const;

    engine::Handle<engine::GameObject> modalMask;
    engine::Handle<engine::GameObject> sortMenu;
    engine::Handle<engine::TextInput> searchInputField;
    TSortOrder _sortOrder = TSortOrder::Unsorted;
    std::string _searchText;
};
