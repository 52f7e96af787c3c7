/*
 * Runs the card archive, a tabbed card list with search, filter and sorting. Init asks for the
 * discovered cards, and until the reply arrives a tab change is only remembered. After that the
 * list passes through fixed stages: OnTabChange or OnEventChange fills _cards, Refresh puts them
 * in base order, ApplyFilter derives _preSearchedCards, and FilterByName derives _filteredCards
 * and hands them to the scroller. Each stage reads the one before it, so a change must re-enter at
 * its own stage and run to the end. Clicks on cards lead to a popup that depends on the current
 * tab.
 */
#include "collection/CardArchivePopup.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "collection/DeckEditorShared.h"
#include "collection/RecoverRecycledCardPopup.h"
#include "core/AbstractManagers.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/SlicedArt.h"
#include "engine/Templates.h"
#include "engine/UiLabel.h"
#include "net/TimeManager.h"
#include "records/EventEffectCards.h"
#include "records/ServiceEventData.h"
#include "responses/CardResponses.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/ComboNeighbours.h"
#include "state/DeckManager.h"
#include "ui/DialogParts.h"

using namespace deckeditor;
using Quobbly::Data::Card;

namespace {

// Lowers byte by byte. The unsigned char parameter keeps bytes above 127 from turning negative,
// which std::tolower does not accept.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Without a clock the time is 0, so events with a later start count as not begun.
std::int64_t GameNow() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Gives -1 both without a combo manager and for a card without mastery, which keeps such cards
// apart from a mastery of level 0.
int MasteryOf(const Card& card) {
    const ComboManager* combos = Managers::Combo();
    const auto mastery = combos ? combos->GetComboMasteryCard(card.ID) : nullptr;
    return mastery ? mastery->Level : -1;
}

// The challenge kinds of the events' challenge data.
constexpr int kPve = 1, kPvp = 2, kSFC = 5, kShowdownNonSFC = 6, kShowdownSFC = 7;

}  // namespace

// Returns the stored function by reference, so assigning to the result installs the source of
// events for all archives. It starts out empty and must be tested before it is called.
std::function<CardArchivePopup::EventList()>& CardArchivePopup::ActiveEvents() {
    static std::function<EventList()> events;
    return events;
}

// The controls that act on a list start hidden, as there is no list yet; Refresh reveals them. The
// toggle's listener is added here and not in OnShow, so showing the popup again does not add a
// second one.
void CardArchivePopup::Awake() {
    Popup::Awake();
    SetShown(_filterButton.get(), false);
    SetShown(_searchInput ? &_searchInput->gameObject() : nullptr, false);
    SetShown(_maxButton ? &_maxButton->gameObject() : nullptr, false);
    SetShown(_eventsContainer.get(), false);
    if (_maxButton)
        _maxButton->onValueChanged.AddListener(*this, [this](bool on) {
            if (_scroller) _scroller->SetMaxLevelOn(on);
        });
}

// Prepares the archive for one opening and may run again on a reused one, so it brings the loaded
// flag, the controls and the tab strip back to the waiting state before it sends the request.
// Returns itself so that calls can be chained.
CardArchivePopup& CardArchivePopup::Init(Tab tab) {
    Popup::Init();
    _initialTab = _currentTab = tab;
    // A reply may come before the popup shows (a fast transport, a reused archive): it still counts.
    _cardsLoaded = false;
    SetShown(_filterButton.get(), false);
    SetShown(_maxButton ? &_maxButton->gameObject() : nullptr, false);
    SetShown(_loading.get(), true);
    // The strip has two forms: opened for the deck's combos it shows that tab alone, otherwise
    // every tab but that one. Opened with Tab::Card, for example, tabs 0, 1, 3 and 4 are visible
    // and 2 is hidden.
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i)
        if (_tabs[i])
            _tabs[i]->gameObject().SetActive(tab == Tab::DeckCombos ? i == static_cast<int>(Tab::DeckCombos)
                                                                    : i != static_cast<int>(Tab::DeckCombos));
    if (_text) _text->SetText("");
    const CardManager* cards = Managers::Card();
    _cards = cards ? cards->GetAllCards() : CardList{};
    DeckManager* decks = Managers::Deck();
    if (!decks) return *this;
    // The reply can come after the popup is gone. The handle then tests false and the callback
    // leaves at once, where a plain this would dangle.
    engine::Handle<CardArchivePopup> self(this);
    decks->GetDiscoveredCards([self](DiscoveredCardsResponse& response) {
        if (!self) return;
        // A failed reply counts as an empty list of discovered cards; the tab still opens and the
        // loading label goes away.
        const bool ok = response.Response && response.Response->Result;
        self->_discoveredCards = ok ? response.DiscoveredCards : std::vector<int>{};
        // This must precede OnTabChange, which stops early while the flag is false. The tab is
        // read from the member because the player may have chosen another one during the wait.
        self->_cardsLoaded = true;
        self->OnTabChange(self->_currentTab);
    });
    return *this;
}

// Registers what OnHide releases again. The two may alternate many times on one instance, so each
// registration is guarded by its stored token.
void CardArchivePopup::OnShow() {
    if (_scroller) {
        // If the reply came before the popup was shown, the cards appear at once; otherwise they
        // stay off until Refresh turns them on.
        _scroller->ToggleCards(_cardsLoaded);
        // A negative token means that no callback is registered. For the search listener below,
        // that mark is 0.
        if (_clickToken < 0)
            _clickToken = _scroller->AddCardCallback([this](engine::Button& item) { OnCardClick(item); });
    }
    SelectTabButtons();
    if (_searchInput && _searchListener == 0)
        _searchListener = _searchInput->onValueChanged.AddListener(
            *this, [this](const std::string& text) { FilterByName(text, false); });
    // With the challenges option hidden, the default category has to be one that can still be
    // chosen, hence clash and melee.
    const bool challenges = Config().ShowChallengesEventFilter;
    SetShown(_challengesEventOption.get(), challenges);
    _eventCategory = challenges ? EventCategory::Challenges : EventCategory::ClashMelee;
    // Init switches this tab on along with the others, so it can only be taken away here, after
    // Init has run.
    if (!Config().BuybackEnabled && _tabs.size() > 4 && _tabs[4]) _tabs[4]->gameObject().SetActive(false);
    Popup::OnShow();
}

// Resetting both tokens matters as much as removing the listeners: OnShow registers again only
// when it finds the empty marks.
void CardArchivePopup::OnHide() {
    Unfocus();
    if (_scroller && _clickToken >= 0) _scroller->RemoveCardCallback(_clickToken);
    _clickToken = -1;
    if (_searchInput && _searchListener != 0) _searchInput->onValueChanged.RemoveListener(_searchListener);
    _searchListener = 0;
    Popup::OnHide();
}

// The three popups are kept alive when hidden (DontDestroyOnHide), so this is where they end.
// Those that were never loaded are null and skipped; the casts give the list one common type.
void CardArchivePopup::OnDestroy() {
    for (Popup* made : {static_cast<Popup*>(_infoPopup.get()), static_cast<Popup*>(_filterPopup.get()),
                        static_cast<Popup*>(_recycledCardPopup.get())})
        if (made) engine::Destroy(&made->gameObject());
    Popup::OnDestroy();
}

// The current tab's picture keeps its full colour, the others are dimmed to 0.6.
void CardArchivePopup::SelectTabButtons() {
    for (int i = 0; i < static_cast<int>(_tabs.size()); ++i)
        if (_tabs[i])
            if (auto* sprite = _tabs[i]->gameObject().GetComponent<engine::SpriteView>())
                sprite->SetColor(i == static_cast<int>(_currentTab) ? engine::Color{1, 1, 1, 1}
                                                                    : engine::Color{0.6f, 0.6f, 0.6f, 1});
}

void CardArchivePopup::Unfocus() {
    if (_searchInput) _searchInput->Blur();
}

// Chooses the cards and the heading for a tab. The tab is stored before the loaded check, so a tap
// made while waiting still decides which tab the reply opens.
void CardArchivePopup::OnTabChange(Tab tab) {
    _currentTab = tab;
    SelectTabButtons();
    if (!_cardsLoaded) return;
    Unfocus();
    // Only the event list can show this message, so it is cleared on each change of tab.
    SetShown(_noAffectedCardsForEvent.get(), false);
    // The plain tabs share one heading set-up; Events and Buyback arrange theirs in their own
    // cases below.
    if (tab == Tab::Card || tab == Tab::Combos || tab == Tab::DeckCombos) {
        SetShown(_text ? &_text->gameObject() : nullptr, true);
        SetShown(_eventButton.get(), false);
        SetShown(_eventsContainer.get(), false);
    }
    const CardManager* cards = Managers::Card();
    const DeckManager* decks = Managers::Deck();
    const PlayerManager* player = Managers::Player();
    switch (tab) {
        // The heading reads like "Cards Collected :120/300", discovered cards over the number of
        // regular cards. A manager or player record that is absent puts 0 in its place.
        case Tab::Card:
            _cards = cards ? cards->GetAttainableCards() : CardList{};
            if (_text)
                _text->SetText(LocalizationUtil::LocalizeUI("Cards Collected") + " :" +
                               std::to_string(player && player->UserData() ? player->UserData()->DiscoveredCards : 0) + "/" +
                               std::to_string(cards ? cards->RegularCardCount : 0));
            break;
        case Tab::Combos:
            _cards = cards ? cards->GetAttainableCards() : CardList{};
            if (_text) _text->SetText(LocalizationUtil::LocalizeUI("Select a Card"));
            break;
        // The list is emptied first, so without a deck manager the tab shows no cards instead of
        // those of the previous tab.
        case Tab::DeckCombos:
            _cards.clear();
            if (decks)
                for (const auto& card : decks->GetDeckCards(decks->CurrentDeckID())) _cards.push_back(card);
            if (_text) _text->SetText(LocalizationUtil::LocalizeUI("Select a Card"));
            break;
        // Returns instead of breaking because OnEventChange refreshes by itself; going on would
        // rebuild the list twice.
        case Tab::Events:
            SetShown(_text ? &_text->gameObject() : nullptr, false);
            SetShown(_eventButton.get(), true);
            OnEventChange(_eventCategory);
            return;
        case Tab::Buyback:
            if (!Config().BuybackEnabled) return;
            SetShown(_text ? &_text->gameObject() : nullptr, true);
            SetShown(_eventButton.get(), false);
            // Each recycled entry becomes a clone of its catalogue card that carries the entry,
            // and OnCardClick later reads the entry's level from it. The shared catalogue card
            // stays unchanged. Entries whose ID the catalogue does not know are left out.
            _cards.clear();
            if (cards)
                for (const auto& entry : cards->GetRecycledCards())
                    if (const auto source = cards->GetCardByID(entry.ID))
                        _cards.push_back(std::make_shared<const Card>(Card::CloneOf(*source, std::nullopt, nullptr, entry)));
            if (_text) _text->SetText(LocalizationUtil::LocalizeUI("Recycled Cards"));
            break;
    }
    Refresh();
}

// Lists the cards affected by events of one category that have begun. It is reached both from the
// Events tab and from the category buttons, so it does its own clean-up and refresh.
void CardArchivePopup::OnEventChange(EventCategory category) {
    _eventCategory = category;
    Unfocus();
    // The global category leaves this list empty, since it is chosen by the event's BGE and not by
    // a challenge kind.
    std::vector<int> types;
    if (category == EventCategory::Challenges) types = {kPve, kPvp};
    if (category == EventCategory::ClashMelee) types = {kSFC, kShowdownSFC, kShowdownNonSFC};
    _cards.clear();
    // A card affected by several events is listed once: if two events both name card 12, the
    // second insert reports false and the card is not added again.
    std::set<int> listed;
    const std::int64_t now = GameNow();
    if (ActiveEvents())
        for (const auto& event : ActiveEvents()()) {
            // Only the start is tested here; an event that has ended is not sorted out by this
            // loop.
            if (!event || event->StartTime > now) continue;
            bool chosen = false;
            if (category == EventCategory::GlobalBGE)
                chosen = event->BGE != nullptr;
            else
                chosen = event->ChallengeData &&
                         std::find(types.begin(), types.end(), event->ChallengeData->Type) != types.end();
            if (!chosen) continue;
            for (const auto& card : EventEffectCards::GetBGEAffectedCards(*event))
                if (card && listed.insert(card->ID).second) _cards.push_back(card);
        }
    // Decided on the unfiltered list, so a search or filter that finds nothing does not bring up
    // this message.
    SetShown(_noAffectedCardsForEvent.get(), _cards.empty());
    // Picking a category also closes the menu it was picked from.
    SetShown(_eventsContainer.get(), false);
    Refresh();
}

// Puts _cards in base order, highest rarity first and then by name, and reveals the controls. The
// order matters beyond this method: the sorts in ApplyFilter are stable, so cards that tie there
// keep it. The comparison reads both cards directly, so _cards must not hold null entries.
void CardArchivePopup::Refresh() {
    std::stable_sort(_cards.begin(), _cards.end(), [](const CardPtr& a, const CardPtr& b) {
        if (a->Rarity != b->Rarity) return a->Rarity > b->Rarity;
        return a->Name() < b->Name();
    });
    if (_scroller) {
        _scroller->ToggleCards(true);
        _scroller->ShouldRefresh = true;
    }
    SetShown(_loading.get(), false);
    SetShown(_filterButton.get(), true);
    SetShown(_maxButton ? &_maxButton->gameObject() : nullptr, true);
    SetShown(_searchInput ? &_searchInput->gameObject() : nullptr, true);
    // The stored filter is applied again, so the player's choice carries over from tab to tab. The
    // true makes the scroller start anew with the new cards.
    ApplyFilter(_cardFilter, true);
}

// Turns _cards into _preSearchedCards by filter and sort order. Refresh passes _cardFilter itself
// as the argument, so the tab's restrictions go into a copy and the unaltered choice is what gets
// stored.
void CardArchivePopup::ApplyFilter(const CardFilter& chosen, bool init) {
    CardFilter filter = chosen;
    // The combo tabs know no fusion levels and no Power cards; the stored filter keeps both for
    // the other tabs.
    if (IsAComboTab()) {
        filter.Fusions.clear();
        filter.Types.erase(std::remove(filter.Types.begin(), filter.Types.end(), ::CardType::Power), filter.Types.end());
    }
    CardList result;
    // A cleared filter skips both matching and sorting, so the list keeps the order from Refresh.
    if (chosen.IsCleared()) {
        result = _cards;
    } else {
        for (const CardPtr& card : _cards)
            if (card && filter.IsMatch(card.get(), 1, card->Rarity)) result.push_back(card);
        const bool max = _maxButton && _maxButton->isOn();
        // Cards are compared at the level the player is looking at. With the Max toggle on, a card
        // whose MaxLevel is 10 is ranked by its level 10 values, otherwise by those of level 1.
        const auto stats = [max](const CardPtr& card) { return card->getLevel(max ? card->MaxLevel() : 1); };
        // Sorts the result by a comparison that says whether a goes before b. It is stable, so two
        // cards with equal attack stay in rarity and name order.
        const auto by = [&result](auto key) {
            std::stable_sort(result.begin(), result.end(), [&key](const CardPtr& a, const CardPtr& b) { return key(a, b); });
        };
        switch (filter.SortOrder) {
            case TSortOrder::Alpha:
                by([](const CardPtr& a, const CardPtr& b) { return a->Name() < b->Name(); });
                break;
            case TSortOrder::Attack:
                by([&stats](const CardPtr& a, const CardPtr& b) { return stats(a).Attack > stats(b).Attack; });
                break;
            case TSortOrder::Defense:
                by([&stats](const CardPtr& a, const CardPtr& b) { return stats(a).Health() > stats(b).Health(); });
                break;
            // Equal power falls back to the name alone here, not to the rarity order that the
            // other sorts leave in place.
            case TSortOrder::Power:
                by([&stats](const CardPtr& a, const CardPtr& b) {
                    const int pa = stats(a).Power, pb = stats(b).Power;
                    return pa != pb ? pa > pb : a->Name() < b->Name();
                });
                break;
            // Newest release first; the same sort order turns on the scroller's New tags below.
            case TSortOrder::New:
                by([](const CardPtr& a, const CardPtr& b) { return a->ReleaseTime > b->ReleaseTime; });
                break;
            case TSortOrder::ComboMastery:
                // Cards without mastery (-1) go last.
                by([](const CardPtr& a, const CardPtr& b) { return MasteryOf(*a) > MasteryOf(*b); });
                break;
            default:
                break;
        }
        // Reversing turns ties around as well: an attack order of A 5, B 5, C 3 becomes C 3, B 5,
        // A 5.
        if (filter.ReverseOrder) std::reverse(result.begin(), result.end());
    }
    if (_scroller) _scroller->ShowNewTag = filter.SortOrder == TSortOrder::New;
    _cardFilter = chosen;
    // Taking Power out of the filter's types is not enough, because a cleared filter copies _cards
    // whole. The result is therefore purged as well.
    if (IsAComboTab())
        result.erase(std::remove_if(result.begin(), result.end(),
                                    [](const CardPtr& card) { return card->CardType() == ::CardType::Power; }),
                     result.end());
    // Kept apart from the searched list so that each keystroke can search it again without
    // filtering and sorting anew.
    _preSearchedCards = std::move(result);
    // The text already in the search field goes on applying after a change of filter or tab.
    FilterByName(_searchInput ? _searchInput->text() : std::string(), init);
}

// Keeps the cards whose name contains the text, regardless of case: "dra" finds both "Dragon" and
// "Hydra". It starts from _preSearchedCards each time, so deleting a letter brings cards back.
void CardArchivePopup::FilterByName(const std::string& input, bool init) {
    SetShown(_clearSearchButton.get(), !input.empty());
    if (input.empty()) {
        _filteredCards = _preSearchedCards;
    } else {
        const std::string wanted = Lower(input);
        _filteredCards.clear();
        for (const CardPtr& card : _preSearchedCards)
            if (Lower(card->Name()).find(wanted) != std::string::npos) _filteredCards.push_back(card);
    }
    if (!_scroller) return;
    // A new tab or list sets the scroller up from scratch; typing or a new filter only swaps its
    // cards.
    if (init) {
        // The event and recycled tabs pass no discovered list at all, which differs from the empty
        // list that a failed reply leaves. The toggle's state goes along so that a fresh set-up
        // keeps the chosen level.
        const bool discoveredTab = _currentTab == Tab::Card || IsAComboTab();
        _scroller->Init(_filteredCards, discoveredTab ? std::optional<std::vector<int>>(_discoveredCards) : std::nullopt,
                        true, true, false, false, 0, false, _maxButton && _maxButton->isOn());
    } else {
        _scroller->UpdateCards(_filteredCards, true);
    }
}

// Empties the field and then runs the search itself, so the list does not depend on the field
// reporting the change.
void CardArchivePopup::ClearNameFilter() {
    if (_searchInput) _searchInput->SetText("", false);
    Unfocus();
    FilterByName("", false);
}

// The popup gets the stored filter, which may hold choices that the combo tabs ignore. On those
// tabs it opens in the FuseCards view.
void CardArchivePopup::ShowFilter() {
    Unfocus();
    CardFilterPopup* popup = FilterPopup();
    if (!popup) return;
    popup->Init(_cardFilter, IsAComboTab() ? FilterViewType::FuseCards : FilterViewType::Archive);
    popup->Show();
}

// Loaded on first use and kept for later clicks. The result is null without a popup manager or
// when loading fails, so callers must test it. Both flags are set on each call, so the popup is
// kept on hiding and offers no upgrade whenever it is opened from here.
CardInfoPopup* CardArchivePopup::InfoPopup() {
    if (!_infoPopup)
        if (PopupManager* popups = Managers::Popup()) _infoPopup = popups->Load<CardInfoPopup>();
    if (_infoPopup) {
        _infoPopup->DontDestroyOnHide = true;
        _infoPopup->ShowUpgrade = false;
    }
    return _infoPopup.get();
}

// The action is set only when the popup is loaded, since the same instance is reused. It holds a
// handle because the filter popup is an object of its own, and it passes false so that the
// scroller swaps its cards without a new set-up.
CardFilterPopup* CardArchivePopup::FilterPopup() {
    if (!_filterPopup)
        if (PopupManager* popups = Managers::Popup()) {
            _filterPopup = popups->Load<CardFilterPopup>();
            if (_filterPopup) {
                _filterPopup->DontDestroyOnHide = true;
                engine::Handle<CardArchivePopup> self(this);
                _filterPopup->SetOnAction([self](const CardFilter& filter) {
                    if (self) self->ApplyFilter(filter, false);
                });
            }
        }
    return _filterPopup.get();
}

// The hide handler is appended to a list, so it must be added only on loading; adding it on each
// call would rebuild the tab once for each earlier opening.
RecoverRecycledCardPopup* CardArchivePopup::RecycledCardPopup() {
    if (!_recycledCardPopup)
        if (PopupManager* popups = Managers::Popup()) {
            _recycledCardPopup = popups->Load<RecoverRecycledCardPopup>();
            if (_recycledCardPopup) {
                _recycledCardPopup->DontDestroyOnHide = true;
                engine::Handle<CardArchivePopup> self(this);
                _recycledCardPopup->OnHideEvent.push_back([self](Popup& hidden) {
                    auto* buyback = dynamic_cast<RecoverRecycledCardPopup*>(&hidden);
                    // A recovered card no longer belongs in the recycled list, so the tab is
                    // filled again; a popup closed without a recovery leaves the list alone.
                    if (self && buyback && buyback->CardRecovered) self->OnTabChange(self->_currentTab);
                });
            }
        }
    return _recycledCardPopup.get();
}

// The clicked button may sit below the card or above it, so the view is sought first among the
// parents and then among the children.
void CardArchivePopup::OnCardClick(engine::Button& item) {
    Unfocus();
    CardView* view = item.gameObject().GetComponentInParent<CardView>();
    if (!view) view = item.gameObject().GetComponentInChildren<CardView>(true);
    if (!view) return;
    switch (_currentTab) {
        case Tab::Card:
        case Tab::Events:
            if (CardInfoPopup* details = InfoPopup()) {
                // A view without a record of its own gets one at level 1, so the details can open
                // for cards the player does not own.
                auto record = view->CardData() ? view->CardData()
                                               : std::make_shared<ServiceCardData>(view->CardID(), 1, 0, 0, false);
                details->Init(record, view, std::nullopt, std::nullopt, true);
                details->Show();
            }
            break;
        case Tab::Combos:
        case Tab::DeckCombos: {
            // The grid needs the catalogue card, so the click does nothing when the ID is unknown
            // or no combo popups are installed. The last argument tells the deck's combos from
            // those of all cards.
            const CardManager* cards = Managers::Card();
            const auto card = cards ? cards->GetCardByID(view->CardID()) : nullptr;
            if (IComboPopups* combos = IComboPopups::Current(); combos && card)
                combos->ShowComboGrid(*card, _maxButton && _maxButton->isOn(), _discoveredCards,
                                      _currentTab == Tab::DeckCombos);
            break;
        }
        case Tab::Buyback:
            // Recovering needs the recycled entry. If the view's record lacks it, the listed clone
            // with the same ID, made by OnTabChange, supplies it.
            if (RecoverRecycledCardPopup* buyback = RecycledCardPopup()) {
                auto record = view->CardData() ? view->CardData() : nullptr;
                if (!record || !record->recycleCardData) {
                    // The list draws catalogue cards: the record takes the entry the listed card carries.
                    for (const CardPtr& listed : _filteredCards)
                        if (listed && listed->ID == view->CardID() && listed->RecycledCard) {
                            // A new record is made instead of writing the entry into the one the
                            // view holds, which may be null here.
                            auto made = std::make_shared<ServiceCardData>(listed->ID, listed->RecycledCard->Level);
                            made->recycleCardData = listed->RecycledCard;
                            record = made;
                            break;
                        }
                }
                // Reached with null when neither the view nor the list had a record; no popup is
                // opened then.
                if (!record) return;
                buyback->Init(record).Show();
            }
            break;
    }
}

// Registers the builder under kTemplate, and a second call returns at once. The click handlers
// refer to the popup directly, which holds because the buttons are children of the object that
// carries it.
void CardArchivePopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        using engine::GameObject;
        auto& popup = root.AddComponent<CardArchivePopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({13.0f, 8.6f});
        const auto place = [](GameObject& object, engine::Vector3 at) -> GameObject& {
            object.transform().SetLocalPosition(at);
            return object;
        };
        // Picture, collider and button all take the same size, so the visible area is the one that
        // reacts.
        const auto button = [&popup, &place](GameObject& parent, const char* name, engine::Vector3 at,
                                             const std::string& text, std::function<void()> click,
                                             float width = 1.7f) -> engine::Button& {
            engine::Button& made = dialogparts::Button(parent, name, at, popup, std::move(click));
            made.SetSize({width, 0.5f});
            engine::Sliced(made.gameObject().AddComponent<engine::SpriteView>("btn_blue"))
                .SetSize({width, 0.5f});
            made.gameObject().AddComponent<engine::BoxCollider>().SetSize({width, 0.5f, 1});
            engine::Label& caption = dialogparts::Text(made.gameObject(), "Label", text);
            place(caption.gameObject(), {0, 0, -0.1f});
            // A caption wider than its button ("Deck Combos") is set smaller until it fits.
            constexpr float kPadding = 0.2f;
            // Scales the font by the room there is over the room needed. On a button 1.7 wide, 1.5
            // remains after padding, so a caption 2.0 wide at size 4 is set to 4 * 1.5 / 2.0 = 3.
            if (const float wide = caption.preferredWidth(); wide > width - kPadding)
                caption.SetFontSize(caption.fontSize() * (width - kPadding) / wide);
            return made;
        };
        // The order must follow the values of Tab: the index is cast to a Tab here, and Init,
        // OnShow and SelectTabButtons find their buttons by it.
        const char* tabNames[5] = {"CardTab", "CombosTab", "DeckCombosTab", "EventsTab", "BuybackTab"};
        const char* tabTexts[5] = {"Cards", "Combos", "Deck Combos", "Events", "Recycled"};
        for (int i = 0; i < 5; ++i) {
            const Tab tab = static_cast<Tab>(i);
            // Tabs stand 1.8 apart and are 1.7 wide, which leaves a gap of 0.1; the fifth is
            // centred at -5.2 + 7.2 = 2.0.
            popup._tabs.push_back(&button(root, tabNames[i], {-5.2f + 1.8f * static_cast<float>(i), 3.8f, -0.1f},
                                          LocalizationUtil::LocalizeUI(tabTexts[i]),
                                          [&popup, tab] { popup.OnTabChange(tab); }));
        }
        popup._text = &dialogparts::Text(root, "Text");
        place(popup._text->gameObject(), {-3.5f, 3.1f, -0.1f});
        GameObject& loading = place(dialogparts::Text(root, "Loading", LocalizationUtil::LocalizeUI("Loading...")).gameObject(),
                                    {0, 0, -0.1f});
        popup._loading = &loading;
        popup._filterButton = &button(root, "FilterButton", {1.6f, 3.1f, -0.1f}, LocalizationUtil::LocalizeUI("Filter"),
                                      [&popup] { popup.ShowFilter(); }, 1.2f)
                                   .gameObject();
        GameObject& search = place(GameObject::Create("SearchInput", &root), {3.6f, 3.1f, -0.1f});
        engine::Sliced(search.AddComponent<engine::SpriteView>("btn_blue")).SetSize({2.4f, 0.5f});
        popup._searchInput = &search.AddComponent<engine::TextInput>();
        popup._searchInput->SetSize({2.4f, 0.5f});
        popup._searchInput->SetPlaceholder(LocalizationUtil::LocalizeUI("Search"));
        popup._clearSearchButton =
            &button(root, "ClearSearchButton", {5.1f, 3.1f, -0.1f}, "X", [&popup] { popup.ClearNameFilter(); }, 0.5f)
                 .gameObject();
        GameObject& maxToggle = place(GameObject::Create("MaxButton", &root), {5.6f, 3.8f, -0.1f});
        engine::Sliced(maxToggle.AddComponent<engine::SpriteView>("button_green")).SetSize({1.0f, 0.5f});
        maxToggle.AddComponent<engine::BoxCollider>().SetSize({1.0f, 0.5f, 1});
        popup._maxButton = &maxToggle.AddComponent<engine::Toggle>();
        popup._maxButton->SetSize({1.0f, 0.5f});
        place(dialogparts::Text(maxToggle, "Label", LocalizationUtil::LocalizeUI("Max")).gameObject(), {0, 0, -0.1f});

        // This button takes the same place as the heading text. OnTabChange shows one and hides
        // the other, so they must not be visible together.
        popup._eventButton =
            &button(root, "EventButton", {-3.5f, 3.1f, -0.1f}, LocalizationUtil::LocalizeUI("Event Type"),
                    [&popup] {
                        if (popup._eventsContainer)
                            popup._eventsContainer->SetActive(!popup._eventsContainer->activeSelf());
                    })
                 .gameObject();
        popup._eventButton->SetActive(false);
        // The menu lies at z -0.5, before the grid and the other controls, because it opens over
        // them.
        GameObject& container = place(GameObject::Create("EventsContainer", &root), {-3.5f, 1.8f, -0.5f});
        popup._eventsContainer = &container;
        // The order must follow the values of EventCategory, as the index is cast to one below.
        const char* categories[3] = {"Challenges", "Clash Melee", "Global Effects"};
        for (int i = 0; i < 3; ++i) {
            const EventCategory category = static_cast<EventCategory>(i);
            popup._events.push_back(&button(container, categories[i], {0, 0.6f - 0.6f * static_cast<float>(i), 0},
                                            LocalizationUtil::LocalizeUI(categories[i]),
                                            [&popup, category] { popup.OnEventChange(category); }, 2.4f));
        }
        // The first button is the Challenges one, which OnShow hides when the configuration turns
        // it off.
        popup._challengesEventOption = &popup._events[0]->gameObject();
        // Continues the column of categories: they stand at 0.6, 0 and -0.6, and this one at -1.2.
        popup._eventButtonOff =
            &button(container, "EventButtonOff", {0, -1.2f, 0}, "X", [&popup] {
                 if (popup._eventsContainer) popup._eventsContainer->SetActive(false);
             }, 0.5f).gameObject();
        popup._noAffectedCardsForEvent =
            &place(dialogparts::Text(root, "NoAffectedCards", LocalizationUtil::LocalizeUI("No cards are affected by these events."))
                       .gameObject(),
                   {0, -0.3f, -0.1f});
        popup._noAffectedCardsForEvent->SetActive(false);

        // If the grid's template cannot be instantiated, the popup is left without a scroller,
        // which is why the other methods test for it.
        if (GameObject* grid = engine::Templates::Instantiate(RecycleCardScroller::kTemplate, &root)) {
            grid->SetName("Scroller");
            grid->transform().SetLocalPosition({0, -0.6f, -0.1f});
            // The grid lays out in pixels; its cards are drawn in scene units.
            constexpr float kGridScale = 0.011f;
            // The cards would shrink with the grid, so each is scaled up by 0.5 / 0.011, about
            // 45.5, which brings it back to 0.5 in the scene. Both cards of each column need this.
            constexpr float kCardScale = 0.5f;
            grid->transform().SetLocalScale({kGridScale, kGridScale, 1});
            popup._scroller = grid->GetComponent<RecycleCardScroller>();
            if (popup._scroller)
                for (const auto& column : popup._scroller->_cardsColumns)
                    for (CardView* card : {column->TopCard.get(), column->BottomCard.get()})
                        if (card) card->transform().SetLocalScale({kCardScale / kGridScale, kCardScale / kGridScale, 1});
        }
        button(root, "CloseButton", {6.0f, 4.4f, -0.1f}, "X", [&popup] { popup.Hide(); }, 0.5f);
    });
}
