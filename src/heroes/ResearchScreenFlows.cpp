// The research screen's request flows: start, instant buy, finish now and collection of a
// research and of a mastery, each with its door animation and reveal.
#include "assets/AudioManager.h"
#include "battle/CombatNeighbours.h"
#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "heroes/ResearchScreen.h"
#include "records/Combo.h"
#include "records/ServiceStoreItemData.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"
#include "store/StoreManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/RechargePopup.h"
#include "ui/ScreenNeighbours.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// A research that has completed counts towards the platform's research achievements.
void RecordResearchedCombos() {
    // Reports the total number of researched combos, not an increment.
    AchievementManager* achievements = Managers::Achievement();
    const ComboManager* combos = Managers::Combo();
    if (achievements && combos) achievements->recordComboResearch(combos->ResearchedComboCount());
}

// A reply without a Response counts as a failure, just like one whose Result is false.
bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

// With no tutorial navigation registered the answer is false, so the flows take their normal,
// priced path.
bool TutorialActive() {
    const ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    return tutorials && tutorials->IsActive();
}

void RaiseTutorialEvent(const char* name) {
    if (ITutorialNavigation* tutorials = ITutorialNavigation::Current()) tutorials->EventTriggered(name);
}

// The collecting flows switch this off before the request and on again at the end of the door
// callback, after the reveal has been asked to show.
void AutoShowCompleted(bool show) {
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(show);
}

void PlaySound(const char* sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound);
}

// Gives 0 when there is no store manager. The result depends on the time left, so callers work it
// out again at each step instead of passing an older price along.
int FinishNowCost(std::int64_t secondsLeft) {
    const StoreManager* store = Managers::Store();
    return store ? store->GetFinishNowCost(static_cast<int>(secondsLeft)) : 0;
}

// Can return null, which is why the flows test _loading before hiding it.
Popup* ShowProcessing() {
    PopupManager* popups = Managers::Popup();
    return popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing")) : nullptr;
}

// A combo the card catalogue lacks cannot be drawn: the flow ends without its reveal.
bool InCatalogue(int cardID, const char* flow) {
    const CardManager* cards = Managers::Card();
    if (cards && cards->GetCardByID(cardID)) return true;
    SLog::Manager::Warn("{0}: combo {1} is not in the card catalogue, nothing to reveal", flow, cardID);
    return false;
}

}  // namespace

void ResearchSceneController::OfferGems(const char* navigation) {
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!offer) return;
    offer->Init(LocalizationUtil::LocalizeMessage("Not Enough Gems"),
                LocalizationUtil::LocalizeMessage("Get more gems to finish this research.",
                                                  "Not Enough Gems Research Message"),
                LocalizationUtil::LocalizeUI("Get Gems"), "", "HardCurrencyIconLarge", false, false, "",
                true);
    // Copied into a string because the lambdas below run long after this call, when the caller's
    // pointer need not be valid any more.
    const std::string element = navigation;
    // The shop is opened from the offer's hide handler, and that handler is installed only when
    // the player takes the action. Closing the offer in another way therefore opens no shop, and
    // the shop never has to share the screen with the offer.
    offer->setOnAction([element](CallToActionPopup& popup) {
        popup.setOnHide([element](Popup&) {
            PopupManager* manager = Managers::Popup();
            if (Popup* shop = manager ? manager->Shop(StoreNavigationData(element, "", -1), ShopTab::Currency,
                                                      false, nullptr, true)
                                      : nullptr)
                shop->Show();
        });
    });
    offer->Show();
}

void ResearchSceneController::ResearchFinishNow(int slotIndex) {
    // The player has already agreed once on this screen, so the rush goes ahead without asking
    // again.
    if (_gemsConfirmedForResearch) {
        RushResearch(slotIndex);
        return;
    }
    const ComboManager* combos = Managers::Combo();
    // This price is only for display. The research keeps running while the popup is open, so
    // RushResearch computes the cost again from the time left at that moment.
    const int cost = TutorialActive() || !combos ? 0 : FinishNowCost(combos->GetResearchTimeLeft(slotIndex));
    PopupManager* popups = Managers::Popup();
    RechargePopup* confirm = popups ? popups->Load<RechargePopup>() : nullptr;
    if (!confirm) return;
    // The popup can outlive the screen; the handle lets the callback notice that the controller is
    // gone and do nothing.
    engine::Handle<ResearchSceneController> self(this);
    confirm->Init(LocalizationUtil::LocalizeMessage("Are you sure you want to use gems?",
                                                    "Instant Research Confirm Title"),
                  LocalizationUtil::LocalizeUI("Research"), cost,
                  StoreNavigationData("finish_research", "", -1), [self, slotIndex] {
                      if (!self) return;
                      self->_gemsConfirmedForResearch = true;
                      self->RushResearch(slotIndex);
                  });
    confirm->Stackable = true;
    confirm->Show();
}

void ResearchSceneController::RushResearch(int slotIndex) {
    ComboManager* combos = Managers::Combo();
    const PlayerManager* player = Managers::Player();
    if (!combos) return;
    // During a tutorial the confirmation showed 0; the rush then goes through the free tutorial
    // request, so that the player is never charged a price shown as 0.
    if (TutorialActive()) {
        TutorialRushResearch(slotIndex);
        return;
    }
    const int cost = FinishNowCost(combos->GetResearchTimeLeft(slotIndex));
    // Without a player manager the balance cannot be checked here and the request is sent anyway.
    // With 30 gems and a cost of 45 the offer is shown and no request goes out.
    if (player && player->HardCurrency() < cost) {
        OfferGems("finish_research");
        // The progress popup is taken down and put back through ShowOrQueue, because the gem offer
        // has just been shown. The research itself is untouched.
        if (_progressPopup) {
            _progressPopup->Hide();
            _progressPopup->ShowOrQueue();
        }
        return;
    }
    engine::Handle<ResearchSceneController> self(this);
    combos->RushResearch(slotIndex, [self, slotIndex](RushComboResearchResponse& reply) {
        if (!self) return;
        // AfterRush has to run before the Hide below: it installs the hide handler that starts the
        // collection, and a popup hidden first would close without it. On failure no handler is
        // installed, so the popup just closes and nothing is collected.
        if (Succeeded(reply)) self->AfterRush(slotIndex);
        if (self->_progressPopup) self->_progressPopup->Hide();
    });
}

void ResearchSceneController::TutorialRushResearch(int slotIndex) {
    ComboManager* combos = Managers::Combo();
    if (!combos) return;
    engine::Handle<ResearchSceneController> self(this);
    combos->TutorialRushResearch(slotIndex, [self, slotIndex](RushComboResearchResponse& reply) {
        // On failure the progress popup stays open, whereas RushResearch closes it in both cases.
        if (!self || !Succeeded(reply)) return;
        self->AfterRush(slotIndex);
        if (self->_progressPopup) self->_progressPopup->Hide();
    });
}

// Defers the collection until the progress popup has closed, so the door animation is not played
// behind it. Without a progress popup no collection is started from here.
void ResearchSceneController::AfterRush(int slotIndex) {
    if (!_progressPopup) return;
    engine::Handle<ResearchSceneController> self(this);
    _progressPopup->setOnHide([self, slotIndex](Popup& popup) {
        if (!self) return;
        ResearchSlot* pod = self->PodAt(slotIndex);
        // When no pod answers to the index, the first pod stands in for it.
        if (!pod && !self->Pods.empty()) pod = self->Pods.front().get();
        if (pod) self->StartCoroutine(self->CompleteResearchAfterRush(engine::Handle<ResearchSlot>(pod)));
        // The handler removes itself so that a later, ordinary hide of the same popup does not
        // start another collection. It comes last because replacing the handler may destroy the
        // captures this lambda is still using.
        popup.setOnHide({});
    });
}

// Bridges the rush and the collection. Refresh lets the pod redraw as complete, the pause leaves
// that visible for a second, and CompleteResearch then sends the request. Input is off throughout,
// so the player cannot click the finished pod and collect it twice.
engine::Routine ResearchSceneController::CompleteResearchAfterRush(engine::Handle<ResearchSlot> slot) {
    touchEnabled(false);
    if (slot) slot->Refresh();
    engine::WaitForSeconds pause(1);
    co_yield pause;
    // Tested again because the pod may have been destroyed during the pause.
    if (slot) CompleteResearch(*slot);
}

// Collects the finished research of the slot's Index: request first, then the door, then the
// reveal. An index with no research is logged and left before input is switched off, so that exit
// has nothing to restore.
void ResearchSceneController::CompleteResearch(ResearchSlot& slot) {
    ComboManager* combos = Managers::Combo();
    const auto recipe = combos ? combos->GetResearchedCombo(slot.Index) : nullptr;
    if (!recipe) {
        SLog::Manager::Warn("CompleteResearch called on empty");
        return;
    }
    touchEnabled(false);
    _loading = ShowProcessing();
    AutoShowCompleted(false);
    engine::Handle<ResearchSceneController> self(this);
    engine::Handle<ResearchSlot> pod(&slot);
    // A copy, because the reveal is built after the request has completed, when the manager may no
    // longer hold this research.
    const Combo combo = *recipe;
    combos->CompleteResearch(slot.Index, [self, pod, combo](CompleteResearchResponse& reply) {
        if (!self) return;
        // The sound and the door animation run whatever the reply says; success only decides
        // whether the achievement is reported and the reveal shown.
        PlaySound(kFinishSound);
        const bool ok = Succeeded(reply);
        if (ok) RecordResearchedCombos();
        // Taken out of the reply now, since the reply is a reference for this callback while the
        // lambda below runs only after the door animation.
        const auto stats = reply.NewComboStats;
        const int index = pod ? pod->Index : 0;
        self->RefreshAdSpeedUpIfNecessary(index);
        // Runs once the door is open. The processing popup goes and input returns before the
        // reveal is loaded, so a failed request or a combo missing from the catalogue still leaves
        // the screen usable.
        const auto opened = [self, ok, stats, combo, index](ResearchSlot&) {
            if (!self) return;
            if (self->_loading) self->_loading->Hide();
            self->_loading = nullptr;
            self->touchEnabled(true);
            if (ok && InCatalogue(combo.resultCardID, "CompleteResearch"))
                self->ShowResearchComplete(ServiceComboCardData(combo, stats), index);
            AutoShowCompleted(true);
        };
        if (pod)
            pod->OpenDoor(opened);
        else
            self->touchEnabled(true);
    });
}

// Here the request comes first and the door closes only after it succeeds, the reverse of
// OnInstantResearch. The door is pure display, so no callback is passed to it.
void ResearchSceneController::OnStartResearch(int card1, int card2, int index) {
    ComboManager* combos = Managers::Combo();
    if (!combos) return;
    touchEnabled(false);
    engine::Handle<ResearchSceneController> self(this);
    combos->StartResearch(card1, card2, index, [self, index](ResearchComboResponse& reply) {
        if (!self) return;
        // Restored before the success test, so a refused request does not leave the screen locked.
        self->touchEnabled(true);
        if (!Succeeded(reply)) return;
        for (const auto& pod : self->Pods) {
            if (!pod || pod->Index != index) continue;
            // The status tested next is worked out inside Refresh, so the two cannot be swapped. A
            // research with 0 seconds left comes out as Complete, not InProgress, and its door is
            // not closed.
            pod->Refresh();
            if (pod->Status() != ResearchSlot::ResearchStatus::InProgress) continue;
            pod->CloseDoor();
            if (TutorialActive()) {
                // Input goes off again for the tutorial step that follows the event; this flow
                // does not switch it back on.
                self->touchEnabled(false);
                RaiseTutorialEvent("researchStarted");
            }
        }
        self->RefreshAdSpeedUpIfNecessary(index);
    });
}

// Closes the door first and sends the request from the door's callback, so the full closing and
// opening is seen even though the research takes no time. When the pod cannot be found nothing is
// sent and input is simply restored.
void ResearchSceneController::OnInstantResearch(int card1, int card2, int index) {
    touchEnabled(false);
    ResearchSlot* pod = PodAt(index);
    RefreshAdSpeedUpIfNecessary(index);
    engine::Handle<ResearchSceneController> self(this);
    const auto closed = [self, card1, card2, index](ResearchSlot& slot) {
        ComboManager* combos = Managers::Combo();
        if (!self || !combos) return;
        self->_loading = ShowProcessing();
        AutoShowCompleted(false);
        // Nothing has been started yet, so the price covers the full research time and not a
        // remainder. If the two cards give no combo, the cost sent is 0 and the reveal is skipped
        // later.
        const auto recipe = combos->GetComboResult(card1, card2);
        const int cost =
            recipe ? FinishNowCost(static_cast<std::int64_t>(combos->GetResearchTime(*recipe, index))) : 0;
        engine::Handle<ResearchSlot> opened(&slot);
        combos->InstantResearch(
            card1, card2, index, cost, [self, opened, recipe, index](CompleteResearchResponse& reply) {
                if (!self) return;
                const bool ok = Succeeded(reply);
                if (ok) RecordResearchedCombos();
                const auto stats = reply.NewComboStats;
                // Waits for the opening door, as in CompleteResearch, and so carries its own
                // copies of the outcome and the stats.
                const auto done = [self, ok, stats, recipe, index](ResearchSlot&) {
                    if (!self) return;
                    if (self->_loading) self->_loading->Hide();
                    self->_loading = nullptr;
                    self->touchEnabled(true);
                    if (ok && recipe && InCatalogue(recipe->resultCardID, "InstantResearch"))
                        self->ShowResearchComplete(ServiceComboCardData(*recipe, stats), index);
                    AutoShowCompleted(true);
                };
                if (opened)
                    opened->OpenDoor(done);
                else
                    self->touchEnabled(true);
            });
    };
    if (pod)
        pod->CloseDoor(closed);
    else
        touchEnabled(true);
}

void ResearchSceneController::ShowResearchComplete(const ServiceComboCardData& combo, int slot) {
    PopupManager* popups = Managers::Popup();
    ResearchCompletePopup* reveal = popups ? popups->Load<ResearchCompletePopup>() : nullptr;
    if (!reveal) return;
    reveal->Init(combo, slot);
    engine::Handle<ResearchSceneController> self(this);
    // The pods are redrawn when the reveal appears, so the collected pod changes its look behind
    // the popup.
    reveal->setOnShow([self](Popup&) {
        if (!self) return;
        for (const auto& pod : self->Pods)
            if (pod) pod->Refresh();
    });
    // The tutorial moves on when the player closes the reveal, not when the reply arrives. The
    // tutorial is checked at that moment, as it may have ended in between.
    reveal->setOnHide([](Popup&) {
        if (TutorialActive()) RaiseTutorialEvent("researchFinished");
    });
    reveal->Show();
}

// The counterpart of ResearchFinishNow with its own consent flag: agreeing to pay for a research
// does not cover a mastery. There is no index because the manager is asked for a single mastery.
void ResearchSceneController::MasteryFinishNow() {
    if (_gemsConfirmedForMastery) {
        RushMastery();
        return;
    }
    const ComboManager* combos = Managers::Combo();
    const int cost = TutorialActive() || !combos ? 0 : FinishNowCost(combos->GetMasteryTimeLeft());
    PopupManager* popups = Managers::Popup();
    RechargePopup* confirm = popups ? popups->Load<RechargePopup>() : nullptr;
    if (!confirm) return;
    engine::Handle<ResearchSceneController> self(this);
    confirm->Init(LocalizationUtil::LocalizeMessage("Are you sure you want to use gems?",
                                                    "Instant Research Confirm Title"),
                  LocalizationUtil::LocalizeUI("Mastery"), cost,
                  StoreNavigationData("finish_mastery", "", -1), [self] {
                      if (!self) return;
                      self->_gemsConfirmedForMastery = true;
                      self->RushMastery();
                  });
    confirm->Stackable = true;
    confirm->Show();
}

void ResearchSceneController::RushMastery() {
    ComboManager* combos = Managers::Combo();
    const PlayerManager* player = Managers::Player();
    if (!combos) return;
    const int cost = FinishNowCost(combos->GetMasteryTimeLeft());
    if (player && player->HardCurrency() < cost) {
        OfferGems("finish_mastery");
        if (_masteryProgressPopup) {
            _masteryProgressPopup->Hide();
            _masteryProgressPopup->ShowOrQueue();
        }
        return;
    }
    engine::Handle<ResearchSceneController> self(this);
    combos->SpeedUpComboMastery([self](SpeedUpComboMasteryResponse& reply) {
        if (!self) return;
        // Installed before the Hide below, for the same reason as in RushResearch: the closing
        // popup is what starts the collection.
        if (Succeeded(reply) && self->_masteryProgressPopup)
            self->_masteryProgressPopup->setOnHide([self](Popup& popup) {
                // The pod is looked up when the popup hides, not when the reply came, so a pod
                // destroyed in the meantime is skipped.
                if (self && self->MasteryPod)
                    self->StartCoroutine(
                        self->CompleteMasteryAfterRush(engine::Handle<ResearchSlot>(self->MasteryPod.get())));
                popup.setOnHide({});
            });
        if (self->_masteryProgressPopup) self->_masteryProgressPopup->Hide();
    });
}

engine::Routine ResearchSceneController::CompleteMasteryAfterRush(engine::Handle<ResearchSlot> slot) {
    touchEnabled(false);
    if (slot) slot->Refresh();
    engine::WaitForSeconds pause(1);
    co_yield pause;
    if (slot) CompleteMastery(*slot);
}

// Collects the finished mastery in the same order as CompleteResearch. The slot only supplies the
// door to open; which combo is collected comes from the manager.
void ResearchSceneController::CompleteMastery(ResearchSlot& slot) {
    ComboManager* combos = Managers::Combo();
    const auto combo = combos ? combos->GetMasteredCombo() : nullptr;
    if (!combo) {
        SLog::Manager::Warn("CompleteMastery called on empty");
        return;
    }
    touchEnabled(false);
    _loading = ShowProcessing();
    engine::Handle<ResearchSceneController> self(this);
    engine::Handle<ResearchSlot> pod(&slot);
    // The id alone is enough, because the card to show is asked for after the update.
    const int cardID = combo->CardID;
    combos->UpdateComboMastery([self, pod, cardID](UpdateComboMasteryResponse& reply) {
        if (!self) return;
        PlaySound(kFinishSound);
        const bool ok = Succeeded(reply);
        const auto opened = [self, ok, cardID](ResearchSlot&) {
            if (!self) return;
            if (self->_loading) self->_loading->Hide();
            self->_loading = nullptr;
            self->touchEnabled(true);
            // Fetched anew instead of captured, since this runs after the reply and the door
            // animation.
            ComboManager* manager = Managers::Combo();
            if (!ok || !manager || !InCatalogue(cardID, "CompleteMastery")) return;
            if (auto card = manager->GetMaxStatsForCombo(cardID)) self->ShowMasteryComplete(card);
        };
        if (pod)
            pod->OpenDoor(opened);
        else
            self->touchEnabled(true);
    });
}

void ResearchSceneController::ShowMasteryComplete(const std::shared_ptr<ServiceCardData>& card) {
    if (!_masteryCompletePopup) {
        PopupManager* popups = Managers::Popup();
        _masteryCompletePopup = popups ? popups->Load<MasteryCompletePopup>() : nullptr;
        if (!_masteryCompletePopup) return;
        // The popup survives being hidden, so the show handler is set just once, here. Init below
        // must still run each time to give it the new card.
        _masteryCompletePopup->DontDestroyOnHide = true;
        engine::Handle<ResearchSceneController> self(this);
        _masteryCompletePopup->setOnShow([self](Popup&) {
            if (self && self->MasteryPod) self->MasteryPod->Refresh();
        });
    }
    _masteryCompletePopup->Init(card);
    _masteryCompletePopup->Show();
}

void ResearchSceneController::OnStartMastery(int cardID, bool useMasteryStones) {
    ComboManager* combos = Managers::Combo();
    if (!combos) return;
    touchEnabled(false);
    engine::Handle<ResearchSceneController> self(this);
    combos->StartComboMastery(cardID, useMasteryStones, [self](MasterComboResponse& reply) {
        if (self) {
            self->touchEnabled(true);
            if (Succeeded(reply) && self->MasteryPod) {
                self->MasteryPod->Refresh();
                // Refresh has just worked this status out, so a mastery that is not running leaves
                // the door alone.
                if (self->MasteryPod->Status() == ResearchSlot::ResearchStatus::InProgress)
                    self->MasteryPod->CloseDoor();
            }
        }
        // Sent after success and failure alike, and even when the controller is gone.
        // ResearchCompleteNotification listens and recounts from the managers, so an extra message
        // costs it only a recount.
        Messenger::Broadcast("COMBO_MASTERY_RESEARCH_STARTED");
    });
}
