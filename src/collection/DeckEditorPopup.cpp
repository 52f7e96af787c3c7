/*
 * Runs the deck editor: builds its panels, keeps the deck and library strips in step with the deck
 * manager, and saves the deck. A card move changes the deck manager first, then flies a shared
 * card view across, and the card joins the target strip on arrival. Accepted edits set
 * _hasUnsavedDeckChanges, which SaveDeck and OnGoBack read to decide whether anything needs
 * sending. Build creates the objects and Start wires their callbacks, so the handles have to be
 * filled before Start runs. Closing goes through GoBack, which can refuse or ask the player first.
 */
#include "collection/DeckEditorPopup.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "collection/DeckEditorShared.h"
#include "collection/DeckSelectPopup.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/UiButton.h"
#include "engine/SlicedArt.h"
#include "responses/CardResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/PlayerManager.h"
#include "ui/ConfirmPopup.h"
#include "ui/DialogParts.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

using Quobbly::Utils::LocalizationUtil;
using namespace deckeditor;

namespace {

constexpr const char* kAutoDeckText = "Turn Auto Deck off to modify your deck.";
constexpr const char* kAutoDeckKey = "Auto Deck Warning Message";
constexpr const char* kMaxDeckText = "Your deck can only have up to {0} cards.";
constexpr const char* kIncompleteText =
    "You are <color=#FFED00>{x}</color> cards short of a complete deck! \n Do you still want to save this deck?";
constexpr const char* kCombosText =
    "This deck has {x} combos left to research. Research combos to juice up your deck!";

// The number goes in after localization, so a translated text has to keep the {0} token to show
// the limit.
void MaxDeckMessage(int max) {
    Message(ReplaceToken(LocalizationUtil::LocalizeMessage(kMaxDeckText, "Max Deck Size Message"), "{0}",
                    std::to_string(max)));
}

}  // namespace

// One hook shared by all editors, returned by reference so that outside code can assign it. It
// stays empty until then, which is why ShowLeaderSelectPopup tests it before calling.
std::function<void(Popup&)>& DeckEditorPopup::PrepareLeaderPopup() {
    static std::function<void(Popup&)> prepare;
    return prepare;
}

bool DeckEditorPopup::AllTutorialsCompleted() {
    for (int id : {UPGRADE_TUTORIAL_1_ID, UPGRADE_TUTORIAL_2_ID, RECYCLE_TUTORIAL_ID, FUSION_TUTORIAL_ID,
                   MYTHICS_TAB_TUTORIAL_ID, MYTHICS_TUTORIAL_ID})
        if (!TutorialComplete(id)) return false;
    return true;
}

void DeckEditorPopup::Awake() {
    // The upgrade tutorial's second part is owed to a player who finished its first part elsewhere.
    if (TutorialComplete(UPGRADE_TUTORIAL_1_ID) && !TutorialComplete(UPGRADE_TUTORIAL_2_ID))
        if (IHomeTutorial* tutorials = IHomeTutorial::Current())
            tutorials->AutoCompleteTutorial(UPGRADE_TUTORIAL_2_ID);
}

// Wires the editor once its objects exist. Listeners and callbacks go in first, then the strips
// and header are filled, and the change flags are cleared last so that the setup itself does not
// count as an edit.
void DeckEditorPopup::Start() {
    ScreenManager* screens = Managers::Screen();
    const bool onDeckScreen = screens && screens->CurrentScreen() == TScreen::EditDeck;
    // A new player's first deck editing happens on the deck screen.
    if (!TutorialComplete(UPGRADE_TUTORIAL_1_ID) && !onDeckScreen) {
        // Leaving here skips everything below: no listeners, no popups loaded and _setUp not set,
        // so this instance stays inert while the deck screen takes over.
        if (screens) screens->NavigateTo(TScreen::EditDeck);
        return;
    }
    // The messenger lambdas capture a plain this and rely on the watch to end with the editor. The
    // popup and strip callbacks further down test a handle instead.
    const engine::LifetimeWatch watch = Watch();
    Messenger::AddListener<>("PLAYER_DATA_UPDATED", watch, [this] { updateLeaderCard(); });
    // Switching the active deck changes every part of the view, so the strips are rebuilt and
    // reset. DECK_UPDATED below only refreshes the header.
    Messenger::AddListener<>("ACTIVE_DECK_UPDATED", watch, [this] {
        InitializeScrollers(true);
        updateLeaderCard();
        updateCurrentDeck();
    });
    Messenger::AddListener<>("DECK_UPDATED", watch, [this] { updateCurrentDeck(); });
    // Keeps a local running total of points, seeded from the player at the end of Start. With 500
    // points, an upgrade costing 120 leaves 380 here.
    Messenger::AddListener<int>("DEDUCT_SALVAGE_POINTS_FOR_CARD_UPGRADE", watch,
                                [this](int points) { _totalSalvagePoints -= points; });
    Subscribe(true);

    PopupManager* popups = Managers::Popup();
    engine::Handle<DeckEditorPopup> self(this);
    if (popups && engine::Templates::IsRegistered(kLeaderPopupTemplate)) {
        _leaderPopup = popups->Load<Popup>(kLeaderPopupTemplate);
        if (_leaderPopup) {
            _leaderPopup->Init();
            // The popup is loaded once and shown again for each leader change, so hiding must not
            // destroy it. OnDestroy has to do that instead.
            _leaderPopup->DontDestroyOnHide = true;
            _leaderPopup->Stackable = true;
            // The hide event does not tell whether another leader was picked, so every close
            // redraws the leader and counts as an edit to be saved.
            _leaderPopup->OnHideEvent.push_back([self](Popup&) {
                if (!self) return;
                self->updateLeaderCard();
                self->_hasUnsavedDeckChanges = true;
            });
        }
    }
    if (popups) {
        _deckSelectPopup = popups->Load<DeckSelectPopup>();
        if (_deckSelectPopup) {
            _deckSelectPopup->DontDestroyOnHide = true;
            _deckSelectPopup->Stackable = true;
            _deckSelectPopup->OnHideEvent.push_back([](Popup&) {
                if (IHomeTutorial* tutorials = IHomeTutorial::Current())
                    tutorials->OfferEvent("deckSelectPopupClosed", std::nullopt);
            });
            _deckSelectPopup->OnAfterShowEvent.push_back([](Popup&) {
                if (IHomeTutorial* tutorials = IHomeTutorial::Current())
                    tutorials->OfferEvent("deckSelectPopupOpened", std::nullopt);
            });
        }
    }
    // The handle is tested when the click arrives, not now, so a callback that outlives the editor
    // does nothing.
    if (Leader) Leader->SetOnClick([self](LeaderCardSmall&) {
        if (self) self->ShowLeaderSelectPopup();
    });
    // Only these two strips have their counts in the header, so only their data updates lead to
    // OnDeckUpdate.
    for (CardScrollerViewNew* strip : {DeckScroller.get(), LibraryScroller.get()})
        if (strip) strip->OnDataUpdate.AddListener(*this, [self](CardScrollerViewNew&) {
            if (self) self->OnDeckUpdate();
        });
    // Each drag handler answers true when the editor accepted the drop and false when it did not,
    // which is also the answer once the editor is gone.
    if (DeckScroller)
        DeckScroller->OnCardDragEnd = [self](CardScrollerViewNew& strip, int index, CardView& card) {
            return self && self->OnDeckDragEnd(strip, index, card);
        };
    if (LibraryScroller)
        LibraryScroller->OnCardDragEnd = [self](CardScrollerViewNew& strip, int index, CardView& card) {
            return self && self->OnLibraryDragEnd(strip, index, card);
        };
    if (RecycleScroller)
        RecycleScroller->OnCardDragEnd = [self](CardScrollerViewNew& strip, int index, CardView& card) {
            return self && self->OnRecycleDragEnd(strip, index, card);
        };
    if (AutoDeckButton)
        AutoDeckButton->onValueChanged.AddListener(*this, [self](bool on) {
            if (self) self->OnAutoOptimizeToggle(on);
        });
    if (MythicsScroller)
        MythicsScroller->OnCardDragEnd = [self](CardScrollerViewNew& strip, int index, CardView& card) {
            return self && self->OnMythicsDragEnd(strip, index, card);
        };
    ListenToCardEvents();
    ListenToTutorialEvents();
    InitializeScrollers(true);
    updateLeaderCard();
    updateCurrentDeck();
    // Swapping needs a second deck slot as well as the finished first upgrade tutorial; with one
    // slot SwapDeck would return at once anyway.
    if (SwapDeckButton) SwapDeckButton->SetActive(TutorialComplete(UPGRADE_TUTORIAL_1_ID) && MaximumNumDecks() > 1);
    const PlayerManager* player = Managers::Player();
    _totalSalvagePoints = player ? player->SalvagePoints() : 0;
    // Cleared after the fill above, so closing an untouched editor sends nothing.
    _hasUnsavedDeckChanges = false;
    _isNewDeck = false;
    _setUp = true;
    // The deck screen is left by navigation, so it has no close button, and the mythics tutorial
    // sequence is prepared only when the editor is a popup.
    if (onDeckScreen) {
        if (CloseButton) CloseButton->SetActive(false);
        return;
    }
    PrepareMythicsTutorialSequence();
}

// Both popups were told to survive hiding, so they would stay behind if the editor did not destroy
// them along with itself.
void DeckEditorPopup::OnDestroy() {
    if (_leaderPopup) engine::Destroy(&_leaderPopup->gameObject());
    if (_deckSelectPopup) engine::Destroy(&_deckSelectPopup->gameObject());
    EditDeckPopup::OnDestroy();
}

// Closing is a request: the popup hides only when GoBack runs the continuation, after its size
// checks and any save. The qualified call to Popup::Hide avoids coming back into this override,
// which would start GoBack again.
void DeckEditorPopup::Hide() {
    engine::Handle<DeckEditorPopup> self(this);
    GoBack([self] {
        if (self) self->Popup::Hide();
    });
}

bool DeckEditorPopup::TouchEnabled() const {
    const ScreenManager* screens = Managers::Screen();
    return screens ? screens->TouchEnabled() : false;
}

// Enabling is only a wish until the second upgrade tutorial is complete: before that, true still
// switches touch off. Code that locks touch for a flight or a save can therefore end with
// TouchEnabled(true) without opening the lists too early.
void DeckEditorPopup::TouchEnabled(bool enabled) {
    const bool on = enabled && TutorialComplete(UPGRADE_TUTORIAL_2_ID);
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(on);
    // As a popup the lists lie above the screen's touch: they follow the same rule.
    if (DeckScroller) DeckScroller->touchEnabled(on);
    if (LibraryScroller) LibraryScroller->touchEnabled(on);
    if (RecycleScroller) RecycleScroller->touchEnabled(on);
}

// Counts the deck manager's cards, not the strip's, so a card still in flight to the deck is
// already included. With no manager or no such deck the size is 0.
int DeckEditorPopup::CurrentDeckSize() const {
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(decks->CurrentDeckID()) : nullptr;
    return deck ? static_cast<int>(deck->cards.size()) : 0;
}

bool DeckEditorPopup::CurrentDeckIsAuto() const {
    const DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->GetDeckByID(decks->CurrentDeckID()) : nullptr;
    return deck && deck->AutoDeck;
}

void DeckEditorPopup::InitializeScrollers(bool reset) {
    UpdateLibraryScroller(reset);
    UpdateMythicsScroller(reset);
    UpdateFoilsScroller(reset);
}

// Until the first upgrade tutorial is complete the library uses the order made for it; afterwards
// dust comes first and the tutorial's free upgrade units are passed along to the sort.
void DeckEditorPopup::SortLibrary() {
    if (!LibraryScroller) return;
    if (TutorialComplete(UPGRADE_TUTORIAL_1_ID))
        LibraryScroller->SortBy(CardScrollerViewNew::SortOrder::DustFirst, tutorialFreeUpgradeCardUnitIndices);
    else
        LibraryScroller->SortBy(CardScrollerViewNew::SortOrder::UpgradeTutorial);
}

// Refills both strips from the deck manager, then the numbers that depend on them. OnDeckUpdate
// comes last because it reads the strips' counts. An unknown deck id is only logged, and the fill
// goes on.
void DeckEditorPopup::UpdateLibraryScroller(bool reset) {
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    const int deckID = decks->CurrentDeckID();
    if (!decks->GetDeckByID(deckID)) SLog::Manager::Warn("The deck editor has no deck {0}", deckID);
    if (DeckScroller) {
        DeckScroller->Init(decks->GetCardsInDeck(deckID), reset);
        DeckScroller->SortBy(CardScrollerViewNew::SortOrder::Rarity);
    }
    if (LibraryScroller) {
        std::vector<InventoryCard> library;
        // Foils are left out of the library list, and upgrade boosts are fetched by a call of
        // their own and appended after the ordinary cards.
        for (const InventoryCard& card : decks->GetCardsNotInDeck(deckID))
            if (!card.IsFoil) library.push_back(card);
        for (const InventoryCard& card : decks->GetUpgradeBoostsInInventory()) library.push_back(card);
        LibraryScroller->Init(library, reset);
        SortLibrary();
        // The bin is known only to the editor, so the manager's lists still hold its units.
        // Without this pass a refill would show a binned card in the library as well.
        for (UnitIndex unit : _RecycleCardData) LibraryScroller->Remove(unit);
    }
    RecalculateCombos();
    UpdateStorageCount();
    OnDeckUpdate();
}

// Asks the deck manager for the current deck's combos and counts those marked researched. With 12
// combos of which 9 are researched, the header shows 9 and 12, and 3 is kept for
// ShowCombosResearchedMessage.
void DeckEditorPopup::RecalculateCombos() {
    const DeckManager* decks = Managers::Deck();
    const std::vector<Combo> combos = decks ? decks->CalculateTotalCombosInCurrentDeck() : std::vector<Combo>{};
    const int researched =
        static_cast<int>(std::count_if(combos.begin(), combos.end(), [](const Combo& c) { return c.researched; }));
    _numUnresearchedCombos = static_cast<int>(combos.size()) - researched;
    if (TotalComboText) TotalComboText->SetText(std::to_string(combos.size()));
    if (ResearchedComboText) ResearchedComboText->SetText(std::to_string(researched));
}

// Shows the cards held against the player's limit, with binned cards already taken off. Boosts in
// the bin are not subtracted: with 120 inventory cards and 3 binned units, one of them a boost,
// binned is 2 and the text starts with 118.
void DeckEditorPopup::UpdateStorageCount() {
    const DeckManager* decks = Managers::Deck();
    const PlayerManager* player = Managers::Player();
    if (!StorageCountText || !decks) return;
    const std::vector<InventoryCard> boosts = decks->GetUpgradeBoostsInInventory();
    int binned = 0;
    for (UnitIndex unit : _RecycleCardData)
        if (std::none_of(boosts.begin(), boosts.end(), [unit](const InventoryCard& b) { return b.UnitIndex == unit; }))
            ++binned;
    const int held = static_cast<int>(decks->GetCardsInInventory().size()) - binned;
    StorageCountText->SetText(std::to_string(held) + "/" + std::to_string(player ? player->MaxCards() : 0));
}

// The counts come from the strips, so a flying card is missing from its destination's number until
// Arrive adds it.
void DeckEditorPopup::OnDeckUpdate() {
    if (DeckCardCountText) DeckCardCountText->SetText(std::to_string(DeckScroller ? DeckScroller->Count() : 0));
    if (LibraryCardCountText)
        LibraryCardCountText->SetText(std::to_string(LibraryScroller ? LibraryScroller->Count() : 0));
    RefreshCountColor();
}

// Only the lower limit decides the colour: with a minimum of 20, a deck of 19 gets the invalid
// colour and 20 the valid one. Without a deck manager there is no limit to break, so the valid
// colour is used.
void DeckEditorPopup::RefreshCountColor() {
    const DeckManager* decks = Managers::Deck();
    const bool valid = !decks || CurrentDeckSize() >= decks->MinDeckCards;
    const engine::Color colour = valid ? ValidDeckColor : InvalidDeckColor;
    if (CountBackground) CountBackground->SetColor(colour);
    for (auto& text : DeckNameTexts)
        if (text) text->SetColor(colour);
}

void DeckEditorPopup::updateLeaderCard() {
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->CurrentDeck() : nullptr;
    if (!Leader || !deck || !deck->commander) return;
    // A level below 1 is shown as level 1. A deck without a commander has returned above, leaving
    // the previous leader on display.
    Leader->Init(deck->commander->BaseCard(), std::max(1, deck->commander->Level));
}

// Refreshes what the header says about the deck: auto switch, caption, names, clear button and
// colour. The strips are not touched, so this can run for each DECK_UPDATED message.
void DeckEditorPopup::updateCurrentDeck() {
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->CurrentDeck() : nullptr;
    if (!deck) return;
    if (AutoDeckButton) AutoDeckButton->SetIsOn(deck->AutoDeck, false);
    if (AutoDeckText)
        AutoDeckText->SetText(LocalizationUtil::LocalizeUI(deck->AutoDeck ? "Auto Deck: On" : "Auto Deck: Off"));
    for (auto& text : DeckNameTexts)
        if (text) text->SetText(deck->Name);
    ShowClearButton();
    RefreshCountColor();
}

// Clearing makes sense only for a deck the player edits by hand, and only while the upper panel
// shows the deck tab.
void DeckEditorPopup::ShowClearButton() {
    if (ClearDeckButton) ClearDeckButton->SetActive(!CurrentDeckIsAuto() && _upperTab == DECK_TAB);
}

void DeckEditorPopup::RefreshCard(const ServiceCardData& card, const std::function<void()>& done) {
    EditDeckPopup::RefreshCard(card, done);
    // The upgrade or fusion changed the collection: the deck goes out again.
    _hasUnsavedDeckChanges = true;
    // The flag has to be set before this call, because SaveDeck sends nothing for an unchanged
    // deck. The arguments rebuild the lists after the reply without resetting the scrollers.
    SaveDeck(true, false, {});
}

// Tests a world point against the strip's rectangle, edges included and z ignored. Size is the
// full extent before scaling, so it is halved: a strip 11 wide at scale 1 centred on x 0.8 covers
// -4.7 to 6.3.
bool DeckEditorPopup::IsOver(const CardScrollerViewNew& strip, engine::Vector3 world) {
    const engine::Vector3 centre = strip.transform().position();
    const engine::Vector3 scale = strip.transform().lossyScale();
    return std::abs(world.x - centre.x) <= strip.Size.x * scale.x / 2 &&
           std::abs(world.y - centre.y) <= strip.Size.y * scale.y / 2;
}

// Changes the deck manager's deck only; the caller moves the card between the strips and starts
// the flight. False means nothing changed, and when the editor refuses a card the player has been
// told why.
bool DeckEditorPopup::AddToDeck(UnitIndex unit) {
    DeckManager* decks = Managers::Deck();
    if (!decks) return false;
    if (CurrentDeckIsAuto()) {
        Message(LocalizationUtil::LocalizeMessage(kAutoDeckText, kAutoDeckKey));
        return false;
    }
    // The limit is checked before adding: with a maximum of 25, a strip holding 24 accepts one
    // more and a strip holding 25 refuses.
    if (DeckScroller && DeckScroller->Count() >= decks->MaxDeckCards) {
        MaxDeckMessage(decks->MaxDeckCards);
        return false;
    }
    if (!decks->AddCardToDeck(decks->CurrentDeckID(), unit)) {
        Message(LocalizationUtil::LocalizeMessage("Failed to add card to deck.", "Failed Card Add Message"));
        return false;
    }
    RecalculateCombos();
    _hasUnsavedDeckChanges = true;
    return true;
}

// The counterpart of AddToDeck: it changes the manager's deck and leaves the strips to the caller.
// An auto deck refuses removals as well as additions. No minimum is checked here, since a short
// deck is dealt with on leaving or swapping.
bool DeckEditorPopup::RemoveFromDeck(UnitIndex unit) {
    DeckManager* decks = Managers::Deck();
    if (!decks) return false;
    if (CurrentDeckIsAuto()) {
        Message(LocalizationUtil::LocalizeMessage(kAutoDeckText, kAutoDeckKey));
        return false;
    }
    if (!decks->RemoveCardFromDeck(decks->CurrentDeckID(), unit)) {
        Message(LocalizationUtil::LocalizeMessage("Failed to remove card from deck.", "Failed Card Removal Message"));
        return false;
    }
    RecalculateCombos();
    _hasUnsavedDeckChanges = true;
    return true;
}

bool DeckEditorPopup::OnLibraryDragEnd(CardScrollerViewNew&, int, CardView& card) {
    if (!card.CardData()) return false;
    // Unit, position and scale are copied out because the confirmation below answers later, when
    // the dragged view may show something else.
    const UnitIndex unit = card.CardData()->UnitIndex;
    const engine::Vector3 at = card.transform().position();
    const float scale = card.transform().lossyScale().x;
    // The upper tab decides what a drop means: the bin while the recycle tab is open, the deck
    // otherwise.
    if (_upperTab == RECYCLE_TAB) {
        if (!RecycleScroller || !IsOver(*RecycleScroller, at)) return false;
        if (!CheckRecycleEligibility(card)) return false;
        const DeckManager* decks = Managers::Deck();
        const int used = decks ? decks->GetNumberOfDecksContainingCard(unit) : 0;
        if (used == 0) {
            PutInBin(unit, at, scale);
            return true;
        }
        engine::Handle<DeckEditorPopup> self(this);
        // A card used in decks needs the player's consent first. The handler has to answer before
        // that is known, so it reports the drop as not accepted, and the callback removes the card
        // from the library itself.
        AskUsedInDecks(unit, used, [self, unit, at, scale] {
            if (!self) return;
            if (self->LibraryScroller) self->LibraryScroller->Remove(unit);
            self->PutInBin(unit, at, scale);
        });
        return false;
    }
    if (!DeckScroller || !IsOver(*DeckScroller, at)) return false;
    const CardManager* cards = Managers::Card();
    if (cards && cards->IsUpgradeBoost(card.CardData()->CardID)) {
        // A boost never joins a deck: it goes to the bin, on the recycle tab.
        if (!CheckRecycleEligibility(card)) return false;
        // The tab is switched before the card goes to the bin, so the recycle strip is open when
        // the boost arrives.
        OnUpperTabChange(RECYCLE_TAB);
        if (LibraryScroller) LibraryScroller->Remove(unit);
        RecalculateCombos();
        _hasUnsavedDeckChanges = true;
        PutInBin(unit, at, scale);
        return true;
    }
    if (!AddToDeck(unit)) return false;
    Fly(unit, at, scale, FlyTo::Deck);
    return true;
}

// A drop anywhere but on the library, or a removal the deck refuses, reports false and leaves the
// deck as it was.
bool DeckEditorPopup::OnDeckDragEnd(CardScrollerViewNew&, int, CardView& card) {
    if (!LibraryScroller || !card.CardData()) return false;
    if (!IsOver(*LibraryScroller, card.transform().position())) return false;
    const UnitIndex unit = card.CardData()->UnitIndex;
    if (!RemoveFromDeck(unit)) return false;
    Fly(unit, card.transform().position(), card.transform().lossyScale().x, FlyTo::Library);
    return true;
}

// Moves a card without a drag, so nothing else takes it out of the library strip. Having no drag
// position either, the flight starts at the strip's centre, and scale 0 tells Fly to leave the
// view's size alone.
bool DeckEditorPopup::MoveToDeck(UnitIndex unit) {
    if (!AddToDeck(unit)) return false;
    if (LibraryScroller) LibraryScroller->Remove(unit);
    Fly(unit, LibraryScroller ? LibraryScroller->transform().position() : engine::Vector3{}, 0, FlyTo::Deck);
    return true;
}

bool DeckEditorPopup::MoveToLibrary(UnitIndex unit) {
    if (!RemoveFromDeck(unit)) return false;
    if (DeckScroller) DeckScroller->Remove(unit);
    Fly(unit, DeckScroller ? DeckScroller->transform().position() : engine::Vector3{}, 0, FlyTo::Library);
    return true;
}

// Shows the move with the one shared card view and leaves adding the card to Arrive. The deck or
// bin data must already be changed, as nothing here can refuse. A missing view or an unknown unit
// skips the flight and arrives at once, so the card still reaches its strip.
void DeckEditorPopup::Fly(UnitIndex unit, engine::Vector3 from, float fromScale, FlyTo to) {
    const DeckManager* decks = Managers::Deck();
    const auto card = decks ? decks->GetCard(unit) : std::nullopt;
    if (!DraggedCard || !card) {
        Arrive(unit, to);
        return;
    }
    CardView& view = *DraggedCard;
    view.Initialize(unit, CardView::CardStatus::offScreen, 0);
    engine::Transform& moved = view.transform();
    moved.SetPosition(from);
    const float ownScale = moved.lossyScale().x;
    // Matches the flying view's world size to the dragged card by scaling the local size by the
    // ratio. A card seen at 0.6 with the view at 1.2 halves the local scale; a zero on either side
    // skips this and so avoids dividing by zero.
    if (fromScale > 0 && ownScale > 0) moved.SetLocalScale(moved.localScale() * (fromScale / ownScale));
    view.gameObject().SetActive(true);
    // Touch stays off during the flight, so the player cannot move cards while one is between
    // strips. Arrive gives it back.
    TouchEnabled(false);
    ++_flying;
    CardScrollerViewNew* destination = to == FlyTo::Deck      ? DeckScroller.get()
                                       : to == FlyTo::Library ? LibraryScroller.get()
                                                              : RecycleScroller.get();
    engine::Vector3 target = destination ? destination->transform().position() : from;
    // The library stacks cards, so the flight aims at the stack this card belongs to. The other
    // strips are approached at their centre.
    if (to == FlyTo::Library && destination && view.CardData())
        target = destination->GetCardStackPosition(*view.CardData());
    target.z -= 0.5f;
    auto tween = std::make_shared<engine::ValueTween<engine::Vector3>>(
        kFlightSeconds, engine::Ease::InQuad, [&moved]() { return moved.position(); },
        [&moved](const engine::Vector3& at) { moved.SetPosition(at); }, target);
    tween->SetTarget(view.gameObject());
    engine::Handle<DeckEditorPopup> self(this);
    // The tween can outlast the editor, so the arrival goes through the handle.
    tween->OnComplete([self, unit, to] {
        if (self) self->Arrive(unit, to);
    });
    tween->Play();
}

// Ends a move by adding the unit to its strip and sorting that strip again, since the new card
// would otherwise sit out of order.
void DeckEditorPopup::Arrive(UnitIndex unit, FlyTo to) {
    if (to == FlyTo::Deck && DeckScroller) {
        DeckScroller->Add(unit);
        DeckScroller->SortBy(CardScrollerViewNew::SortOrder::Rarity);
    } else if (to == FlyTo::Bin && RecycleScroller) {
        RecycleScroller->Add(unit);
        RecycleScroller->SortBy(CardScrollerViewNew::SortOrder::Rarity);
    } else if (to == FlyTo::Library && LibraryScroller) {
        LibraryScroller->Add(unit);
        SortLibrary();
    }
    // Fly also calls this directly when there is no flight, hence the test for a positive count.
    // Touch returns and the view hides only at zero: with two in the air, the first arrival leaves
    // 1 and changes nothing here.
    if (_flying > 0 && --_flying == 0) {
        if (DraggedCard) DraggedCard->gameObject().SetActive(false);
        TouchEnabled(true);
    }
    OnDeckUpdate();
}

// Sends the switch to the server and redraws twice: at once from what the manager holds now, and
// again when the reply is in. Only switching on reloads the strips, as only then has the server
// chosen the cards.
void DeckEditorPopup::OnAutoOptimizeToggle(bool on) {
    DeckManager* decks = Managers::Deck();
    if (!decks || !decks->CurrentDeck()) return;
    engine::Handle<LoadingPopup> loading(ShowLoading("Processing..."));
    engine::Handle<DeckEditorPopup> self(this);
    decks->SetAutoDeck(decks->CurrentDeckID(), on, [self, loading, on](SetDeckResponse&) {
        if (self && on) {
            // The server built the deck; its reply carried it.
            self->_hasUnsavedDeckChanges = false;
            self->InitializeScrollers(true);
            self->updateLeaderCard();
        }
        if (self) {
            self->ShowClearButton();
            self->updateCurrentDeck();
        }
        // The notice is hidden outside the editor check, so it goes away even when the editor was
        // closed during the request.
        if (loading) loading->Hide();
    });
    updateCurrentDeck();
}

void DeckEditorPopup::ClearDeck() {
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    engine::Handle<DeckEditorPopup> self(this);
    confirm
        ->Init(LocalizationUtil::LocalizeUI("Clear Deck?"),
               LocalizationUtil::LocalizeMessage("Are you sure you want to remove ALL cards from this deck?",
                                                 "Clear Deck Confirmation Message"),
               [self](bool yes) {
                   if (!yes || !self) return;
                   // Marks the deck as freshly cleared, which SaveDeck reads for its test of an
                   // oversized deck.
                   self->_isNewDeck = true;
                   self->EmptyCurrentDeck();
               })
        .Show();
}

// Moves every card from the deck to the library without flights. Nothing is sent here: the change
// flag makes the next save or leave carry the empty deck to the server.
void DeckEditorPopup::EmptyCurrentDeck() {
    DeckManager* decks = Managers::Deck();
    if (!decks || !DeckScroller) return;
    const int deckID = decks->CurrentDeckID();
    for (const InventoryCard& card : decks->GetCardsInDeck(deckID)) {
        DeckScroller->Remove(card.UnitIndex);
        decks->RemoveCardFromDeck(deckID, card.UnitIndex);
        if (LibraryScroller) LibraryScroller->Add(card.UnitIndex);
    }
    // Sorting once after the loop spares a sort for each card.
    SortLibrary();
    if (DeckCardCountText) DeckCardCountText->SetText("0");
    if (LibraryCardCountText) LibraryCardCountText->SetText(std::to_string(LibraryScroller ? LibraryScroller->Count() : 0));
    _hasUnsavedDeckChanges = true;
    RecalculateCombos();
    RefreshCountColor();
}

// Saves the current deck before offering others, so its edits are not lost with the switch. The
// select popup opens from the save's continuation, which SaveDeck also runs straight away when
// nothing needs sending.
void DeckEditorPopup::SwapDeck() {
    const DeckManager* decks = Managers::Deck();
    if (!decks || MaximumNumDecks() <= 1) return;
    engine::Handle<DeckEditorPopup> self(this);
    const auto choose = [self] {
        if (!self) return;
        self->SaveDeck(true, true, [self] {
            if (!self || !self->_deckSelectPopup) return;
            self->_deckSelectPopup->Init("", true);
            self->_deckSelectPopup->Show();
        });
    };
    const int size = CurrentDeckSize();
    // A short deck asks first: with a minimum of 20 and 17 cards the question names 3. Declining
    // leaves the editor as it is, since only a yes runs the continuation.
    if (size < decks->MinDeckCards) {
        ShowConfirmIncompleteDeck(decks->MinDeckCards - size, choose);
        return;
    }
    choose();
}

void DeckEditorPopup::ShowLeaderSelectPopup() {
    if (!_leaderPopup) {
        SLog::Manager::Warn("EditDeckPopup | LeaderSelectPopup is not available");
        return;
    }
    // The hook runs before each Show, because the same popup is used again and may hold the state
    // of its last use.
    if (PrepareLeaderPopup()) PrepareLeaderPopup()(*_leaderPopup);
    _leaderPopup->Show();
}

void DeckEditorPopup::ShowCombosResearchedMessage() {
    Message(ReplaceToken(LocalizationUtil::LocalizeMessage(kCombosText, "Combos Researched Message"), "{x}",
                    std::to_string(_numUnresearchedCombos)));
}

// Sends the current deck if it changed, then runs the continuation. When nothing is to be sent the
// continuation runs before this returns, otherwise after the reply, so callers must not count on
// either order. initializeScrollers refills the lists after a reply, and resetScrollers also sends
// them back to their start.
void DeckEditorPopup::SaveDeck(bool initializeScrollers, bool resetScrollers, std::function<void()> continuation) {
    DeckManager* decks = Managers::Deck();
    TouchEnabled(false);
    const ServiceDeckData* deck = decks ? decks->CurrentDeck() : nullptr;
    // A cleared hand-built deck that still has more cards in its strip than the limit is not sent.
    // With a limit of 25, a strip of 30 takes the early way out below and the change flag stays
    // set.
    const bool oversizedClearedDeck = _isNewDeck && deck && !deck->AutoDeck && DeckScroller &&
                                      DeckScroller->Count() > decks->MaxDeckCards;
    // The deck manager sends nothing for a deck without a leader, and would never answer.
    if (!_hasUnsavedDeckChanges || oversizedClearedDeck || !deck || !deck->commander) {
        if (resetScrollers) {
            if (DeckScroller) DeckScroller->ResetScroller();
            if (LibraryScroller) LibraryScroller->ResetScroller();
        }
        TouchEnabled(true);
        if (continuation) continuation();
        return;
    }
    engine::Handle<LoadingPopup> loading(ShowLoading("Saving..."));
    engine::Handle<DeckEditorPopup> self(this);
    decks->SaveDeck(decks->CurrentDeckID(), [self, loading, initializeScrollers, resetScrollers,
                                             continuation](SetDeckResponse& response) {
        // The notice goes first, before the handle is tested, so that it never outlives its
        // request.
        if (loading) loading->Hide();
        if (!self) return;
        if (initializeScrollers) self->InitializeScrollers(resetScrollers);
        // A refused save keeps the deck marked changed: the next leave or switch sends it again.
        self->_hasUnsavedDeckChanges = response.Response && !response.Response->Result;
        if (continuation) continuation();
    });
    TouchEnabled(true);
}

// Decides whether the editor may be left. An oversized deck is refused with a message, a short one
// needs a yes, and any other goes on to OnGoBack. Without a current deck there is nothing to check
// or save, so the continuation runs at once.
void DeckEditorPopup::GoBack(std::function<void()> continuation) {
    // A save from an earlier attempt is still pending; a second press must not send the deck again
    // or run the continuation twice.
    if (_leaving) return;
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->CurrentDeck() : nullptr;
    if (!deck) {
        if (continuation) continuation();
        return;
    }
    std::map<int, int> seen;
    std::string duplicates;
    // Comparing with exactly 2 lists each repeated id once, however often it occurs: units 7, 7,
    // 7, 9, 9 give "7, 9".
    for (const InventoryCard& card : deck->cards)
        if (++seen[card.UnitIndex.RawValue()] == 2)
            duplicates += (duplicates.empty() ? "" : ", ") + std::to_string(card.UnitIndex.RawValue());
    if (!duplicates.empty())
        VyxDebug::Fail("Client is about to send duplicate Unit IDs {0} to the server", duplicates);
    const int size = static_cast<int>(deck->cards.size());
    if (size > decks->MaxDeckCards) {
        MaxDeckMessage(decks->MaxDeckCards);
        return;
    }
    engine::Handle<DeckEditorPopup> self(this);
    if (size < decks->MinDeckCards) {
        ShowConfirmIncompleteDeck(decks->MinDeckCards - size, [self, continuation] {
            if (self) self->OnGoBack(continuation);
        });
        return;
    }
    OnGoBack(std::move(continuation));
}

// Asks whether to go on with a deck that is shortfall cards too small. A no, or a confirm popup
// that cannot be loaded, drops the continuation, so the caller's action does not happen.
void DeckEditorPopup::ShowConfirmIncompleteDeck(int shortfall, std::function<void()> continuation) {
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    confirm
        ->Init(LocalizationUtil::LocalizeUI("Incomplete Deck"),
               ReplaceToken(LocalizationUtil::LocalizeMessage(kIncompleteText), "{x}", std::to_string(shortfall)),
               [continuation](bool yes) {
                   if (yes && continuation) continuation();
               })
        .Show();
}

// Saves before leaving, with touch off and _leaving set until the reply. The continuation, which
// does the actual leaving, runs only after the save; an unchanged deck or one without a leader
// skips straight to it.
void DeckEditorPopup::OnGoBack(std::function<void()> continuation) {
    DeckManager* decks = Managers::Deck();
    const ServiceDeckData* deck = decks ? decks->CurrentDeck() : nullptr;
    if (!_hasUnsavedDeckChanges || !deck || !deck->commander) {
        if (continuation) continuation();
        return;
    }
    TouchEnabled(false);
    _leaving = true;
    engine::Handle<LoadingPopup> loading(ShowLoading("Saving..."));
    engine::Handle<DeckEditorPopup> self(this);
    decks->SaveDeck(decks->CurrentDeckID(), [self, loading, continuation](SetDeckResponse& response) {
        if (loading) loading->Hide();
        if (!self) return;
        // Both locks are lifted before the result is looked at, so after a refusal the player can
        // go on editing and try to leave again.
        self->_leaving = false;
        self->TouchEnabled(true);
        // A refused save keeps the player's edits: the transport has shown the server's message.
        if (response.Response && !response.Response->Result) return;
        self->_hasUnsavedDeckChanges = false;
        if (continuation) continuation();
    });
}

// Assembles the whole editor under root and fills its handles. The component is added first
// because the button listeners are bound to it. onDeckScreen only decides whether a close button
// is made.
DeckEditorPopup& DeckEditorPopup::Build(engine::GameObject& root, bool onDeckScreen) {
    using engine::GameObject;
    auto& editor = root.AddComponent<DeckEditorPopup>();
    // Both panels are 4.2 high, so with centres at 2.0 and -2.2 they meet at y -0.1 without
    // overlapping.
    const auto panel = [&root](const char* name, float y) -> GameObject& {
        GameObject& object = GameObject::Create(name, &root);
        object.transform().SetLocalPosition({0, y, 10});
        engine::Sliced(object.AddComponent<engine::SpriteView>("dialog_blue")).SetSize({13.0f, 4.2f});
        return object;
    };
    const auto label = [](GameObject& parent, const char* name, engine::Vector3 at, const std::string& text) {
        GameObject& object = GameObject::Create(name, &parent);
        object.transform().SetLocalPosition(at);
        return &object.AddComponent<engine::Label>(text);
    };
    // Takes a member function so that each button names its action directly. Sprite, collider and
    // button share one size, which keeps the visible and the clickable area the same.
    const auto button = [&editor, &label](GameObject& parent, const char* name, engine::Vector3 at, const std::string& text,
                                  void (DeckEditorPopup::*click)()) -> GameObject& {
        engine::Button& made = dialogparts::Button(parent, name, at, editor, [&editor, click] { (editor.*click)(); });
        made.SetSize({1.6f, 0.55f});
        engine::Sliced(made.gameObject().AddComponent<engine::SpriteView>("button_green"))
            .SetSize({1.6f, 0.55f});
        made.gameObject().AddComponent<engine::BoxCollider>().SetSize({1.6f, 0.55f, 1});
        label(made.gameObject(), "Label", {0, 0, -0.1f}, LocalizationUtil::LocalizeUI(text));
        return made.gameObject();
    };
    GameObject& deck = panel("DeckPanel", 2.0f);
    GameObject& library = panel("LibraryPanel", -2.2f);
    editor.DeckPanel = &deck;
    editor.LibraryPanel = &library;
    editor.DeckNameTexts.push_back(label(deck, "DeckName", {-5.0f, 1.8f, 0}, ""));
    GameObject& count = GameObject::Create("CountBackground", &deck);
    count.transform().SetLocalPosition({-2.6f, 1.8f, 0});
    editor.CountBackground = &engine::Sliced(count.AddComponent<engine::SpriteView>("btn_blue"));
    editor.CountBackground->SetSize({1.0f, 0.5f});
    editor.DeckCardCountText = label(count, "DeckCardCount", {0, 0, -0.1f}, "0");
    GameObject& combos = GameObject::Create("DeckComboCountTab", &deck);
    combos.transform().SetLocalPosition({-0.8f, 1.8f, 0});
    label(combos, "ComboTitle", {-0.7f, 0, 0}, LocalizationUtil::LocalizeUI("Combos"));
    editor.ResearchedComboText = label(combos, "ResearchedComboText", {0.3f, 0, 0}, "0");
    label(combos, "ComboSlash", {0.6f, 0, 0}, "/");
    editor.TotalComboText = label(combos, "TotalComboText", {0.9f, 0, 0}, "0");
    engine::Button& comboButton = combos.AddComponent<engine::Button>();
    comboButton.SetSize({2.4f, 0.5f});
    // The combo count doubles as a button: tapping it tells how many combos are left to research.
    comboButton.onClick.AddListener(editor, [&editor](engine::Vector2) { editor.ShowCombosResearchedMessage(); });
    combos.AddComponent<engine::BoxCollider>().SetSize({2.4f, 0.5f, 1});

    GameObject& autoDeck = GameObject::Create("AutoDeckButton", &deck);
    autoDeck.transform().SetLocalPosition({1.6f, 1.8f, 0});
    engine::Sliced(autoDeck.AddComponent<engine::SpriteView>("button_green")).SetSize({1.9f, 0.55f});
    autoDeck.AddComponent<engine::BoxCollider>().SetSize({1.9f, 0.55f, 1});
    editor.AutoDeckButton = &autoDeck.AddComponent<engine::Toggle>();
    editor.AutoDeckButton->SetSize({1.9f, 0.55f});
    editor.AutoDeckText = label(autoDeck, "Label", {0, 0, -0.1f}, "");
    // "Auto Deck: Off" is the header's longest caption: a smaller size keeps it on its switch.
    editor.AutoDeckText->SetFontSize(editor.AutoDeckText->fontSize() * 0.8f);
    // The header's controls sit side by side: the auto switch ends at x 2.55, this button covers
    // 2.7 to 4.3 and the next 4.5 to 6.1, inside the panel's half width of 6.5. A wider button
    // would need the others moved.
    editor.ClearDeckButton = &button(deck, "ClearDeckButton", {3.5f, 1.8f, 0}, "Clear", &DeckEditorPopup::ClearDeck);
    editor.SwapDeckButton = &button(deck, "SwapDeckButton", {5.3f, 1.8f, 0}, "Decks", &DeckEditorPopup::SwapDeck);

    GameObject& leader = GameObject::Create("Leader", &deck);
    leader.transform().SetLocalPosition({-5.6f, -0.2f, 0});
    editor.Leader = &leader.AddComponent<LeaderCardSmall>();
    GameObject& portrait = GameObject::Create("Portrait", &leader);
    editor.Leader->Portrait = &portrait.AddComponent<engine::SpriteView>();
    editor.Leader->Portrait->SetSize({1.4f, 1.4f});
    editor.Leader->NameText = label(leader, "LeaderName", {0, -1.1f, 0}, "");
    engine::Button& leaderButton = leader.AddComponent<engine::Button>();
    leaderButton.SetSize({1.5f, 2.2f});
    // The button only passes the click on to the leader card, whose callback Start sets; that
    // callback opens the leader popup.
    leaderButton.onClick.AddListener(editor, [&editor](engine::Vector2) {
        if (editor.Leader) editor.Leader->OnClick();
    });
    leader.AddComponent<engine::BoxCollider>().SetSize({1.5f, 2.2f, 1});

    GameObject& deckStrip = GameObject::Create("DeckScroller", &deck);
    deckStrip.transform().SetLocalPosition({0.8f, -0.2f, 0});
    editor.DeckScroller = &deckStrip.AddComponent<CardScrollerViewNew>();
    // Size is also the drop area IsOver tests. Placed at 0.8 and 11 wide, the strip begins at
    // -4.7, just right of the leader button, which ends at -4.85.
    editor.DeckScroller->Size = {11, 3.4f};

    label(library, "LibraryTitle", {-5.3f, 1.8f, 0}, LocalizationUtil::LocalizeUI("Collection"));
    editor.LibraryCardCountText = label(library, "LibraryCardCount", {-3.4f, 1.8f, 0}, "0");
    editor.StorageCountText = label(library, "StorageCount", {5.0f, 1.8f, 0}, "0/0");
    GameObject& libraryStrip = GameObject::Create("LibraryScroller", &library);
    libraryStrip.transform().SetLocalPosition({0, -0.2f, 0});
    editor.LibraryScroller = &libraryStrip.AddComponent<CardScrollerViewNew>();
    editor.LibraryScroller->Size = {12, 3.4f};
    // Card details opened from either list offer the upgrade section.
    editor.DeckScroller->ShowUpgrade = true;
    editor.LibraryScroller->ShowUpgrade = true;
    // Taken when the deck tab's own objects exist but before the recycle tab is built into the
    // same panel, so the list holds deck contents only. A new deck object has to be created above
    // this line to be included.
    for (GameObject* child : deck.Children()) editor.DeckContents.push_back(child);
    BuildRecycleTab(editor, deck);
    BuildLowerTabs(editor, root, library);

    // One hidden card view serves all flights. If it cannot be created, DraggedCard stays empty
    // and Fly puts cards into their strips without an animation.
    if (engine::GameObject* flying = CardView::instantiateCard(&root)) {
        flying->SetName("DraggedCard");
        editor.DraggedCard = flying->GetComponent<CardView>();
        flying->SetActive(false);
    }
    if (!onDeckScreen) {
        // The button is tied to Hide, so closing takes the same checks and save as any other way
        // of hiding the popup.
        GameObject& close = button(root, "CloseButton", {5.8f, 4.6f, 0}, "Close", &DeckEditorPopup::Hide);
        editor.CloseButton = &close;
    }
    return editor;
}

// Registers the popup form of the editor, with its close button. Repeated calls do nothing, so
// callers need not keep track of whether it was done.
void DeckEditorPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) { Build(root, false); });
}
