// The deck editor's side of its tutorials: the events it raises at its points, the actions a
// tutorial step asks of it, and the free upgrade card the upgrade tutorial grants.
#include <memory>

#include "battle/CombatNeighbours.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardReceivedPopup.h"
#include "cardviews/UpgradeCardPopup.h"
#include "collection/DeckEditorPopup.h"
#include "collection/DeckEditorShared.h"
#include "collection/DeckSelectPopup.h"
#include "core/Messenger.h"
#include "records/TutorialStepData.h"
#include "responses/CardResponses.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"

using namespace deckeditor;

namespace {

// Without a current tutorial object the event is dropped silently, so callers can raise it at any
// point without a check of their own. The helpers below treat a missing service the same way.
void RaiseTutorialEvent(const char* name) {
    if (IHomeTutorial* tutorials = IHomeTutorial::Current()) tutorials->OfferEvent(name, std::nullopt);
}

bool TutorialActive() {
    const IHomeTutorial* tutorials = IHomeTutorial::Current();
    return tutorials && tutorials->IsActive();
}

void AutoComplete(int id) {
    if (IHomeTutorial* tutorials = IHomeTutorial::Current()) tutorials->AutoCompleteTutorial(id);
}

void AutoShowCompletedQuests(bool show) {
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(show);
}

// An entry counts only while some of it is left: a fragment item whose Quantity is 0 is passed
// over, so a player who has used up every fragment is treated like one who never had any.
bool HoldsMythicFragment() {
    const ItemManager* items = Managers::Items();
    if (!items) return false;
    for (const auto& item : items->GetAllUserItems())
        if (item && item->IsMythicFragment && item->Quantity > 0) return true;
    return false;
}

}  // namespace

// The handlers capture a bare this, so each is registered with the popup's own lifetime watch. A
// listener added without one could be called on a popup that has been destroyed.
void DeckEditorPopup::ListenToTutorialEvents() {
    const engine::LifetimeWatch watch = Watch();
    Messenger::AddListener<>("TUTORIAL_ACTIVATED", watch, [this] { StartTutorial(); });
    Messenger::AddListener<>("TUTORIAL_DEACTIVATED", watch, [this] { EndTutorial(); });
    Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", watch, [this](const Quobbly::Data::TutorialAction& action) { OnTutorialAction(action.Name()); });
}

// Completed quests stay quiet from here until EndTutorial turns them on again. The deck is saved
// with no follow-up callback.
void DeckEditorPopup::StartTutorial() {
    AutoShowCompletedQuests(false);
    SaveDeck(true, true, {});
}

// Gives back the touch input that SelectCardToUpgrade and TutorialGiveFreeUpgradeCard switch off,
// so both rely on the deactivation message arriving.
void DeckEditorPopup::EndTutorial() {
    TouchEnabled(true);
    if (LibraryScroller)
        if (CardInfoPopup* details = LibraryScroller->InfoPopup()) details->IsTouchEnabled(true);
    // The second upgrade part follows only in the gap between the two: with part 1 complete and
    // part 2 not, the coroutine starts; with neither or both complete, nothing does.
    if (TutorialComplete(UPGRADE_TUTORIAL_1_ID) && !TutorialComplete(UPGRADE_TUTORIAL_2_ID))
        StartCoroutine(StartUpgradeTutorialPart2());
    AutoShowCompletedQuests(true);
}

engine::Routine DeckEditorPopup::StartUpgradeTutorialPart2() {
    co_yield engine::WaitForSeconds(1.0);
    RaiseTutorialEvent("cardUpgraded");
}

// Names are compared exactly, and an unknown one falls through without effect. Steps that need a
// popup do nothing when it is absent, so a tutorial must ask for them in an order that opens the
// popup first.
void DeckEditorPopup::OnTutorialAction(const std::string& name) {
    CardInfoPopup* details = LibraryScroller ? LibraryScroller->InfoPopup() : nullptr;
    if (name == "showUpgradeCardPopup") {
        if (details) details->ShowUpgradePopup();
    } else if (name == "upgradeCard") {
        if (details && details->UpgradeCardPopup()) details->UpgradeCardPopup()->OnNormalUpgradeCard();
    } else if (name == "selectCardToUpgrade") {
        SelectCardToUpgrade();
    } else if (name == "showDeckSelectPopup") {
        if (_deckSelectPopup) {
            // This overload makes the popup editable and lets incomplete decks through. The later
            // "selectSecondDeck" step depends on that, since SelectDeck would otherwise refuse a
            // deck below the card minimum.
            _deckSelectPopup->Init("", true);
            _deckSelectPopup->Show();
        }
    } else if (name == "addDeck") {
        if (_deckSelectPopup) _deckSelectPopup->OnAddDeck();
    } else if (name == "selectSecondDeck") {
        if (_deckSelectPopup) _deckSelectPopup->SelectDeck(SECOND_DECK_ID, true);
    } else if (name == "giveFreeUpgradeCard") {
        TutorialGiveFreeUpgradeCard();
    } else if (name == "showFreeUpgradeCard") {
        TutorialShowFreeUpgradeCard();
    } else if (name == "putFreeUpgradeCardInInventory") {
        // Hiding is what finishes the step: the hide callback set in TutorialShowFreeUpgradeCard
        // then saves the deck.
        if (tutorialFreeUpgradeCardReceivedPopup) tutorialFreeUpgradeCardReceivedPopup->Hide();
    }
}

// Uses the first card in the library. Both after-show callbacks are in place before their popup is
// shown, because the tutorial moves on by the events they raise.
void DeckEditorPopup::SelectCardToUpgrade() {
    if (!LibraryScroller) return;
    CardInfoPopup* details = LibraryScroller->InfoPopup();
    CardView* source = LibraryScroller->CardAtIndex(0);
    if (!details || !source || !source->CardData()) return;
    details->IsTouchEnabled(false);
    details->Init(source->CardData(), source, std::nullopt, std::nullopt, false);
    details->setOnAfterShow([](Popup& shown) {
        if (TutorialActive()) RaiseTutorialEvent("cardToUpgradeSelected");
        auto* info = dynamic_cast<CardInfoPopup*>(&shown);
        ::UpgradeCardPopup* upgrade = info ? info->UpgradeCardPopup() : nullptr;
        if (!upgrade) return;
        // The inner callback is attached once the card details are up, ready for
        // "showUpgradeCardPopup" to open the upgrade popup. That popup takes touches only if part
        // 2 is already complete; before that, the tutorial's own actions drive it.
        upgrade->setOnAfterShow([](Popup& upgradeShown) {
            upgradeShown.IsTouchEnabled(TutorialComplete(UPGRADE_TUTORIAL_2_ID));
            if (TutorialActive()) RaiseTutorialEvent("upgradeCardPopupOpened");
        });
    });
    details->Show();
}

// Touch goes off before the request and the answer does not restore it; EndTutorial does.
void DeckEditorPopup::TutorialGiveFreeUpgradeCard() {
    DeckManager* decks = Managers::Deck();
    if (!decks) return;
    TouchEnabled(false);
    // The answer may come after the popup has gone, so the callback holds a handle and tests it
    // before touching any member.
    engine::Handle<DeckEditorPopup> self(this);
    decks->TutorialGiveUpgradeCard([self](TutorialGiveUpgradeCardResponse& response) {
        if (!self) return;
        self->_hasUnsavedDeckChanges = true;
        const DeckManager* held = Managers::Deck();
        std::vector<UnitIndex> units;
        const std::vector<InventoryCard> boosts =
            held ? held->GetUpgradeBoostsInInventory() : std::vector<InventoryCard>{};
        // Turns the granted card ids into inventory unit indices, taking the first boost whose
        // UnitId matches. An id without a boost adds nothing: cards 7 and 9 with a boost only for
        // 9 give one index.
        for (int cardID : response.cards)
            for (const InventoryCard& boost : boosts)
                if (boost.UnitId == cardID) {
                    units.push_back(boost.UnitIndex);
                    break;
                }
        self->tutorialFreeUpgradeCardUnitIndices = std::move(units);
        if (self->LibraryScroller) self->LibraryScroller->CardFilter(std::make_shared<CardFilter>());
        // Raised last, so the step that follows finds the indices stored and the library's filter
        // replaced.
        RaiseTutorialEvent("freeUpgradeCardReceived");
    });
}

void DeckEditorPopup::TutorialShowFreeUpgradeCard() {
    PopupManager* popups = Managers::Popup();
    CardReceivedPopup* received = popups ? popups->Load<CardReceivedPopup>() : nullptr;
    if (!received) return;
    CardView* source = LibraryScroller ? LibraryScroller->CardAtIndex(0) : nullptr;
    received->Init(std::make_shared<ServiceCardData>(FREE_UPGRADE_CARD_ID, 1), source);
    received->Background = {0, 0, 0, 0};
    tutorialFreeUpgradeCardReceivedPopup = received;
    engine::Handle<DeckEditorPopup> self(this);
    // Saving waits until the received card is dismissed, and the recycled units leave the library
    // view only once that save calls back. The handle is tested again there because the popup may
    // have gone in the meantime.
    received->setOnHide([self](Popup&) {
        if (!self) return;
        self->SaveDeck(true, true, [self] {
            if (!self || !self->LibraryScroller) return;
            for (UnitIndex unit : self->_RecycleCardData) self->LibraryScroller->Remove(unit);
        });
    });
    received->Show();
}

// The result tells the caller whether the fragment event went out, so that it can raise a
// different one instead. The tab's tutorial is marked complete along with it.
bool DeckEditorPopup::TriggerMythicsTutorialOnFragments() {
    if (!HoldsMythicFragment()) return false;
    RaiseTutorialEvent("triggerMythicsTutorial");
    AutoComplete(MYTHICS_TAB_TUTORIAL_ID);
    return true;
}

// Nothing is offered before upgrade part 1 is complete. After that the mythics tutorial comes
// first, and the multiple-decks one is considered only if it did not fire.
void DeckEditorPopup::PrepareMythicsTutorialSequence() {
    if (!TutorialComplete(UPGRADE_TUTORIAL_1_ID)) return;
    if (!TutorialComplete(MYTHICS_TUTORIAL_ID) && TriggerMythicsTutorialOnFragments()) {
        // The tab is selected without its own tutorial check: this one has just run.
        ShowMythicsTab();
        return;
    }
    const DeckManager* decks = Managers::Deck();
    const std::size_t owned = decks && decks->Decks() ? decks->Decks()->size() : 0;
    // A player with two decks has already done what this tutorial teaches, so it is completed
    // unseen. With one deck, or no deck list at all (counted as 0), it is offered.
    if (owned > 1)
        AutoComplete(MULTIPLE_DECKS_TUTORIAL_ID);
    else
        RaiseTutorialEvent("triggerMultipleDecksTutorial");
}

// Raises one of two events: the fragment one if the player holds a fragment, otherwise the plain
// tab one.
void DeckEditorPopup::PrepareMythicsTabTutorial() {
    if (TutorialComplete(MYTHICS_TUTORIAL_ID)) return;
    if (!TriggerMythicsTutorialOnFragments()) RaiseTutorialEvent("mythicsTabTapped");
}
