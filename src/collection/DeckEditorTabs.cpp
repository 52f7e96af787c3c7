// The deck editor's lower tabs: the collection, the mythics (crafted or not, with their fragments)
// and the foil-able cards, one filter over the three, the archive buttons, and the card events
// that keep every list current while other popups change cards under the editor.
#include <algorithm>
#include <memory>

#include "cardviews/CardFilterPopup.h"
#include "cardviews/CardInfoPopup.h"
#include "collection/CardArchivePopup.h"
#include "collection/DeckEditorPopup.h"
#include "collection/DeckEditorShared.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "records/ServiceCardData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "ui/DialogParts.h"
#include "ui/NewFoilsNotification.h"
#include "ui/NewFragmentsNotification.h"

using namespace deckeditor;

namespace {

// Decides which definitions get a row in the mythics list, and is the rarity their upgrade cost is
// looked up with.
constexpr int kMythicRarity = 5;

// Matches the index of one owned copy, not the card's id, so a second copy of the same card
// outside the deck does not count. Without a deck manager the answer is false, and the card events
// then go to the collection strip.
bool InCurrentDeck(UnitIndex unit) {
    const DeckManager* decks = Managers::Deck();
    if (!decks) return false;
    for (const InventoryCard& card : decks->GetCardsInDeck(decks->CurrentDeckID()))
        if (card.UnitIndex == unit) return true;
    return false;
}

}  // namespace

// Keeps the strips in step with single card changes, so that most events touch one row instead of
// rebuilding a list. The strips must already be assigned when this runs, because the loop at the
// end hooks only those that exist. The listeners look their strip up again each time and tolerate
// a null one.
void DeckEditorPopup::ListenToCardEvents() {
    const engine::LifetimeWatch watch = Watch();
    using Card = ServiceCardData;
    Messenger::AddListener<Card>("REMOVE_CARD_FROM_INVENTORY", watch, [this](Card card) {
        // The deck manager's current list decides which strip loses the row, as it stands when the
        // message arrives.
        CardScrollerViewNew* strip = InCurrentDeck(card.UnitIndex) ? DeckScroller.get() : LibraryScroller.get();
        if (strip) strip->Remove(card.UnitIndex);
        UpdateStorageCount();
        OnDeckUpdate();
    });
    Messenger::AddListener<Card>("ADD_CARD_TO_INVENTORY", watch, [this](Card card) {
        if (InCurrentDeck(card.UnitIndex)) {
            // An automatic deck is not patched row by row: both strips are set up again through
            // InitializeScrollers. In any other deck the new row is added and the strip sorted
            // again, since the addition alone does not place it by rarity.
            if (CurrentDeckIsAuto()) {
                InitializeScrollers(false);
            } else if (DeckScroller) {
                DeckScroller->Add(std::make_shared<Card>(card), true);
                DeckScroller->SortBy(CardScrollerViewNew::SortOrder::Rarity);
            }
        } else if (LibraryScroller) {
            LibraryScroller->Add(std::make_shared<Card>(card), true);
            SortLibrary();
        }
        UpdateStorageCount();
        OnDeckUpdate();
    });
    Messenger::AddListener<Card>("UPDATE_CARD_IN_INVENTORY", watch, [this](Card card) {
        const auto record = std::make_shared<Card>(card);
        // The condition groups as (not in the deck, or _afterRecycle) before the choice is made.
        // While _afterRecycle is set, the update therefore goes to the collection strip even for a
        // card the deck still lists.
        CardScrollerViewNew* strip =
            !InCurrentDeck(card.UnitIndex) || _afterRecycle ? LibraryScroller.get() : DeckScroller.get();
        if (strip) strip->UpdateCardData(record);
        const CardManager* cards = Managers::Card();
        const auto definition = cards ? cards->GetCardByID(card.CardID) : nullptr;
        // A crafted mythic also has a row on the mythics tab, whose fragment count and upgrade
        // flag are worked out in UpdateMythicsScroller, so that list is rebuilt rather than handed
        // this record.
        if (definition && definition->Rarity == kMythicRarity && !card.IsUncrafted) UpdateMythicsScroller(false);
    });
    Messenger::AddListener<Card>("REMOVE_CARD_FROM_MYTHICS_INVENTORY", watch, [this](Card card) {
        if (MythicsScroller) MythicsScroller->Remove(card);
    });
    Messenger::AddListener<Card>("ADD_CARD_TO_MYTHICS_INVENTORY", watch, [this](Card card) {
        if (!MythicsScroller) return;
        MythicsScroller->Add(std::make_shared<Card>(card), true);
        MythicsScroller->SortBy(CardScrollerViewNew::SortOrder::FragmentCount);
    });
    // The same owned copy can show in two places, so the record goes both to the deck or
    // collection strip and to the mythics strip.
    Messenger::AddListener<Card>("UPDATE_CARD_IN_MYTHICS_INVENTORY", watch, [this](Card card) {
        const auto record = std::make_shared<Card>(card);
        CardScrollerViewNew* strip = InCurrentDeck(card.UnitIndex) ? DeckScroller.get() : LibraryScroller.get();
        if (strip) strip->UpdateCardData(record);
        if (MythicsScroller) MythicsScroller->UpdateCardData(record);
    });
    // Adds a row only if the deck manager holds more copies of this card and foil than the strip
    // shows. Copies are counted instead of looked up because several equal ones are legitimate:
    // with 2 held and 1 listed a row is added, while with 2 held and 2 listed the message changes
    // nothing, so a repeated message or an earlier rebuild does not produce a duplicate.
    Messenger::AddListener<Card>("ADD_CARD_TO_FOILS_INVENTORY", watch, [this](Card card) {
        const DeckManager* decks = Managers::Deck();
        if (!decks || !_foilsScroller) return;
        const auto same = [&card](int cardID, int foilID) { return cardID == card.CardID && foilID == card.FoilID; };
        const auto& foils = decks->FoilAvailableInventory();
        const auto held = std::count_if(foils.begin(), foils.end(),
                                        [&same](const InventoryCard& c) { return same(c.UnitId, c.FoilID); });
        // The strip hands out a copy: taken once, so both ends of the count walk the same list.
        const auto shown = _foilsScroller->GetAllCardsData();
        const auto listed = std::count_if(shown.begin(), shown.end(),
                                          [&same](const auto& r) { return r && same(r->CardID, r->FoilID); });
        if (held <= listed) return;
        _foilsScroller->Add(std::make_shared<Card>(card), true);
        _foilsScroller->SortBy(CardScrollerViewNew::SortOrder::Foilable);
    });
    Messenger::AddListener<Card>("REMOVE_CARD_FROM_FOILS_INVENTORY", watch, [this](Card card) {
        if (_foilsScroller) _foilsScroller->Remove(card);
    });
    Messenger::AddListener<bool>("FOIL_INVENTORY_UPDATED", watch, [this](bool reset) { UpdateFoilsScroller(reset); });
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", watch, [this] {
        // A popup over the editor (an upgrade, a crafting) owns the cards it shows until it closes.
        const PopupManager* popups = Managers::Popup();
        if (popups && popups->openPopupCount() > 0) return;
        UpdateMythicsScroller(false);
    });
    // Hooked as each strip loads its details, so that nothing is loaded before a tap asks for it.
    engine::Handle<DeckEditorPopup> self(this);
    for (CardScrollerViewNew* strip : {LibraryScroller.get(), DeckScroller.get(), MythicsScroller.get()})
        if (strip && !strip->OnInfoPopupLoaded)
            strip->OnInfoPopupLoaded = [self](CardInfoPopup& details) {
                if (self) self->HookDetailPopup(details);
            };
}

// Adds one handler to the popup on each call, so it should run once per loaded popup. Whenever the
// details are shown, their touch input is switched off and comes back only through SaveDeck's
// callback; a path through SaveDeck that skipped the callback would leave the popup unresponsive.
// Both editor and popup are reached through handles, since either may be destroyed in between.
void DeckEditorPopup::HookDetailPopup(CardInfoPopup& details) {
    engine::Handle<DeckEditorPopup> self(this);
    // An upgrade started from the details always acts on a saved deck.
    details.OnAfterShowEvent.push_back([self](Popup& shown) {
        if (!self) return;
        shown.IsTouchEnabled(false);
        engine::Handle<Popup> popup(&shown);
        self->SaveDeck(true, false, [popup] {
            if (popup) popup->IsTouchEnabled(true);
        });
    });
}

// Rebuilds the mythics list from the card definitions rather than from the inventory, which is how
// cards the player does not own yet get a row. Each attainable mythic yields exactly one record,
// either a copy of the owned card or a placeholder. Does nothing without the card manager, the
// deck manager or the strip; a missing item manager merely counts as zero fragments.
void DeckEditorPopup::UpdateMythicsScroller(bool reset) {
    const CardManager* cards = Managers::Card();
    const DeckManager* decks = Managers::Deck();
    const ItemManager* items = Managers::Items();
    if (!cards || !decks || !MythicsScroller) return;
    CardScrollerViewNew::CardList list;
    for (const auto& definition : cards->GetAttainableCards()) {
        if (!definition || definition->Rarity != kMythicRarity) continue;
        const int id = definition->ID;
        std::shared_ptr<ServiceCardData> record;
        // The first non-foil copy stands for the card. Foil copies are passed over and further
        // plain ones are ignored, which keeps the list at one row per definition.
        for (const InventoryCard& owned : decks->GetCardsInInventory())
            if (owned.UnitId == id && !owned.IsFoil) {
                record = std::make_shared<ServiceCardData>(owned);
                break;
            }
        const bool uncrafted = !record;
        if (uncrafted) {
            // There is no owned copy to take a unique id from, so the placeholder uses the
            // definition's id for it.
            record = std::make_shared<ServiceCardData>(id, 1);
            record->CardUID = id;
        }
        record->IsUncrafted = uncrafted;
        // Fragments are inventory items filed under the same id as the card they belong to.
        record->Fragments = items ? items->GetNumItem(id) : 0;
        // Crafting is priced as the step from level 0 to 1, whatever level the placeholder
        // carries. An owned card at level 3 with a maximum of 5 is priced from 3 to 4; at level 5
        // the target is capped, min(6, 5) = 5, so no cost is asked for a level beyond the maximum.
        const int current = uncrafted ? 0 : record->Level;
        const int target = uncrafted ? 1 : std::min(record->Level + 1, cards->GetMaxLevel(id));
        record->IsReadyToUpgrade = record->Fragments >= cards->GetCardUpgradeCost(kMythicRarity, current, target);
        if (const auto fragment = items ? items->GetItem(id) : nullptr) record->WhereToFind = fragment->WhereToFind;
        list.push_back(record);
    }
    // Taken before the list is moved into the strip, after which its size can no longer be relied
    // on. It covers crafted and un-crafted rows alike.
    const int count = static_cast<int>(list.size());
    MythicsScroller->Init(std::move(list), reset);
    MythicsScroller->SortBy(CardScrollerViewNew::SortOrder::FragmentCount);
    if (MythicCardCountText) MythicCardCountText->SetText(std::to_string(count));
}

// Lists every entry the deck manager reports as able to take a foil, one row per entry, so equal
// copies stay separate. The ADD_CARD_TO_FOILS_INVENTORY listener relies on this when it compares
// counts.
void DeckEditorPopup::UpdateFoilsScroller(bool reset) {
    const DeckManager* decks = Managers::Deck();
    if (!decks || !_foilsScroller) return;
    CardScrollerViewNew::CardList list;
    for (const InventoryCard& card : decks->FoilAvailableInventory())
        list.push_back(std::make_shared<ServiceCardData>(card));
    const int count = static_cast<int>(list.size());
    _foilsScroller->Init(std::move(list), reset);
    _foilsScroller->SortBy(CardScrollerViewNew::SortOrder::Foilable);
    if (_foilCardCountText) _foilCardCountText->SetText(std::to_string(count));
}

// Entry point of the tab buttons; a value that is neither the foils nor the mythics tab falls back
// to the collection. The Show methods set _lowerTab themselves as well, so they can also be called
// directly.
void DeckEditorPopup::OnLowerTabChange(int tab) {
    _lowerTab = tab;
    if (tab == FOILS_TAB) {
        // The deck is saved before the foils list is read. The empty callback means the tab does
        // not wait for a result.
        SaveDeck(true, false, {});
        ShowFoilsTab();
    } else if (tab == MYTHICS_TAB) {
        ShowMythicsTab();
        PrepareMythicsTabTutorial();
    } else {
        ShowInventoryTab();
    }
}

// Both badges get their refresh back here, whichever tab was open before, whereas ShowMythicsTab
// and ShowFoilsTab each switch off just their own.
void DeckEditorPopup::ShowInventoryTab() {
    _lowerTab = INVENTORY_TAB;
    if (FragmentsNotification) FragmentsNotification->SetRefreshEnabled(true);
    if (_foilsNotification) _foilsNotification->SetRefreshEnabled(true);
    for (auto& part : InventoryTabContents)
        if (part) part->SetActive(true);
    if (MythicsTabContents) MythicsTabContents->SetActive(false);
    if (_foilsTabContents) _foilsTabContents->SetActive(false);
}

void DeckEditorPopup::ShowMythicsTab() {
    _lowerTab = MYTHICS_TAB;
    // The badge points at what this tab is about to show, so it is cleared and kept from
    // refreshing while the list itself is in view.
    if (FragmentsNotification) {
        FragmentsNotification->HideNotification();
        FragmentsNotification->SetRefreshEnabled(false);
    }
    for (auto& part : InventoryTabContents)
        if (part) part->SetActive(false);
    if (MythicsTabContents) MythicsTabContents->SetActive(true);
    if (_foilsTabContents) _foilsTabContents->SetActive(false);
    // Rebuilding on each visit also catches up on item changes that the ITEM_INVENTORY_UPDATED
    // listener passed over while a popup was open.
    UpdateMythicsScroller(false);
}

void DeckEditorPopup::ShowFoilsTab() {
    _lowerTab = FOILS_TAB;
    const DeckManager* decks = Managers::Deck();
    // A missing deck manager is treated like an empty foil list, so the message explains the blank
    // tab in both cases.
    if (_foilTabEmptyMessage) _foilTabEmptyMessage->SetActive(!decks || decks->FoilAvailableInventory().empty());
    if (_foilsNotification) {
        _foilsNotification->HideNotification();
        _foilsNotification->SetRefreshEnabled(false);
    }
    for (auto& part : InventoryTabContents)
        if (part) part->SetActive(false);
    if (MythicsTabContents) MythicsTabContents->SetActive(false);
    if (_foilsTabContents) _foilsTabContents->SetActive(true);
    UpdateFoilsScroller(false);
}

// Answers a drop from the mythics strip with a message at most: every path returns false and no
// card is moved here. The open upper tab picks the target, the recycle bin or the deck, and a drop
// anywhere else ends silently.
bool DeckEditorPopup::OnMythicsDragEnd(CardScrollerViewNew&, int, CardView& card) {
    CardScrollerViewNew* destination = _upperTab == RECYCLE_TAB ? RecycleScroller.get() : DeckScroller.get();
    if (!destination || !IsOver(*destination, card.transform().position())) return false;
    // The text names un-crafted cards whatever the card: a crafted one moves from the collection.
    const std::string first =
        _upperTab == RECYCLE_TAB
            ? LocalizationUtil::LocalizeMessage("Can't recycle un-crafted card.", "Recycle Uncrafted Mythic Message")
            : LocalizationUtil::LocalizeMessage("Can't add un-crafted card to your deck.",
                                                "Add Uncrafted Mythic to Deck Message");
    Message(first + " " +
            LocalizationUtil::LocalizeMessage("Collect more fragments to craft this Mythic card.",
                                              "Collect More Fragments Message"));
    return false;
}

// The popup is loaded once and kept when hidden, so its action is registered a single time and
// later calls only initialize and show it again. If it cannot be loaded, nothing happens.
void DeckEditorPopup::ShowCardFilterPopup() {
    PopupManager* popups = Managers::Popup();
    if (!_filterPopup && popups) {
        _filterPopup = popups->Load<CardFilterPopup>();
        if (_filterPopup) {
            _filterPopup->DontDestroyOnHide = true;
            engine::Handle<DeckEditorPopup> self(this);
            _filterPopup->SetOnAction([self](const CardFilter& chosen) {
                if (!self) return;
                // One filter for the three collection lists; the deck and the bin are never filtered.
                const auto shared = std::make_shared<CardFilter>(chosen);
                // The strips share one filter object instead of receiving a copy each, so a change
                // made to it in place would reach all three.
                for (CardScrollerViewNew* strip :
                     {self->LibraryScroller.get(), self->MythicsScroller.get(), self->_foilsScroller.get()})
                    if (strip) strip->CardFilter(shared);
            });
        }
    }
    if (!_filterPopup) return;
    std::optional<CardFilter> current;
    // The collection strip's filter speaks for all three, because they are always set together
    // above. With no filter there, the popup is initialized with an empty optional.
    if (LibraryScroller && LibraryScroller->CardFilter()) current = *LibraryScroller->CardFilter();
    _filterPopup->Init(current, FilterViewType::Inventory);
    _filterPopup->Show();
}

// Card archive, combos and buyback are tabs of one popup, loaded on first use and reused
// afterwards. Init runs on each call, before Show, so the requested tab replaces the one left from
// last time.
void DeckEditorPopup::ShowArchiveOn(int tab) {
    PopupManager* popups = Managers::Popup();
    if (!_cardArchivePopup && popups) _cardArchivePopup = popups->Load<CardArchivePopup>();
    if (!_cardArchivePopup) return;
    _cardArchivePopup->DontDestroyOnHide = true;
    _cardArchivePopup->Init(static_cast<CardArchivePopup::Tab>(tab));
    _cardArchivePopup->Show();
}

void DeckEditorPopup::ShowCardArchive() { ShowArchiveOn(static_cast<int>(CardArchivePopup::Tab::Card)); }

void DeckEditorPopup::ShowDeckComboArchive() { ShowArchiveOn(static_cast<int>(CardArchivePopup::Tab::DeckCombos)); }

void DeckEditorPopup::ShowBuyBack() { ShowArchiveOn(static_cast<int>(CardArchivePopup::Tab::Buyback)); }

// Creates the tab bar, the badges, the filter and archive buttons and the two extra tab pages, and
// stores them in the editor's fields. The collection's own parts must already hang under library,
// and the steps depend on their order here.
void DeckEditorPopup::BuildLowerTabs(DeckEditorPopup& editor, engine::GameObject& root, engine::GameObject& library) {
    using engine::GameObject;
    // Has to come before anything is added to library: these children are hidden on the other
    // tabs, so tab buttons created earlier would vanish with them and leave no way back.
    for (GameObject* child : library.Children()) editor.InventoryTabContents.push_back(child);
    const auto label = [](GameObject& parent, const char* name, engine::Vector3 at, const std::string& text) {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetLocalPosition(at);
        return &object.AddComponent<engine::Label>(text);
    };
    // Art, collider and button share one size, 1.5 by 0.5, so the area that reacts matches what is
    // drawn; change them together.
    const auto button = [&editor, &label](GameObject& parent, const char* name, engine::Vector3 at,
                                          const std::string& text, std::function<void()> click) -> GameObject& {
        engine::Button& made = dialogparts::Button(parent, name, at, editor, std::move(click));
        made.SetSize({1.5f, 0.5f});
        engine::Sliced(made.gameObject().AddComponent<engine::SpriteView>("btn_blue")).SetSize({1.5f, 0.5f});
        made.gameObject().AddComponent<engine::BoxCollider>().SetSize({1.5f, 0.5f, 1});
        label(made.gameObject(), "Label", {0, 0, -0.1f}, LocalizationUtil::LocalizeUI(text));
        return made.gameObject();
    };
    const char* names[3] = {"InventoryTab", "MythicsTab", "FoilsTab"};
    const char* titles[3] = {"Cards", "Mythics", "Foils"};
    // The loop index is both the position in LowerTabs and the value given to OnLowerTabChange, so
    // the order of names and titles must agree with the tab constants. The buttons land at x =
    // -1.7, -0.1 and 1.5, a step of 1.6 that leaves a gap of 0.1 between them.
    for (int tab = 0; tab < 3; ++tab)
        editor.LowerTabs.push_back(&button(library, names[tab], {-1.7f + 1.6f * static_cast<float>(tab), 1.8f, 0},
                                           titles[tab], [&editor, tab] { editor.OnLowerTabChange(tab); }));
    const auto badge = [](GameObject& tab) -> GameObject& {
        GameObject& dot = GameObject::Create("Badge", &tab);
        // Near the button's upper right corner, which lies at (0.75, 0.25) from its centre, and at
        // a depth different from the label's -0.1.
        dot.transform().SetLocalPosition({0.65f, 0.22f, -0.2f});
        dot.AddComponent<engine::SpriteView>("notification_dot").SetSize({0.3f, 0.3f});
        return dot;
    };
    // Indexes LowerTabs, so the loop above must have filled it.
    editor.FragmentsNotification = &badge(*editor.LowerTabs[MYTHICS_TAB]).AddComponent<NewFragmentsNotification>();
    editor._foilsNotification = &badge(*editor.LowerTabs[FOILS_TAB]).AddComponent<NewFoilsNotification>();
    // Also a child of library, but created after the children were collected, so it stays visible
    // on all three tabs, as the shared filter requires.
    editor.FilterButton = &button(library, "FilterButton", {3.2f, 1.8f, 0}, "Filter", [&editor] {
        editor.ShowCardFilterPopup();
    });
    editor.CardArchiveButton = &button(root, "CardArchiveButton", {2.4f, 4.6f, 0}, "Archive", [&editor] {
        editor.ShowCardArchive();
    });
    editor.DeckComboArchiveButton = &button(root, "DeckComboArchiveButton", {4.0f, 4.6f, 0}, "Combos", [&editor] {
        editor.ShowDeckComboArchive();
    });

    // Makes an extra tab page with its title and a count label, returned through the reference
    // argument. The page starts inactive so that the collection is what shows first, and the count
    // reads 0 until the matching Update method fills it.
    const auto contents = [&library, &label](const char* name, const char* title,
                                             engine::Handle<engine::Label>& count) -> GameObject& {
        GameObject& made = GameObject::Create(name, &library);
        label(made, "Title", {-5.3f, 1.8f, 0}, LocalizationUtil::LocalizeUI(title));
        count = label(made, "Count", {-3.4f, 1.8f, 0}, "0");
        made.SetActive(false);
        return made;
    };
    // Gives both extra strips the same place and size; what sets them apart is switched on or off
    // by the lines that call this.
    const auto strip = [](GameObject& parent) -> CardScrollerViewNew& {
        GameObject& object = GameObject::Create("Scroller", &parent);
        object.transform().SetLocalPosition({0, -0.2f, 0});
        auto& made = object.AddComponent<CardScrollerViewNew>();
        made.Size = {12, 3.4f};
        return made;
    };
    GameObject& mythics = contents("MythicsTabContents", "Mythics", editor.MythicCardCountText);
    editor.MythicsTabContents = &mythics;
    editor.MythicsScroller = &strip(mythics);
    editor.MythicsScroller->gameObject().SetName("MythicsScroller");
    editor.MythicsScroller->ShowFragments = true;
    editor.MythicsScroller->ShowUpgrade = true;
    GameObject& foils = contents("FoilsTabContents", "Foils", editor._foilCardCountText);
    editor._foilsTabContents = &foils;
    editor._foilsScroller = &strip(foils);
    editor._foilsScroller->gameObject().SetName("FoilsScroller");
    // Foil rows are not draggable, so this strip needs no counterpart to OnMythicsDragEnd.
    editor._foilsScroller->EnableDragging = false;
    editor._foilsScroller->ShowUpgrade = true;
    // As a child of the foils page it is hidden along with it; ShowFoilsTab decides whether it
    // appears while the page is open. It sits at the strip's position with a slightly different
    // depth.
    GameObject& empty = GameObject::Create("FoilTabEmptyMessage", &foils);
    empty.transform().SetLocalPosition({0, -0.2f, -0.1f});
    empty.AddComponent<engine::Label>(LocalizationUtil::LocalizeUI("You have no cards that can take a foil."));
    editor._foilTabEmptyMessage = &empty;
}
