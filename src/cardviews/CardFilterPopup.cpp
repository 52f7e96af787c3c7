/*
 * Translates between a card filter and toggle states, using the toggles' object names as keys.
 * Init copies the filter, builds the show, trait and skill toggles while their first rows are
 * empty, switches on what the filter lists, then has SetViewType arrange the panels and
 * RefreshShowsOptions grey the shows if needed. ApplyFilter goes the other way: it reads the
 * toggles into a fresh filter, stores it, hands it to the handler and hides. Until then the stored
 * filter does not follow the toggles.
 */
#include "cardviews/CardFilterPopup.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <utility>

#include "cardviews/FilterButton.h"
#include "core/Managers.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "state/CardManager.h"

namespace {

using ToggleList = CardFilterPopup::ToggleList;

// The texts must equal the toggles' object names letter for letter, since RestoreTypes and TypesOn
// look card types up here.
constexpr std::array<std::pair<std::string_view, ::CardType>, 8> kCardTypeNames{{
    {"None", ::CardType::None},
    {"Character", ::CardType::Character},
    {"Object", ::CardType::Object},
    {"Power", ::CardType::Power},
    {"Combo", ::CardType::Combo},
    {"Commander", ::CardType::Commander},
    {"Defense", ::CardType::Defense},
    {"UpgradeBoost", ::CardType::UpgradeBoost},
}};
// These are object names, not display text: the key is "NotReady" in one word, although the player
// reads "Not Ready".
constexpr std::array<std::pair<std::string_view, ComboResearchState>, 3> kResearchNames{{
    {"Completed", ComboResearchState::Completed},
    {"Ready", ComboResearchState::Ready},
    {"NotReady", ComboResearchState::NotReady},
}};

// Case matters here. An unknown name gives nullopt, so callers can tell it from a real value such
// as None.
template <class T, std::size_t N>
std::optional<T> ByName(const std::array<std::pair<std::string_view, T>, N>& names, std::string_view name) {
    for (const auto& [text, value] : names)
        if (text == name) return value;
    return std::nullopt;
}

// Compares the name with ToString of the enumeration values in turn, so "combomastery" gives
// ComboMastery and an unknown name gives nullopt.
std::optional<TSortOrder> SortOrderIgnoringCase(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because std::equal takes its length from a alone and would
        // read past the end of a shorter b.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // std::tolower is undefined for negative values other than EOF, and a plain
                   // char may be negative, hence the casts.
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    // Relies on the enumeration having no gaps and on Foiled being its last value; an order added
    // after Foiled is not found until this bound moves.
    for (int k = static_cast<int>(TSortOrder::None); k <= static_cast<int>(TSortOrder::Foiled); ++k) {
        const auto order = static_cast<TSortOrder>(k);
        if (same(ToString(order), name)) return order;
    }
    return std::nullopt;
}

// The whole text must be a number that fits an int: "12" gives 12, while "12a", an empty text and
// an overflowing number give nullopt.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

const std::string& NameOf(const engine::Toggle& toggle) {
    return toggle.gameObject().name();
}

void AllOff(const ToggleList& toggles) {
    for (const auto& toggle : toggles)
        if (toggle) toggle->SetIsOn(false, false);
}

// Only switches toggles on, so the group must have been cleared with AllOff first. A value without
// a toggle of that name is passed over, and so is absent from the filter that ApplyFilter later
// builds.
template <class T>
void TurnOnNamed(const ToggleList& toggles, const std::vector<T>& values) {
    for (const auto& value : values) {
        std::string name;
        // The branch is chosen at compile time because std::to_string has no overload for strings.
        // The number 3 looks for a toggle named "3".
        if constexpr (std::is_same_v<T, std::string>) {
            name = value;
        } else {
            name = std::to_string(value);
        }
        for (const auto& toggle : toggles)
            if (toggle && NameOf(*toggle) == name) toggle->SetIsOn(true, false);
    }
}

// The result follows the order of the toggles, not that of the filter they were set from. A toggle
// that is on but not named by a number is left out.
std::vector<int> NumbersOn(const ToggleList& toggles) {
    std::vector<int> out;
    for (const auto& toggle : toggles)
        if (toggle && toggle->isOn())
            if (const auto number = WholeNumber(NameOf(*toggle))) out.push_back(*number);
    return out;
}

std::vector<std::string> NamesOn(const ToggleList& toggles) {
    std::vector<std::string> out;
    for (const auto& toggle : toggles)
        if (toggle && toggle->isOn()) out.push_back(NameOf(*toggle));
    return out;
}

// The index of the panel among the container's shown items; -1 when it is not there.
int ActiveIndexOf(const engine::LayoutContainer& container, const engine::GameObject& panel) {
    // Hidden items are not counted. With shown panels A and B, a hidden one between them and C
    // last, C gets 2, not 3.
    int index = 0;
    for (const auto& item : container.items()) {
        if (item.object.get() == &panel) return index;
        if (item.object->activeSelf()) ++index;
    }
    return -1;
}

// A panel's size is taken from its own layout container; a panel without one counts as zero by
// zero.
engine::Vector2 PanelSize(const engine::GameObject& panel) {
    const auto* layout = panel.GetComponent<engine::LayoutContainer>();
    return layout ? layout->size() : engine::Vector2{};
}

}  // namespace

// Can be called again for each opening. Groups are cleared before the filter's values are switched
// on, because the toggles still hold whatever the previous opening left.
CardFilterPopup& CardFilterPopup::Init(std::optional<CardFilter> filter, FilterViewType viewType) {
    Popup::Init();
    _filter = filter ? std::move(*filter) : CardFilter{};
    AllOff(Rarities);
    TurnOnNamed(Rarities, _filter.Rarities);
    AllOff(Fusions);
    AllOff(_cardTypes);
    AllOff(_cardTypesForFuseCards);

    // Building comes before restoring, since TurnOnNamed can only find toggles that exist. The
    // empty row is the sign that nothing was built yet, so if the card manager was not available
    // the next Init tries again.
    if (ShowsRow && ShowsRow->itemCount() == 0) BuildShows();
    AllOff(_shows);
    TurnOnNamed(_shows, _filter.Shows);
    if (TraitsRow1 && TraitsRow1->itemCount() == 0) BuildTraits();
    AllOff(_traits);
    TurnOnNamed(_traits, _filter.Traits);
    if (SkillsRow1 && SkillsRow1->itemCount() == 0) BuildSkills();
    AllOff(_skills);
    TurnOnNamed(_skills, _filter.Skills);

    const std::string sortName = ToString(_filter.SortOrder);
    bool sortFound = false;
    for (const auto& toggle : SortTypes) {
        if (!toggle) continue;
        // Init may run many times on the same toggles; without removing the old listener first,
        // one click would call OnSortToggle once per past opening.
        toggle->onClick.RemoveListeners(*this);
        engine::Handle<engine::Toggle> clicked = toggle;
        toggle->onClick.AddListener(*this, [this, clicked](engine::Vector2) {
            if (const engine::Toggle* t = clicked.get()) OnSortToggle(*t);
        });
        toggle->SetIsOn(false, false);
        // Only the first toggle with the sort's name is switched on, which keeps the group to one
        // choice even if names repeat. For no sort order the name is "None", so the group stays
        // off unless a toggle is called that.
        if (!sortFound && NameOf(*toggle) == sortName) {
            toggle->SetIsOn(true, false);
            sortFound = true;
        }
    }
    if (_reverseOrderToggleButton) _reverseOrderToggleButton->SetIsOn(_filter.ReverseOrder, false);
    SetViewType(viewType);
    // Has to follow the restoring of the shows, because it switches them off again when the filter
    // ignores shows.
    RefreshShowsOptions();
    return *this;
}

// Returns null when the template cannot be instantiated or its object has no Toggle; callers then
// leave it out of their list. The object's name is the id that NumbersOn or NamesOn later reads
// back.
engine::Toggle* CardFilterPopup::MakeToggle(const std::string& templateName, const std::string& name,
                                            engine::LayoutContainer& row, const std::any& definition) {
    engine::GameObject* object = engine::Templates::Instantiate(templateName, &row.gameObject());
    if (!object) return nullptr;
    object->SetName(name);
    // The definition travels as a std::any, so the receiver must cast to exactly the pointer type
    // the caller stored. Only the pointer is held, not the definition.
    if (FilterButton* icon = object->GetComponentInChildren<FilterButton>(true)) icon->Init(definition);
    engine::Toggle* toggle = object->GetComponent<engine::Toggle>();
    row.AddFixedSize(*object, toggle ? toggle->size() : engine::Vector2{});
    return toggle;
}

void CardFilterPopup::BuildShows() {
    const CardManager* cards = Managers::Card();
    if (!cards) return;
    for (int id : cards->GetAllTypeIDs()) {
        const Quobbly::Data::UnitIP* show = cards->GetUnitIPByID(id);
        // The show named kGenericShowName gets no toggle, so the player cannot pick it as a
        // filter.
        if (show && show->Name && *show->Name == kGenericShowName) continue;
        engine::Toggle* toggle =
            MakeToggle(CardFilterToggleShowButtonPrefab, std::to_string(id), *ShowsRow, std::any(show));
        if (toggle) _shows.emplace_back(toggle);
    }
    ShowsRow->Refresh();
    if (ShowsScrollPane) ShowsScrollPane->SetContentLength(ShowsRow->innerWidth());
}

void CardFilterPopup::BuildTraits() {
    const CardManager* cards = Managers::Card();
    if (!cards) return;
    for (const std::string& id : cards->GetAllTraitIDs(false)) {
        engine::Toggle* toggle =
            MakeToggle(CardFilterToggleButtonPrefab, id, *TraitsRow1, std::any(cards->GetTraitByID(id)));
        if (toggle) _traits.emplace_back(toggle);
    }
    TraitsRow1->Refresh();
    const float width = std::max(TraitsRow1->innerWidth(), TraitsRow2 ? TraitsRow2->innerWidth() : 0.0f);
    if (TraitsScrollPane) TraitsScrollPane->SetContentLength(width);
}

void CardFilterPopup::BuildSkills() {
    const CardManager* cards = Managers::Card();
    if (!cards) return;
    int position = 0;
    for (const std::string& id : cards->getAllSkillIDs(false)) {
        // Skills alternate between the rows: five of them put the first, third and fifth in row 1
        // and the other two in row 2. Without a second row they all go to row 1.
        engine::LayoutContainer* row =
            position++ % 2 == 0 || !SkillsRow2 ? SkillsRow1.get() : SkillsRow2.get();
        engine::Toggle* toggle =
            MakeToggle(CardFilterToggleButtonPrefab, id, *row, std::any(cards->GetSkillTypeByID(id)));
        if (toggle) _skills.emplace_back(toggle);
    }
    SkillsRow1->Refresh();
    if (SkillsRow2) SkillsRow2->Refresh();
    // Both rows scroll together, so the wider one sets the length; otherwise its last toggles
    // could not be reached.
    const float width = std::max(SkillsRow1->innerWidth(), SkillsRow2 ? SkillsRow2->innerWidth() : 0.0f);
    if (SkillsScrollPane) SkillsScrollPane->SetContentLength(width);
}

void CardFilterPopup::ShowPanel(const engine::Handle<engine::GameObject>& panel,
                                std::optional<std::size_t> at) {
    engine::GameObject* object = panel.get();
    // An active panel is taken to be in the container already, and returning here keeps it from
    // being added twice. SetActive and container membership must therefore change together, as
    // they do here and in HidePanel.
    if (!object || !_container || object->activeSelf()) return;
    if (at) {
        _container->Insert(*object, PanelSize(*object), *at);
    } else {
        _container->AddFixedSize(*object, PanelSize(*object));
    }
    object->SetActive(true);
}

// Takes the panel out of the stack as well as hiding it. The toggles on it keep their state, and
// the container is refreshed by SetViewType after its last change.
void CardFilterPopup::HidePanel(const engine::Handle<engine::GameObject>& panel) {
    engine::GameObject* object = panel.get();
    if (!object) return;
    if (_container) _container->Remove(*object);
    object->SetActive(false);
}

void CardFilterPopup::ShowViewSorts(bool foiled, bool comboMastery, bool clash) {
    for (const auto& [toggle, shown] :
         {std::pair{&_foiledSortButton, foiled}, std::pair{&_comboMasterySortButton, comboMastery},
          std::pair{&_clashSortButton, clash}})
        if (*toggle) (*toggle)->gameObject().SetActive(shown);
}

void CardFilterPopup::RestoreTypes(const ToggleList& toggles) {
    for (const auto& toggle : toggles) {
        if (!toggle) continue;
        const std::optional<::CardType> type = ByName(kCardTypeNames, NameOf(*toggle));
        // A toggle named "None" or by no known type cannot stand for a restriction, so it is made
        // unclickable and its state is left alone.
        if (type && *type != ::CardType::None) {
            const bool held =
                std::find(_filter.Types.begin(), _filter.Types.end(), *type) != _filter.Types.end();
            toggle->SetIsOn(held, false);
        } else {
            toggle->SetInteractable(false);
        }
    }
}

void CardFilterPopup::SetViewType(FilterViewType viewType) {
    // Must be read before HidePanel first takes the fusion panel out of the container, as its
    // place is lost after that. The stored index lets the panel return to the same spot when the
    // view changes back.
    if (_fusionTypeLayoutIndex < 0 && _container && _fusionTypePanel)
        _fusionTypeLayoutIndex = ActiveIndexOf(*_container, *_fusionTypePanel);
    // Panels are rearranged only when the view differs from the last one, while the toggles below
    // are restored on each call.
    const bool changed = viewType != _viewType;
    switch (viewType) {
        case FilterViewType::Inventory:
        case FilterViewType::Archive:
            if (changed) {
                HidePanel(_typeOnlyPanel);
                HidePanel(_researchPanel);
                // The index is still -1 if the panel was not found; converted to size_t that would
                // be a huge position, so it is raised to 0.
                ShowPanel(_fusionTypePanel, static_cast<std::size_t>(std::max(_fusionTypeLayoutIndex, 0)));
                const bool inventory = viewType == FilterViewType::Inventory;
                ShowViewSorts(inventory, inventory, inventory);
                if (_container) _container->Refresh();
            }
            RestoreTypes(_cardTypes);
            // Fusion levels are restored in these two views only. In the others Init leaves these
            // toggles off, so the filter applied there has no fusion levels.
            TurnOnNamed(Fusions, _filter.Fusions);
            break;
        case FilterViewType::FuseCards:
            if (changed) {
                ShowPanel(_typeOnlyPanel, std::nullopt);
                HidePanel(_researchPanel);
                HidePanel(_fusionTypePanel);
                ShowViewSorts(false, false, false);
                if (_container) _container->Refresh();
            }
            RestoreTypes(_cardTypesForFuseCards);
            break;
        case FilterViewType::Combos:
            if (changed) {
                HidePanel(_typeOnlyPanel);
                ShowPanel(_researchPanel, std::nullopt);
                HidePanel(_fusionTypePanel);
                ShowViewSorts(false, true, true);
                if (_container) _container->Refresh();
            }
            for (const auto& toggle : _researchStates) {
                if (!toggle) continue;
                const auto state = ByName(kResearchNames, NameOf(*toggle));
                if (!state) continue;
                const auto& held = _filter.ResearchStates;
                toggle->SetIsOn(std::find(held.begin(), held.end(), *state) != held.end(), false);
            }
            break;
        case FilterViewType::Uninitialized:
            break;
    }
    // ShowViewSorts may have hidden or shown some sort toggles, so their row is laid out anew. The
    // row is found only if it sits on the very object set as the pane's content.
    if (SortTypesScrollPane && SortTypesScrollPane->content())
        if (auto* sorts = SortTypesScrollPane->content()->GetComponent<engine::LayoutContainer>())
            sorts->Refresh();
    _viewType = viewType;
}

void CardFilterPopup::RefreshShowsOptions() {
    const bool on = _filter.FilterShows;
    const engine::Color tint = on ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
    for (const auto& toggle : _shows) {
        if (!toggle) continue;
        toggle->SetInteractable(on);
        // Shows are switched off as well as greyed, so a filter applied in this state has an empty
        // shows list.
        if (!on) toggle->SetIsOn(false, false);
        if (FilterButton* icon = toggle->gameObject().GetComponentInChildren<FilterButton>(true)) {
            if (icon->_icon) icon->_icon->SetColor(tint);
            if (icon->_pressTween) icon->_pressTween->SetEnabled(on);
        }
    }
    for (const auto& text : _showsTexts)
        if (text) text->SetColor(tint);
    for (const auto& renderer : _showsRenderers)
        if (renderer) renderer->SetEnabled(on);
}

// Compares names rather than addresses and leaves the clicked toggle's own state alone.
void CardFilterPopup::OnSortToggle(const engine::Toggle& clicked) {
    for (const auto& toggle : SortTypes)
        if (toggle && NameOf(*toggle) != NameOf(clicked)) toggle->SetIsOn(false, false);
}

std::vector<::CardType> CardFilterPopup::TypesOn(const ToggleList& toggles) const {
    std::vector<::CardType> out;
    for (const auto& toggle : toggles)
        if (toggle && toggle->isOn())
            if (const auto type = ByName(kCardTypeNames, NameOf(*toggle))) out.push_back(*type);
    return out;
}

void CardFilterPopup::ApplyFilter() {
    CardFilter next;
    // No toggle stands for FilterShows, so it is carried over; this holds for ClearFilter too.
    next.FilterShows = _filter.FilterShows;
    next.Rarities = NumbersOn(Rarities);
    next.Fusions = NumbersOn(Fusions);
    next.Shows = NumbersOn(_shows);
    next.Traits = NamesOn(_traits);
    next.Skills = NamesOn(_skills);
    const auto sort = std::find_if(SortTypes.begin(), SortTypes.end(),
                                   [](const engine::Handle<engine::Toggle>& t) { return t && t->isOn(); });
    if (sort != SortTypes.end()) {
        // A name that matches no sort order is logged and the filter is still applied, with
        // SortOrder left at None.
        if (const auto order = SortOrderIgnoringCase(NameOf(**sort))) {
            next.SortOrder = *order;
        } else {
            engine::Log::Error("The toggle's name doesn't match with any sorting option");
        }
    }
    // Card types come from the group that the current view offers, as two separate lists stand for
    // the same types. In the Combos view Types stays empty and the research states are read
    // instead.
    if (_viewType == FilterViewType::Inventory || _viewType == FilterViewType::Archive) {
        next.Types = TypesOn(_cardTypes);
    } else if (_viewType == FilterViewType::FuseCards) {
        next.Types = TypesOn(_cardTypesForFuseCards);
    } else if (_viewType == FilterViewType::Combos) {
        for (const auto& toggle : _researchStates)
            if (toggle && toggle->isOn())
                if (const auto state = ByName(kResearchNames, NameOf(*toggle)))
                    next.ResearchStates.push_back(*state);
    }
    next.ReverseOrder = _reverseOrderToggleButton && _reverseOrderToggleButton->isOn();
    _filter = std::move(next);
    // The handler is copied first, so it may call SetOnAction while running without destroying the
    // function being executed. It gets a reference to _filter, which the next apply or Init
    // overwrites, so a handler that keeps the filter must copy it.
    const ActionHandler callback = _OnAction;
    if (callback) callback(_filter);
    Hide();
}

void CardFilterPopup::TurnOffFilterButtons() {
    for (const ToggleList* group : {&Rarities, &Fusions, &_shows, &_traits, &_skills, &SortTypes, &_cardTypes,
                                    &_cardTypesForFuseCards, &_researchStates})
        AllOff(*group);
    if (_reverseOrderToggleButton) _reverseOrderToggleButton->SetIsOn(false, false);
}

// Clearing goes through ApplyFilter, so the handler is called and the popup hides just as after a
// normal apply.
void CardFilterPopup::ClearFilter() {
    // Nothing to clear before the first initialisation.
    if (_viewType == FilterViewType::Uninitialized) return;
    TurnOffFilterButtons();
    ApplyFilter();
}

// Sends the last stored filter; toggles changed since then are not read.
void CardFilterPopup::OnAction() {
    const ActionHandler callback = _OnAction;
    if (callback) callback(_filter);
}

void CardFilterPopup::Update() {
    const auto shade = [](const engine::Handle<engine::Toggle>& toggle) {
        if (!toggle) return;
        // Colours the sprite on the toggle's own object, while RefreshShowsOptions tints the
        // FilterButton's icon sprite.
        if (auto* face = toggle->gameObject().GetComponent<engine::SpriteView>())
            face->SetColor(toggle->isOn() ? engine::Color{1, 1, 1, 1} : engine::Color{0.45f, 0.45f, 0.5f, 1});
    };
    for (const ToggleList* list : {&Rarities, &Fusions, &SortTypes, &_researchStates, &_cardTypes,
                                   &_cardTypesForFuseCards, &_traits, &_skills, &_shows})
        for (const auto& toggle : *list) shade(toggle);
    shade(_reverseOrderToggleButton);
}
