/*
 * Shows the combos of one card as a grid of two-card columns that can be filtered, sorted and
 * searched. Init collects the recipes and LoadComboCards turns them into entries, which then pass
 * through three lists: _comboCards holds them all, _preSearchedComboCards those left after filter
 * and sort, _filteredComboCards those that also match the search text. The scroller receives such
 * a list flattened to top, bottom, top, bottom. _filterCardType says which card of a combo the
 * filter, sort and search look at, so changing it means running ApplyFilter again. The last part
 * builds the popup's object tree and wires its buttons to these methods.
 */
#include "collection/ComboGridPopup.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/CardsColumn.h"
#include "engine/HandleActive.h"
#include "engine/Templates.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "records/Card.h"
#include "records/Combo.h"
#include "records/ICardCatalog.h"
#include "records/InventoryCard.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using Quobbly::Data::Card;
using Quobbly::Utils::LocalizationUtil;
using CardPtr = ComboGridViewCards::CardPtr;

namespace {

// Can come back null, and the callers below test for that before they read the card.
CardPtr Catalogue(int cardID) {
    return CardCatalog::GetCardByID(cardID);
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can become.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void SetAllActive(const std::vector<engine::Handle<engine::GameObject>>& parts, bool active) {
    for (const auto& part : parts) SetActive(part, active);
}

// A missing card sorts last in a descending key and first in an ascending one.
int Rarity(const CardPtr& card) {
    return card ? card->Rarity : -1;
}

std::string Name(const CardPtr& card) {
    return card ? card->Name() : std::string();
}

}  // namespace

void ComboGridPopup::Awake() {
    if (PopupManager* popups = Managers::Popup()) {
        if (auto* panel = popups->Load<CardFilterPopup>()) {
            // Keeps the one panel loaded here for reuse each time ShowFilter opens it; OnDestroy
            // is what ends it.
            panel->DontDestroyOnHide = true;
            // The panel stores this callback, so it captures a handle and tests it instead of
            // holding a bare pointer to the grid.
            engine::Handle<ComboGridPopup> self(this);
            panel->SetOnAction([self](const CardFilter& filter) {
                if (self) self->ApplyFilter(filter);
            });
            _FilterPopup = panel;
        }
    }
}

void ComboGridPopup::OnDestroy() {
    // The panel outlives its own hiding, so it goes with the grid.
    if (_FilterPopup) engine::Destroy(&_FilterPopup->gameObject());
    Popup::OnDestroy();
}

CardFilterPopup* ComboGridPopup::FilterPopup() {
    // A dynamic_cast of a null pointer gives null, so callers need just one check for both no
    // panel and a panel of another type.
    return dynamic_cast<CardFilterPopup*>(_FilterPopup.get());
}

int ComboGridPopup::ShownLevel(const Card& card) const {
    // Two different MaxLevel calls meet here: the popup's own says whether the toggle is on, the
    // card's gives its top level. With the toggle on, a card with top level 6 is shown at 6 and
    // one that reports 0 at 1; with it off, both are shown at 1.
    return MaxLevel() ? std::max(card.MaxLevel(), 1) : 1;
}

void ComboGridPopup::ShowDisplayedCard() {
    if (!_card || !_displayedCard) return;
    const bool combo = _displayedCard->CardType() == ::CardType::Combo;
    // Combo cards are never marked as not owned, because the discovered list is consulted for the
    // other types only.
    const bool notOwned = !combo && !Contains(_discovered, _displayedCard->ID);
    _card->Initialize(_displayedCard, ShownLevel(*_displayedCard), false, false, notOwned);
}

// Can run again on the same popup: recipes, listeners and toggle group are reset before they are
// filled. The order matters, since the entries are built from the displayed card, the recipes and
// comboView_, and the closing ApplyFilter needs the entries and the filter kind. _cardFilter is
// kept from the previous run.
ComboGridPopup& ComboGridPopup::Init(const Card& card, bool maxLevelOn, std::vector<int> discovered,
                                     bool fromDeck) {
    Popup::Init();
    _discovered = std::move(discovered);
    cardID_ = card.ID;
    fromDeck_ = fromDeck;
    const CardPtr catalogued = Catalogue(card.ID);
    // An ID the catalogue doesn't know falls back to a copy of the argument, so _baseCardModel is
    // never null and can be read on the next line.
    _baseCardModel = catalogued ? catalogued : std::make_shared<const Card>(card);
    isCharacter_ = _baseCardModel->CardType() == ::CardType::Character;
    const bool unlocked = Contains(_discovered, card.ID);

    const ComboManager* combos = Managers::Combo();
    _comboRecipes.clear();
    const bool isCombo = _baseCardModel->CardType() == ::CardType::Combo;
    // For a combo card the displayed card may be replaced by the best version below, while cardID_
    // and _baseCardModel stay with the card that was asked for.
    _displayedCard = _baseCardModel;
    if (isCombo && combos)
        if (auto best = combos->GetBestComboCard(card.ID)) _displayedCard = best;

    if (_maxButton) {
        // Removing first keeps a repeated Init from stacking up listeners, which would rebuild the
        // grid several times per change.
        _maxButton->onValueChanged.RemoveListeners(*this);
        _maxButton->SetIsOn(maxLevelOn, false);
        _maxButton->onValueChanged.AddListener(*this, [this](bool on) { OnMaxButton(on); });
    }
    ShowDisplayedCard();

    bool asCombos = true;
    comboView_ = false;
    if (fromDeck) {
        // A character is paired with the objects of the deck, and a card of another type with its
        // characters.
        const ::CardType partnerType = isCharacter_ ? ::CardType::Object : ::CardType::Character;
        const DeckManager* decks = Managers::Deck();
        const PlayerManager* player = Managers::Player();
        std::vector<int> partners;
        if (decks && player)
            for (const InventoryCard& unit : decks->GetCardsInDeck(player->ActiveDeckID())) {
                const CardPtr partner = Catalogue(unit.UnitId);
                if (!partner || partner->ID == card.ID || partner->CardType() != partnerType) continue;
                // A deck can hold several copies of a unit. Two copies of an object with ID 20
                // must give one partner and so one column, not two.
                if (Contains(partners, partner->ID)) continue;
                partners.push_back(partner->ID);
            }
        for (int partner : partners)
            if (auto recipe = combos ? combos->GetComboResult(card.ID, partner) : nullptr)
                _comboRecipes.push_back(recipe);
    } else if (isCombo) {
        // Opened on a combo card, each column shows the two ingredients of a recipe that makes it.
        // In the other cases a column shows the partner card and the result.
        comboView_ = true;
        asCombos = false;
        if (combos) _comboRecipes = combos->GetCombosByResultCardID(card.ID);
    } else if (combos) {
        _comboRecipes = combos->GetCombosByComboCardID(card.ID);
    }
    SetAllActive(_comboViewObjects, comboView_);
    SetAllActive(_cardViewObjects, !comboView_);

    // Must follow the choice of recipes, displayed card and comboView_, as all three are read
    // while the entries are built.
    _comboCards = LoadComboCards();
    if (_scroller) {
        _scroller->Init(GetCardListFromCombos(_comboCards), _discovered, true, false, asCombos, !asCombos,
                        _displayedCard ? _displayedCard->ID : card.ID, unlocked, maxLevelOn);
        // A token below 0 means that no callback is registered. The old one is removed before its
        // token is overwritten, since it couldn't be removed afterwards.
        if (cardClickToken_ >= 0) _scroller->RemoveCardCallback(cardClickToken_);
        cardClickToken_ = _scroller->AddCardCallback([this](engine::Button& item) { OnCardClick(item); });
        _scroller->ShouldRefresh = true;
    }
    _preSearchedComboCards = _comboCards;

    // One toggle is shown on each side. An object card gets Character and Combo, a character gets
    // Object and Combo, and a combo card gets Character and Object.
    SetActive(_characterToggle, !isCharacter_);
    SetActive(_leftObjectToggle, isCharacter_);
    SetActive(_rightObjectToggle, isCombo);
    SetActive(_comboToggle, !isCombo);
    _cardFilter.FilterShows = !isCharacter_;
    if (_filterToggles) {
        // The group is emptied and given just the two shown toggles, so the hidden ones take no
        // part in its choice.
        _filterToggles->Clear(false);
        for (const engine::Handle<engine::Toggle>& toggle :
             {_characterToggle, _leftObjectToggle, _rightObjectToggle, _comboToggle})
            if (toggle) toggle->SetIsOn(false, false);
    }
    if (isCombo) {
        _filterCardType = FilterComboType::ByFirstCard;
        if (_filterToggles && _characterToggle && _rightObjectToggle) {
            _filterToggles->Add(*_characterToggle);
            _filterToggles->Add(*_rightObjectToggle);
        }
    } else {
        // A card that isn't a combo starts out filtered by the result, which matches the Combo
        // toggle.
        _filterCardType = FilterComboType::ByResultCard;
        const auto& first = isCharacter_ ? _leftObjectToggle : _characterToggle;
        if (_filterToggles && first && _comboToggle) {
            _filterToggles->Add(*first);
            _filterToggles->Add(*_comboToggle);
        }
    }
    // Applies the kept filter to the new entries and fills the scroller; the toggles then follow
    // the filter kind set above.
    ApplyFilter(_cardFilter);
    SetToggleStates();
    return *this;
}

// Builds one entry for each non-null recipe and returns them sorted: cards with traits first,
// grouped by their first trait, then the rest. This is the order the grid has while no filter is
// set.
ComboGridPopup::Entries ComboGridPopup::LoadComboCards() const {
    Entries entries;
    const ComboManager* combos = Managers::Combo();
    const CardPtr selected = _displayedCard ? Catalogue(_displayedCard->ID) : nullptr;
    // Prefers the catalogue's copy of the displayed card and falls back to the base model when
    // there is none.
    const CardPtr base = selected ? selected : _baseCardModel;
    const bool baseIsObject = base && base->CardType() == ::CardType::Object;
    const int shownLevel = _displayedCard ? ShownLevel(*_displayedCard) : 1;
    for (const auto& recipe : _comboRecipes) {
        if (!recipe) continue;
        ComboGridViewCards entry;
        entry.recipe = recipe;
        entry.selectedCard = base;
        if (comboView_) {
            entry.topCard = Catalogue(recipe->comboCard1ID());
            entry.bottomCard = Catalogue(recipe->comboCard2ID());
        } else {
            // The partner is the recipe's other card. For a recipe of cards 10 and 20, a grid
            // opened on object 20 puts 10 on top, and one opened on character 10 puts 20 there.
            entry.topCard = Catalogue(baseIsObject ? recipe->comboCard1ID() : recipe->comboCard2ID());
            const int partnerLevel = entry.topCard && MaxLevel() ? std::max(entry.topCard->MaxLevel(), 1) : 1;
            // The result card is computed for the levels on show. Without a manager or a preview
            // bottomCard stays null, but the entry is kept, and its rarity of -1 sorts it behind
            // the others of its group.
            if (combos)
                if (auto preview = combos->CalculatePreviewComboStats(*recipe, shownLevel, partnerLevel))
                    entry.bottomCard = std::make_shared<const Card>(*preview);
        }
        entries.push_back(std::move(entry));
    }
    // The trait card: the top card, or the shown card when the top is a leader.
    const auto traitCard = [this](const ComboGridViewCards& entry) -> CardPtr {
        if (entry.topCard && entry.topCard->CardType() == ::CardType::Commander) return Catalogue(cardID_);
        return entry.topCard ? Catalogue(entry.topCard->ID) : nullptr;
    };
    const auto hasTraits = [&traitCard](const ComboGridViewCards& entry) {
        const CardPtr card = traitCard(entry);
        return card && !card->Traits.empty();
    };
    // Rarer results come first, then rarer top cards, then names from A to Z. Results of rarity 5
    // and 3 settle it at once; with two results of rarity 4 the top cards decide.
    const auto byRarityThenName = [](const ComboGridViewCards& a, const ComboGridViewCards& b) {
        if (Rarity(a.bottomCard) != Rarity(b.bottomCard)) return Rarity(a.bottomCard) > Rarity(b.bottomCard);
        if (Rarity(a.topCard) != Rarity(b.topCard)) return Rarity(a.topCard) > Rarity(b.topCard);
        return Name(a.topCard) < Name(b.topCard);
    };
    Entries withTraits;
    Entries without;
    // std::move is only a cast here. The entry is emptied inside push_back, after hasTraits has
    // read it.
    for (auto& entry : entries) (hasTraits(entry) ? withTraits : without).push_back(std::move(entry));
    std::stable_sort(withTraits.begin(), withTraits.end(), [&](const auto& a, const auto& b) {
        // Reading the first trait is allowed because hasTraits let in only entries with a trait
        // card and at least one trait.
        const std::string& ta = traitCard(a)->Traits.front();
        const std::string& tb = traitCard(b)->Traits.front();
        if (ta != tb) return ta < tb;
        return byRarityThenName(a, b);
    });
    std::stable_sort(without.begin(), without.end(), byRarityThenName);
    withTraits.insert(withTraits.end(), std::make_move_iterator(without.begin()),
                      std::make_move_iterator(without.end()));
    return withTraits;
}

// Entry i takes the slots 2i and 2i + 1, so three entries give six slots and the last fills 4 and
// 5. Null cards are pushed too; skipping one would shift every later card into the wrong half of a
// column.
RecycleCardScroller::CardList ComboGridPopup::GetCardListFromCombos(const Entries& entries) {
    RecycleCardScroller::CardList cards;
    cards.reserve(entries.size() * 2);
    for (const auto& entry : entries) {
        cards.push_back(entry.topCard);
        cards.push_back(entry.bottomCard);
    }
    return cards;
}

// Translates a role in the recipe into a place in the entry, which depends on the view. In the
// combo view the result is the selected card and the columns hold the ingredients; otherwise the
// result is the bottom card and the selected card is in no column.
CardPtr ComboGridPopup::GetFilteredCard(const ComboGridViewCards& entry) const {
    switch (_filterCardType) {
        case FilterComboType::ByFirstCard:
            return comboView_ ? entry.topCard : entry.selectedCard;
        case FilterComboType::BySecondCard:
            return comboView_ ? entry.bottomCard : entry.topCard;
        case FilterComboType::ByResultCard:
            return comboView_ ? entry.selectedCard : entry.bottomCard;
    }
    return nullptr;
}

bool ComboGridPopup::SortBefore(const ComboGridViewCards& a, const ComboGridViewCards& b, TSortOrder order) const {
    const CardPtr ca = GetFilteredCard(a);
    const CardPtr cb = GetFilteredCard(b);
    // Entries without a card go behind those with one, and two without count as equal, which keeps
    // the ordering valid for the sort.
    if (!ca || !cb) return ca && !cb;
    // Attack, health and power are compared at the level on show, so cards can change places
    // between level 1 and their top level.
    const auto stats = [this](const Card& card) { return card.getLevel(ShownLevel(card)); };
    switch (order) {
        case TSortOrder::Alpha:
        case TSortOrder::Clash:
            return ca->Name() < cb->Name();
        case TSortOrder::Attack:
            return stats(*ca).Attack > stats(*cb).Attack;
        case TSortOrder::Defense:
            return stats(*ca).Health() > stats(*cb).Health();
        case TSortOrder::Power: {
            const int pa = stats(*ca).Power;
            const int pb = stats(*cb).Power;
            // Equal power is settled by name: 15 comes before 12, while two cards with 12 are
            // ordered alphabetically.
            return pa != pb ? pa > pb : ca->Name() < cb->Name();
        }
        case TSortOrder::New:
            return ca->ReleaseTime > cb->ReleaseTime;
        case TSortOrder::ComboMastery: {
            const ComboManager* combos = Managers::Combo();
            const auto ma = combos ? combos->GetComboMasteryCard(ca->ID) : nullptr;
            const auto mb = combos ? combos->GetComboMasteryCard(cb->ID) : nullptr;
            // Cards without a mastery card follow those that have one; two without are equal and
            // stay in the order they had.
            if (!ma || !mb) return ma && !mb;
            return ma->MasteryLevel > mb->MasteryLevel;
        }
        default:
            // Calls all entries equal, so the stable sort leaves them in the order of
            // LoadComboCards.
            return false;
    }
}

// Starts from _comboCards each time and not from the last result, so a new filter replaces the old
// one and doesn't narrow it further.
void ComboGridPopup::ApplyFilter(const CardFilter& filter) {
    Entries result;
    if (filter.IsCleared()) {
        // A cleared filter skips sorting and reversing as well, leaving the order of
        // LoadComboCards.
        result = _comboCards;
    } else {
        for (const auto& entry : _comboCards)
            if (entry.recipe && filter.IsMatch(*entry.recipe, _filterCardType)) result.push_back(entry);
        // Clash is a restriction as well as an order: entries whose chosen card isn't among the
        // clash cards are dropped. Without a card manager the ID list is empty and nothing
        // remains.
        if (filter.SortOrder == TSortOrder::Clash) {
            const CardManager* cards = Managers::Card();
            const std::vector<int> clash = cards ? cards->GetClashCardsIDs() : std::vector<int>{};
            std::erase_if(result, [&](const ComboGridViewCards& entry) {
                const CardPtr card = GetFilteredCard(entry);
                return !card || !Contains(clash, card->ID);
            });
        }
        const TSortOrder order = filter.SortOrder;
        std::stable_sort(result.begin(), result.end(),
                         [this, order](const auto& a, const auto& b) { return SortBefore(a, b, order); });
        // Turns the whole list round after the sort, so entries without a card move from the end
        // to the front and ties swap places too.
        if (filter.ReverseOrder) std::reverse(result.begin(), result.end());
    }
    _preSearchedComboCards = std::move(result);
    // Set before FilterByName at the end hands the new cards to the scroller.
    if (_scroller) _scroller->ShowNewTag = filter.SortOrder == TSortOrder::New;
    // The argument can be _cardFilter itself, as in the calls from Init and the toggles, so this
    // may be a self-assignment.
    _cardFilter = filter;
    if (_filterDescription) {
        if (filter.IsCleared()) {
            _filterDescription->SetText(LocalizationUtil::LocalizeUI("No Filter Applied"));
            _filterDescription->SetAlignment(engine::TextAlignment::Center);
            _filterDescription->SetVerticalAlignment(engine::TextVerticalAlignment::Middle);
        } else {
            _filterDescription->SetText(filter.GetFilterDescription());
            _filterDescription->SetAlignment(engine::TextAlignment::Left);
            _filterDescription->SetVerticalAlignment(engine::TextVerticalAlignment::Top);
        }
    }
    // Runs the current search text over the new list, so a filter change keeps the search. This
    // call is also what passes the result to the scroller.
    FilterByName(_searchInput ? _searchInput->text() : std::string());
}

// Searches _preSearchedComboCards and not its own last result, so deleting a letter brings entries
// back. The order of the filter is kept.
void ComboGridPopup::FilterByName(const std::string& text) {
    if (text.empty()) {
        SetActive(_clearSearchButton, false);
        _filteredComboCards = _preSearchedComboCards;
    } else {
        SetActive(_clearSearchButton, true);
        const std::string wanted = Lower(text);
        _filteredComboCards.clear();
        for (const auto& entry : _preSearchedComboCards) {
            const CardPtr card = GetFilteredCard(entry);
            // Matches anywhere in the name and ignores case, so "DRA" finds "Hydra". An entry
            // without a card can't match and is left out while there is a search text.
            if (card && Lower(card->Name()).find(wanted) != std::string::npos) _filteredComboCards.push_back(entry);
        }
    }
    if (_scroller) _scroller->UpdateCards(GetCardListFromCombos(_filteredComboCards), true);
}

void ComboGridPopup::ClearNameFilter() {
    if (_searchInput) {
        _searchInput->SetText({}, false);
        _searchInput->Blur();
    }
    // Called directly, so the list is reset even when there is no search field or it doesn't
    // report the change.
    FilterByName({});
}

void ComboGridPopup::ShowFilter() {
    if (_searchInput) _searchInput->Blur();
    CardFilterPopup* panel = FilterPopup();
    if (!panel) return;
    // The panel is given the current filter before it opens. Its answer comes back through the
    // action set in Awake.
    panel->Init(_cardFilter, FilterViewType::Combos);
    panel->Show();
}

void ComboGridPopup::ApplyFilterByTopCard() {
    const FilterComboType before = _filterCardType;
    _filterCardType = isCharacter_ && !comboView_ ? FilterComboType::BySecondCard : FilterComboType::ByFirstCard;
    // With no filter and no search text the list doesn't depend on the filter kind, so the work
    // and the scroller update are skipped.
    if (_filterCardType != before && (!_cardFilter.IsCleared() || (_searchInput && !_searchInput->text().empty())))
        ApplyFilter(_cardFilter);
    // Runs even if the kind is unchanged, to bring the toggles back in line with _filterCardType
    // whatever the tap did to them.
    SetToggleStates();
}

void ComboGridPopup::ApplyFilterByBottomCard() {
    const FilterComboType before = _filterCardType;
    // The lower card is the second ingredient in the combo view and the result in the other one.
    _filterCardType = comboView_ ? FilterComboType::BySecondCard : FilterComboType::ByResultCard;
    if (_filterCardType != before && (!_cardFilter.IsCleared() || (_searchInput && !_searchInput->text().empty())))
        ApplyFilter(_cardFilter);
    SetToggleStates();
}

void ComboGridPopup::SetToggleStates() {
    if (_characterToggle) _characterToggle->SetIsOn(_filterCardType == FilterComboType::ByFirstCard, false);
    // The shown one of the two object toggles goes last: the group keeps one toggle on.
    for (const auto& toggle : comboView_ ? std::vector{_leftObjectToggle, _rightObjectToggle}
                                         : std::vector{_rightObjectToggle, _leftObjectToggle})
        if (toggle) toggle->SetIsOn(_filterCardType == FilterComboType::BySecondCard, false);
    if (_comboToggle) _comboToggle->SetIsOn(_filterCardType == FilterComboType::ByResultCard, false);
}

void ComboGridPopup::OnMaxButton(bool on) {
    if (_maxButton) _maxButton->SetIsOn(on, false);
    ShowDisplayedCard();
    // The result cards are computed for fixed levels, so a change of level needs new entries and
    // not just a redraw.
    _comboCards = LoadComboCards();
    if (_scroller) _scroller->SetMaxLevelOn(on, GetCardListFromCombos(_comboCards));
}

void ComboGridPopup::OnCardClick(engine::Button&) {
    // Which card was tapped doesn't matter here; a tap on the grid only takes the focus from the
    // search field.
    if (_searchInput) _searchInput->Blur();
}

void ComboGridPopup::OnShow() {
    Popup::OnShow();
    // The token check keeps one listener even if the popup is shown twice without being hidden in
    // between.
    if (_searchInput && searchToken_ < 0)
        searchToken_ = _searchInput->onValueChanged.AddListener(*this, [this](const std::string& text) { FilterByName(text); });
}

// Undoes both registrations and resets their tokens to -1. The search listener returns with the
// next OnShow, the card callback with the next Init.
void ComboGridPopup::OnHide() {
    Popup::OnHide();
    if (_scroller && cardClickToken_ >= 0) _scroller->RemoveCardCallback(cardClickToken_);
    cardClickToken_ = -1;
    if (_searchInput) {
        if (searchToken_ >= 0) _searchInput->onValueChanged.RemoveListener(searchToken_);
        _searchInput->Blur();
    }
    searchToken_ = -1;
}

namespace {

using engine::GameObject;
using templateparts::Child;
using templateparts::Tappable;
using templateparts::Text;

constexpr engine::Vector2 kButtonSize{1.6f, 0.7f};

GameObject& Framed(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size, engine::Vector3 at) {
    GameObject& object = Child(name, parent, at);
    object.AddComponent<engine::SpriteView>(sprite).SetSize(size);
    return object;
}

engine::Toggle& LabelToggle(GameObject& parent, const char* name, const char* label, engine::Vector3 at) {
    GameObject& object = Framed(parent, name, "button_frame", kButtonSize, at);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    auto& toggle = object.AddComponent<engine::Toggle>(false);
    toggle.SetSize(kButtonSize);
    return toggle;
}

engine::Button& LabelButton(GameObject& parent, const char* name, const char* label, engine::Vector3 at) {
    GameObject& object = Framed(parent, name, "button_frame", kButtonSize, at);
    Text(object, "Label", LocalizationUtil::LocalizeUI(label));
    return Tappable(object, kButtonSize);
}

// Builds the object tree and fills the public handles of the popup. The click lambdas capture
// popup by reference, which is the component on root and not a local, so they stay usable after
// this function returns.
void BuildPopup(GameObject& root) {
    auto& popup = root.AddComponent<ComboGridPopup>();
    engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({14.4f, 8.6f});
    Text(root, "Title", LocalizationUtil::LocalizeUI("Combos"), {-5.0f, 3.7f, 0});

    GameObject& large = Child("Card", root, {-5.0f, 0.5f, 0});
    large.transform().SetLocalScale({0.8f, 0.8f, 1});
    // If no card can be made, _card stays empty and ShowDisplayedCard returns early.
    if (GameObject* card = CardView::instantiateCard(&large)) popup._card = card->GetComponent<CardView>();

    if (GameObject* grid = engine::Templates::Instantiate(RecycleCardScroller::kTemplate, &root)) {
        grid->SetName("Scroller");
        grid->transform().SetLocalPosition({1.7f, -0.3f, 0});
        // The grid lays out in pixels; its cards are drawn in scene units.
        constexpr float kGridScale = 0.011f;
        // Scales of parent and child multiply. The cards get 0.45 / 0.011, about 40.9, inside a
        // grid scaled by 0.011, and so end up at 0.45; changing the grid scale alone leaves their
        // size as it is.
        constexpr float kCardScale = 0.45f;
        grid->transform().SetLocalScale({kGridScale, kGridScale, 1});
        popup._scroller = grid->GetComponent<RecycleCardScroller>();
        if (popup._scroller)
            for (const auto& column : popup._scroller->_cardsColumns)
                for (CardView* card : {column->TopCard.get(), column->BottomCard.get()})
                    if (card) card->transform().SetLocalScale({kCardScale / kGridScale, kCardScale / kGridScale, 1});
    }

    // The search, the filter panel and the max-level toggle above the grid.
    GameObject& search = Framed(root, "SearchInput", "search_frame", {3.6f, 0.7f}, {-1.0f, 3.7f, 0});
    auto& input = search.AddComponent<engine::TextInput>();
    input.SetSize({3.6f, 0.7f});
    popup._searchInput = &input;
    engine::Button& clear = LabelButton(root, "ClearSearchButton", "X", {1.2f, 3.7f, 0});
    clear.SetSize({0.7f, 0.7f});
    clear.onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ClearNameFilter(); });
    popup._clearSearchButton = &clear.gameObject();
    LabelButton(root, "FilterButton", "Filter", {2.8f, 3.7f, 0})
        .onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ShowFilter(); });
    popup._maxButton = &LabelToggle(root, "MaxButton", "Max", {4.6f, 3.7f, 0});

    // Which card of each column the filter reads.
    GameObject& kinds = Child("FilterToggles", root, {-5.0f, -2.5f, 0});
    // Left empty here, because which two toggles belong in the group depends on the card given to
    // Init.
    popup._filterToggles = &kinds.AddComponent<engine::ToggleGroup>();
    // The toggles come in pairs at the same spot, two at -0.85 and two at 0.85. Init must hide one
    // of each pair or they would cover each other.
    popup._characterToggle = &LabelToggle(kinds, "CharacterToggle", "Character", {-0.85f, 0, 0});
    popup._leftObjectToggle = &LabelToggle(kinds, "LeftObjectToggle", "Object", {-0.85f, 0, 0});
    popup._rightObjectToggle = &LabelToggle(kinds, "RightObjectToggle", "Object", {0.85f, 0, 0});
    popup._comboToggle = &LabelToggle(kinds, "ComboToggle", "Combo", {0.85f, 0, 0});
    // Both left toggles lead to the top-card method and both right ones to the bottom-card method,
    // so the handlers needn't know which of a pair is visible.
    popup._characterToggle->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ApplyFilterByTopCard(); });
    popup._leftObjectToggle->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ApplyFilterByTopCard(); });
    popup._rightObjectToggle->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ApplyFilterByBottomCard(); });
    popup._comboToggle->onClick.AddListener(popup, [&popup](engine::Vector2) { popup.ApplyFilterByBottomCard(); });

    // Starts without text; ApplyFilter writes it, and Init always ends up there.
    auto& description = Text(root, "FilterDescription", {}, {-5.0f, -3.4f, 0});
    description.SetSize({3.6f, 0.9f});
    description.SetFontSize(description.fontSize() * 0.6f);
    popup._filterDescription = &description;

    // The two marks share one place as well, and Init shows the one that fits comboView_.
    popup._comboViewObjects.emplace_back(&Framed(root, "ComboViewMark", "combo_view_mark", {0.5f, 0.5f}, {-6.4f, 3.7f, 0}));
    popup._cardViewObjects.emplace_back(&Framed(root, "CardViewMark", "card_view_mark", {0.5f, 0.5f}, {-6.4f, 3.7f, 0}));

    GameObject& close = Child("CloseButton", root, {6.7f, 3.8f, 0});
    Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    Text(close, "Label", "X");
}

}  // namespace

void ComboGridPopup::RegisterTemplate() {
    // Building the popup creates a card and a scroller, and Awake loads the filter panel, so their
    // templates have to be registered before the first popup is made.
    CardView::RegisterTemplates();
    RecycleCardScroller::RegisterTemplate();
    CardFilterPopup::RegisterTemplate();
    templateparts::RegisterOnce(kTemplate, BuildPopup);
}
