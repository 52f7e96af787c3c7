// The combos tab of the card details popup: the card's combos (or a combo card's recipes) in a
// ring of three recycled rows. The tab works on copies of the recipe book's records: it flips and
// flags them for this view only, so the book reads the same to every other view.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AssetBundleManager.h"
#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/ComboDisplay.h"
#include "cardviews/ComboRecipePopup.h"
#include "cardviews/RecipeDisplay.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/Templates.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/ScreenNeighbours.h"

namespace {

using engine::GameObject;
using ComboPtr = CardInfoPopup::ComboPtr;

// Loads, orders and draws the combos of the shown card. Opening the tab leads to a coroutine that
// waits for the popup to be visible, may fetch from the server, fills _allCombos and builds a few
// row objects. Sorting and filtering then derive _sortedCombos from _allCombos, and the scroller
// code maps positions in _sortedCombos onto the rows held in _elements. Whenever _sortedCombos
// changes after loading, InitScroller has to run again, because the content length, the ring
// indices and the row contents all depend on it. A load that is replaced by another stops at its
// next token check.
void SetShown(const engine::Handle<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives 0 when there is no card manager, so such cards sort behind those with a positive rarity.
int RarityOf(int cardID) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->getCardRarity(cardID) : 0;
}

std::string NameOf(int cardID) {
    const CardManager* cards = Managers::Card();
    return cards ? cards->getCardName(cardID) : std::string();
}

// Null without a combo manager, and callers test the result before reading it, as they do for a
// preview that could not be made.
CardManager::CardPtr Preview(const Combo& combo) {
    const ComboManager* combos = Managers::Combo();
    return combos ? combos->CalculatePreviewComboStats(combo, 1, 1) : nullptr;
}

// Sort values of one combo, looked up once before sorting so that the comparators don't go back to
// the managers on each comparison.
struct OrderKeys {
    ComboPtr combo;
    int partnerRarity = 0;
    int resultRarity = 0;
    std::string secondName;
    std::string firstTrait;
};

// Higher rarity comes first, names run from A to Z. A combo with result rarity 4 and partner
// rarity 1 precedes one with 3 and 5, since the partner counts only when the results tie.
bool ByRarities(const OrderKeys& a, const OrderKeys& b) {
    if (a.resultRarity != b.resultRarity) return a.resultRarity > b.resultRarity;
    if (a.partnerRarity != b.partnerRarity) return a.partnerRarity > b.partnerRarity;
    return a.secondName < b.secondName;
}

}  // namespace

// The prefab chosen here decides which component a row carries; RefreshComboRow looks for that
// component rather than asking again what kind of card is shown.
const std::string& CardInfoPopup::RowTemplate() const {
    return IsComboCard() ? RecipeDisplayPrefab : ComboDisplayPrefab;
}

void CardInfoPopup::ShowCombosTab() {
    if (IsPowerCard())
        if (ITutorialNavigation* tutorial = ITutorialNavigation::Current())
            tutorial->EventTriggered("finalFormCardCombosViewed");
    SetShown(InfoTabContents, false);
    SetShown(CombosTabContents, true);
    if (CombosScroller) CombosScroller->ScrollToStart(false);
    // A load that was cancelled midway returns without hiding the indicator, so it is cleared
    // here; the routine turns it on again if it has something to load.
    SetShown(CombosLoading, false);
    LoadCombos();
}

void CardInfoPopup::LoadCombos() {
    if (CombosScroller) CombosScroller->SetValue(0, false);
    // Once a load has run to its end the rows and lists are reused, and only the scroll position
    // and row contents are reset.
    if (_combosLoaded) {
        InitScroller();
        return;
    }
    // The earlier run has to be stopped before a new one starts, or both would add rows to
    // _elements and refill _allCombos between each other's waits.
    if (_cancellation) _cancellation->Cancel();
    _cancellation = std::make_unique<engine::CancellationTokenSource>();
    // The routine is started only while the popup is active. The earlier load is already cancelled
    // by then, and as _combosLoaded is still false a later call tries again.
    if (!gameObject().activeInHierarchy()) return;
    StartCoroutine(LoadCombosRoutine(_cancellation->Token()));
}

// The handles are dropped along with the row objects, so that scrolling finds an empty ring and
// returns early until new rows exist.
void CardInfoPopup::ResetComboRows() {
    _elements.clear();
    if (CombosContainer)
        for (std::size_t i = 0; i < CombosContainer->childCount(); ++i) engine::Destroy(CombosContainer->GetChild(i));
}

// Runs in steps, and the token is checked after each wait because the popup may have moved on to
// another load meanwhile. Nothing shared may be touched between a wait and its check.
engine::Routine CardInfoPopup::LoadCombosRoutine(engine::CancellationToken token) {
    ResetComboRows();
    if (FinalFormMessageText) FinalFormMessageText->gameObject().SetActive(IsPowerCard());
    if (CombosText) {
        CombosText->gameObject().SetActive(!IsPowerCard());
        CombosText->SetText("");
    }
    // Power cards show a message in place of the list. They leave before _combosLoaded is set, so
    // each opening of the tab passes through here again.
    if (IsPowerCard() || !_cardData) co_return;
    // The container stays hidden until the end, so half-filled rows are not seen while they are
    // created one by one.
    SetShown(CombosContainer, false);
    SetShown(CombosLoading, true);

    auto visible = [this] { return State == TState::Visible; };
    co_yield engine::WaitUntil(visible);
    if (token.IsCancellationRequested()) co_return;

    ComboManager* combos = Managers::Combo();
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const int cardID = _cardData->CardID;
    if (combos && config && config->FetchExtendedComboDataEnabled) {
        // The response itself is not read. The wait matters because the lists are taken from the
        // manager afterwards.
        engine::Task<GameServiceResponse> fetch = combos->FetchUserCombosForCard(cardID, token);
        co_yield fetch;
        if (token.IsCancellationRequested()) co_return;
    }

    _allCombos.clear();
    if (combos) {
        // A reference into the manager's own list, used up by the loop below without any wait in
        // between. Don't hold it across a co_yield, as the list could change there.
        const ComboManager::ComboList& book =
            IsComboCard() ? combos->GetCombosByResultCardID(cardID) : combos->GetCombosByComboCardID(cardID);
        // A recipe naming a card the catalogue lacks cannot be drawn: it is left out.
        const CardManager* cards = Managers::Card();
        const auto known = [cards](int id) { return cards && cards->GetCardByID(id) != nullptr; };
        for (const auto& recipe : book)
            if (recipe && known(recipe->comboCard1ID()) && known(recipe->comboCard2ID()) && known(recipe->resultCardID))
                _allCombos.push_back(std::make_shared<Combo>(*recipe));
    }
    // Must come before the row count is worked out, because it is what fills _sortedCombos.
    SortCombos();
    // Counts come from _allCombos and not from the filtered list, so the label reads the same
    // whatever filter is on, for example 4/12 for four combos in the inventory out of twelve.
    if (CombosText)
        CombosText->SetText(Quobbly::Utils::LocalizationUtil::LocalizeUI("Total Combos") + ": " +
                            std::to_string(GetDiscoveredCombosCount()) + "/" + std::to_string(_allCombos.size()));

    // Two combos need only two rows. The number is taken from the unfiltered list, and a filter
    // can only shorten that list, so the rows made here are enough for later filters too.
    const int rows = std::min(kComboRows, static_cast<int>(_sortedCombos.size()));
    for (int i = 0; i < rows; ++i) {
        GameObject* row = engine::Templates::Instantiate(RowTemplate(), CombosContainer ? CombosContainer.get() : &gameObject());
        // Made after the popup took its layer: without it the popup's camera would not draw the row.
        if (row) row->SetLayerRecursively(gameObject().layer());
        // A row that could not be created is left out, so the ring size is read from
        // _elements.size() and not from this loop's bound.
        if (row) _elements.emplace_back(row);
        co_yield nullptr;
        if (token.IsCancellationRequested()) co_return;
    }
    InitScroller();
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) {
        engine::Task<void> bundles = assets->WaitForLoadingAsync(false, token);
        co_yield bundles;
        if (token.IsCancellationRequested()) co_return;
    }
    SetShown(CombosLoading, false);
    SetShown(CombosContainer, true);
    // Applies the filter kept from before, so a choice made earlier also holds for freshly loaded
    // combos. It also runs InitScroller again on the final list.
    ApplyFilter(_cardFilter);
    // Set last, so a run that was cancelled at any earlier point is repeated in full instead of
    // being taken for complete.
    _combosLoaded = true;
}

// Asks the inventory directly instead of reading the researched flags, so the result does not
// depend on SortCombos having refreshed them.
int CardInfoPopup::GetDiscoveredCombosCount() const {
    const ComboManager* combos = Managers::Combo();
    if (!combos) return 0;
    return static_cast<int>(std::count_if(_allCombos.begin(), _allCombos.end(),
                                          [combos](const ComboPtr& c) { return combos->IsComboInInventory(*c); }));
}

// Rebuilds both lists: first _allCombos is put in order, then its entries are flipped and flagged,
// and last _sortedCombos is filled in three passes. It reads no filter, so afterwards
// _sortedCombos holds every entry of _allCombos.
void CardInfoPopup::SortCombos() {
    const ComboManager* combos = Managers::Combo();
    const CardManager* cards = Managers::Card();
    const int shown = _cardData ? _cardData->CardID : 0;
    const bool leader = shown >= 1000 && shown <= 9999;
    std::vector<OrderKeys> traitGroup, plainGroup;
    for (const ComboPtr& combo : _allCombos) {
        OrderKeys keys;
        keys.combo = combo;
        // With 1200 shown, the pairs (1500, 1200) and (1200, 1500) both give 1500 as partner. For
        // a shown id outside 1000 to 9999 the second card is taken whichever way round the pair
        // is.
        const int partner = leader && combo->comboCard1ID() != shown ? combo->comboCard1ID() : combo->comboCard2ID();
        keys.partnerRarity = RarityOf(partner);
        // A researched combo is ranked by the rarity of the result card the player has, the others
        // by that of a computed preview. Either lookup may come back empty and then counts as 0.
        if (combo->researched && combos) {
            const auto owned = combos->GetComboResultCard(*combo);
            keys.resultRarity = owned ? owned->Stats().Rarity() : 0;
        } else {
            const auto preview = Preview(*combo);
            keys.resultRarity = preview ? preview->Rarity : 0;
        }
        keys.secondName = NameOf(combo->comboCard2ID());
        const auto partnerCard = cards ? cards->GetCardByID(partner) : nullptr;
        if (partnerCard && !partnerCard->Traits.empty()) {
            keys.firstTrait = partnerCard->Traits.front();
            traitGroup.push_back(std::move(keys));
        } else {
            plainGroup.push_back(std::move(keys));
        }
    }
    // Stable sorts keep combos with equal keys in their earlier order, so the list does not
    // shuffle when it is sorted again.
    std::stable_sort(plainGroup.begin(), plainGroup.end(), ByRarities);
    std::stable_sort(traitGroup.begin(), traitGroup.end(), [](const OrderKeys& a, const OrderKeys& b) {
        if (a.firstTrait != b.firstTrait) return a.firstTrait < b.firstTrait;
        return ByRarities(a, b);
    });
    _allCombos.clear();
    // Combos whose partner has a trait come first, grouped by the first trait's name; those
    // without follow.
    for (const auto* group : {&traitGroup, &plainGroup})
        for (const OrderKeys& keys : *group) _allCombos.push_back(keys.combo);

    const DeckManager* decks = Managers::Deck();
    // Taken by reference so that a flipped clone replaces the entry in the list. The flip comes
    // before the ownership checks, which would otherwise describe the wrong side of the pair.
    for (ComboPtr& combo : _allCombos) {
        if (!IsComboCard() && combo->comboCard1ID() != shown) combo = std::make_shared<Combo>(combo->CloneFlipped());
        combo->researched = combos && combos->IsComboInInventory(*combo);
        combo->card1Owned = decks && decks->IsCardInInventory(combo->comboCard1ID());
        combo->card2Owned = decks && decks->IsCardInInventory(combo->comboCard2ID());
    }
    // Three passes keep the order from above inside each group: researched combos, then those
    // whose two cards are both owned, then the rest. If A is missing a card, B is researched and C
    // has both cards, the order A, B, C becomes B, C, A.
    _sortedCombos.clear();
    for (const ComboPtr& combo : _allCombos)
        if (combo->researched) _sortedCombos.push_back(combo);
    for (const ComboPtr& combo : _allCombos)
        if (!combo->researched && combo->card1Owned && combo->card2Owned) _sortedCombos.push_back(combo);
    for (const ComboPtr& combo : _allCombos)
        if (!combo->researched && !(combo->card1Owned && combo->card2Owned)) _sortedCombos.push_back(combo);
}

// Always selects from _allCombos, never from the previous result, so changing from one filter to
// another does not narrow the list step by step.
void CardInfoPopup::ApplyFilter(const CardFilter& filter) {
    std::vector<ComboPtr> matches;
    for (const ComboPtr& combo : _allCombos)
        if (filter.IsMatch(*combo, CardFilter::FilterComboType::ByResultCard)) matches.push_back(combo);
    // No match empties the list, and InitScroller then hides the rows.
    if (matches.empty()) {
        _sortedCombos.clear();
    } else if (filter.IsCleared()) {
        // A cleared filter brings back the default order of the whole list, and ReverseOrder is
        // not looked at on this path.
        SortCombos();
    } else {
        const CardManager* cards = Managers::Card();
        const ComboManager* combos = Managers::Combo();
        // Values to sort by, gathered once per match. Mastery starts at -1 so that a combo without
        // a mastery card sorts after one whose level is 0.
        struct Keyed {
            ComboPtr combo;
            std::string name;
            int attack = 0, health = 0, power = 0, release = 0, mastery = -1;
        };
        std::vector<Keyed> keyed;
        for (const ComboPtr& combo : matches) {
            Keyed k;
            k.combo = combo;
            k.name = NameOf(combo->resultCardID);
            if (const auto preview = Preview(*combo)) {
                const Quobbly::Data::CardLevelStats stats = preview->getLevel(1);
                k.attack = stats.Attack;
                k.health = stats.Health();
                k.power = stats.Power;
            }
            if (const auto result = cards ? cards->GetCardByID(combo->resultCardID) : nullptr)
                k.release = result->ReleaseTime;
            if (const auto mastery = combos ? combos->GetComboMasteryCard(*combo) : nullptr)
                k.mastery = mastery->MasteryLevel;
            keyed.push_back(std::move(k));
        }
        const auto byName = [](const Keyed& a, const Keyed& b) { return a.name < b.name; };
        switch (filter.SortOrder) {
            case TSortOrder::Alpha:
                std::stable_sort(keyed.begin(), keyed.end(), byName);
                break;
            case TSortOrder::Attack:
                std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.attack > b.attack; });
                break;
            case TSortOrder::Defense:
                std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.health > b.health; });
                break;
            case TSortOrder::Power:
                std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
                    return a.power != b.power ? a.power > b.power : a.name < b.name;
                });
                break;
            case TSortOrder::Clash: {
                const std::vector<int> clash = cards ? cards->GetClashCardsIDs() : std::vector<int>{};
                // This order is also a filter: combos whose result is not among the clash cards
                // are dropped, and without a card manager none remain.
                std::erase_if(keyed, [&clash](const Keyed& k) {
                    return std::find(clash.begin(), clash.end(), k.combo->resultCardID) == clash.end();
                });
                std::stable_sort(keyed.begin(), keyed.end(), byName);
                break;
            }
            case TSortOrder::New:
                std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.release > b.release; });
                break;
            case TSortOrder::ComboMastery:
                std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.mastery > b.mastery; });
                break;
            // No sorting for these, so the matches keep the order they have in _allCombos.
            case TSortOrder::None:
            case TSortOrder::Foiled:
                break;
        }
        _sortedCombos.clear();
        for (const Keyed& k : keyed) _sortedCombos.push_back(k.combo);
        // Reverses the finished list as a whole, ties included, so names that broke a tie from A
        // to Z then run from Z to A.
        if (filter.ReverseOrder) std::reverse(_sortedCombos.begin(), _sortedCombos.end());
    }
    _cardFilter = filter;
    InitScroller();
}

// Starts the ring afresh at the top: row i shows combo i plus the first index. The content length
// is set before the position so that the scroller works with the new list's size.
void CardInfoPopup::InitScroller() {
    const int rows = static_cast<int>(_elements.size());
    // A height of zero or less is replaced by 1 to keep the divisions by pitch valid.
    const float pitch = _elementHeight > 0 ? _elementHeight : 1;
    float offset = 0;
    if (CombosScroller) {
        CombosScroller->SetContentLength(pitch * static_cast<float>(_sortedCombos.size()));
        CombosScroller->SetValue(0, false);
        offset = CombosScroller->contentOffset();
    }
    _firstComboIndex = static_cast<int>(std::floor(offset / pitch));
    _previousFirstComboIndex = _firstComboIndex;
    _firstElementIndex = 0;
    _lastElementIndex = rows - 1;
    for (int i = 0; i < rows; ++i)
        if (GameObject* row = _elements[static_cast<std::size_t>(i)].get()) RefreshComboRow(*row, i + _firstComboIndex);
}

// Places a row by its combo index and fills it. Content hangs downwards, so with a height of 2
// index 4 sits at y = -8. An index outside the list hides the row, which happens past the end or
// when a filter leaves fewer combos than rows.
void CardInfoPopup::RefreshComboRow(GameObject& row, int index) {
    engine::Transform& t = row.transform();
    t.SetLocalPosition({t.localPosition().x, -(_elementHeight * static_cast<float>(index)), t.localPosition().z});
    if (index < 0 || index >= static_cast<int>(_sortedCombos.size())) {
        row.SetActive(false);
        return;
    }
    row.SetActive(true);
    row.SetName("Card " + std::to_string(index));
    row.SetSiblingIndex(index);
    const ComboPtr combo = _sortedCombos[static_cast<std::size_t>(index)];
    if (auto* recipe = row.GetComponent<RecipeDisplay>()) {
        recipe->Init(*combo);
    } else if (auto* display = row.GetComponent<ComboDisplay>()) {
        // The click may come after the popup is gone, so the callback asks the watch before using
        // this. It also holds its own pointer to the combo, which stays valid when the lists are
        // rebuilt.
        const engine::LifetimeWatch self = Watch();
        display->Init(*combo, combo->card1Owned, combo->card2Owned, combo->researched,
                      [this, self, combo] {
                          if (self.Alive()) ShowRecipe(*combo);
                      },
                      true);
    }
}

void CardInfoPopup::ShowRecipe(const Combo& combo) {
    // The leading :: names the type, because inside the class the plain name means the member that
    // supplies the popup.
    if (::ComboRecipePopup* popup = ComboRecipePopup())
        popup->Init(combo, combo.card1Owned, combo.card2Owned, combo.researched, true).Show();
}

// Moves as few rows as possible. The argument is not used; the position is read from the scroller
// and turned into the index of the first visible combo.
void CardInfoPopup::OnComboScroll(float) {
    const int rows = static_cast<int>(_elements.size());
    if (rows == 0 || !CombosScroller) return;
    const float pitch = _elementHeight > 0 ? _elementHeight : 1;
    _previousFirstComboIndex = _firstComboIndex;
    _firstComboIndex = static_cast<int>(std::floor(CombosScroller->contentOffset() / pitch));
    const int d = _firstComboIndex - _previousFirstComboIndex;
    const auto rowAt = [this](int ring) { return _elements[static_cast<std::size_t>(ring)].get(); };
    // One step recycles a single row. With three rows showing 0 to 2, a step down makes ring row 1
    // the first and row 0 the last, and row 0 is redrawn for combo 1 + 3 - 1 = 3. A step back up
    // undoes this and redraws row 0 for combo 0. No change of index redraws nothing.
    if (std::abs(d) < 2) {
        if (d < 0) {
            _firstElementIndex = _lastElementIndex;
            _lastElementIndex = _lastElementIndex == 0 ? rows - 1 : _lastElementIndex - 1;
            if (GameObject* row = rowAt(_firstElementIndex)) RefreshComboRow(*row, _firstComboIndex);
        } else if (d > 0) {
            _lastElementIndex = _firstElementIndex;
            _firstElementIndex = (_firstElementIndex + 1) % rows;
            if (GameObject* row = rowAt(_lastElementIndex)) RefreshComboRow(*row, _firstComboIndex + rows - 1);
        }
        return;
    }
    // A jump of two or more refills all the rows and puts the ring back to its starting order, so
    // that the indices match the rows again.
    for (int i = 0; i < rows; ++i)
        if (GameObject* row = rowAt(i)) RefreshComboRow(*row, i + _firstComboIndex);
    _firstElementIndex = 0;
    _lastElementIndex = rows - 1;
}

void CardInfoPopup::ShowFilter() {
    if (CardFilterPopup* popup = FilterPopup()) {
        // Opens with the filter in use, so the popup starts from the current choice.
        popup->Init(_cardFilter, FilterViewType::Combos);
        popup->Show();
    }
}
