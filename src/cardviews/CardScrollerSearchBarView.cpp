/*
 * Runs the sort menu and text search of a bar above a card list and reports both through OnChange.
 * Start looks the parts up by name, and RegisterTemplate builds a layout with those same names
 * whose controls call back into the bar. A new order or text is stored before it is announced, so
 * listeners see the new state. Opening the menu acts at once, while closing goes through a delayed
 * HideSortMenu, which hands touch back to the owner.
 */
#include "cardviews/CardScrollerSearchBarView.h"

#include <array>

#include "engine/Invoke.h"
#include "engine/Templates.h"

void CardScrollerSearchBarView::Start() {
    // All lookups come before the moves below: once the mask and menu hang under
    // SortMenuContainer, a search from this object might no longer reach them. A missing child
    // leaves a null handle, which the later methods check for.
    modalMask = gameObject().Find("ModalMask");
    sortMenu = gameObject().Find("SortMenuPanel");
    engine::GameObject* field = gameObject().Find("SearchInputField");
    searchInputField = field ? field->GetComponent<engine::TextInput>() : nullptr;
    if (SortMenuContainer) {
        if (modalMask) modalMask->SetParent(SortMenuContainer.get(), true);
        if (sortMenu) sortMenu->SetParent(SortMenuContainer.get(), true);
    }
}

// The menu's active flag is the only record of open or closed. It stays set until the delayed hide
// has run, so another call within those 0.25 seconds schedules one more hide instead of reopening
// the menu.
void CardScrollerSearchBarView::ToggleSortMenuOpen() {
    if (sortMenu && sortMenu->activeSelf()) {
        engine::Invoke(*this, kHideDelay, [this] { HideSortMenu(); });
        return;
    }
    if (OnTouchDisabled) OnTouchDisabled();
    if (SortButton) SortButton->SetEnabled(true);
    if (modalMask) modalMask->SetActive(true);
    if (sortMenu) sortMenu->SetActive(true);
}

void CardScrollerSearchBarView::HideModal() {
    engine::Invoke(*this, kHideDelay, [this] { HideSortMenu(); });
}

void CardScrollerSearchBarView::HideSortMenu() {
    if (OnTouchEnabled) OnTouchEnabled();
    if (modalMask) modalMask->SetActive(false);
    if (sortMenu) sortMenu->SetActive(false);
}

engine::Button* CardScrollerSearchBarView::MenuButton(std::string_view name) const {
    engine::GameObject* button = sortMenu ? sortMenu->Find(name) : nullptr;
    return button ? button->GetComponent<engine::Button>() : nullptr;
}

// Ends by closing the menu through the toggle, even when the order is unchanged and no event is
// raised. The toggle closes only an open menu, so a call made while it is closed opens it.
void CardScrollerSearchBarView::SortBy(std::string_view buttonName, TSortOrder order) {
    const engine::Button* alphabetical = MenuButton(kAlphabeticalButton);
    // A copy taken before the loop, because the loop overwrites the alphabetical button's own
    // colors. Only the normal and highlighted tints then differ between the three buttons.
    const engine::ColorBlock shared = alphabetical ? alphabetical->colors : engine::ColorBlock{};
    for (std::string_view name : {kAlphabeticalButton, kAttackButton, kDefenseButton}) {
        engine::Button* button = MenuButton(name);
        if (!button) continue;
        const engine::Color tint = name == buttonName ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 0);
        engine::ColorBlock colors = shared;
        colors.normalColor = tint;
        colors.highlightedColor = tint;
        button->colors = colors;
    }
    if (order != _sortOrder) {
        _sortOrder = order;
        OnChange.Invoke(*this, _sortOrder, _searchText);
    }
    ToggleSortMenuOpen();
}

void CardScrollerSearchBarView::SearchCards() {
    if (!searchInputField) return;
    const std::string& text = searchInputField->text();
    if (text == _searchText) return;
    _searchText = text;
    OnChange.Invoke(*this, _sortOrder, _searchText);
}

void CardScrollerSearchBarView::ResetSearchAndSort() {
    if (!searchInputField) return;
    searchInputField->SetText("", false);
    for (std::string_view name : {kAlphabeticalButton, kAttackButton, kDefenseButton}) {
        if (engine::Button* button = MenuButton(name)) button->colors.normalColor = engine::Color(1, 1, 1, 0);
    }
}

void CardScrollerSearchBarView::TriggerChange() {
    OnChange.Invoke(*this, _sortOrder, _searchText);
}

void CardScrollerSearchBarView::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(std::string(kTemplate), [](engine::GameObject& root) {
        auto& bar = root.AddComponent<CardScrollerSearchBarView>();
        engine::GameObject& field = engine::GameObject::Create("SearchInputField", &root);
        field.transform().SetLocalPosition({-1, 0, 0});
        auto& input = field.AddComponent<engine::TextInput>();
        input.SetSize({4, 0.6f});
        input.onSubmit.AddListener(bar, [&bar](const std::string&) { bar.SearchCards(); });

        engine::GameObject& sortObject = engine::GameObject::Create("SortButton", &root);
        sortObject.transform().SetLocalPosition({2, 0, 0});
        auto& sort = sortObject.AddComponent<engine::Button>();
        sort.SetSize({1.5f, 0.6f});
        sort.onClick.AddListener(bar, [&bar](engine::Vector2) { bar.ToggleSortMenuOpen(); });
        bar.SortButton = &sort;

        // Covers the screen over everything but the menu while the menu is open.
        engine::GameObject& mask = engine::GameObject::Create("ModalMask", &root);
        auto& maskButton = mask.AddComponent<engine::Button>();
        maskButton.SetSize({100, 100});
        // The menu buttons below use depth 101, one above this, so a press on a choice reaches the
        // choice and a press elsewhere closes the menu.
        maskButton.SetDepth(100);
        maskButton.onClick.AddListener(bar, [&bar](engine::Vector2) { bar.HideModal(); });
        mask.SetActive(false);

        engine::GameObject& menu = engine::GameObject::Create("SortMenuPanel", &root);
        menu.transform().SetLocalPosition({2, -1.2f, 0});
        using Choice = void (CardScrollerSearchBarView::*)();
        const std::array<std::pair<std::string_view, Choice>, 3> choices{{
            {kAlphabeticalButton, &CardScrollerSearchBarView::SortByAlpha},
            {kAttackButton, &CardScrollerSearchBarView::SortByAttack},
            {kDefenseButton, &CardScrollerSearchBarView::SortByDefense},
        }};
        float y = 0;
        for (const auto& [name, choice] : choices) {
            engine::GameObject& item = engine::GameObject::Create(std::string(name), &menu);
            item.transform().SetLocalPosition({0, y, 0});
            auto& button = item.AddComponent<engine::Button>();
            button.SetSize({1.5f, 0.6f});
            button.SetDepth(101);
            // The member pointer is copied into the listener, since the array it comes from is
            // gone once the builder returns.
            button.onClick.AddListener(bar, [&bar, choice = choice](engine::Vector2) { (bar.*choice)(); });
            // Buttons 0.6 high at steps of 0.7 land at 0, -0.7 and -1.4, leaving gaps of 0.1.
            y -= 0.7f;
        }
        menu.SetActive(false);
    });
}
