// The hero squad screen's side of training: a tap on a hero, the locked hero's explanation,
// instant training paid with gems, the running training with its finish-now, and the collection
// of a finished training, each ending in "HERO_TRAINING_UPDATED".
#include <memory>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/Routine.h"
#include "heroes/HeroSquadScreen.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/LeaderTrainingPopup.h"
#include "heroes/LeaderTrainingProgressPopup.h"
#include "net/GameServiceResponse.h"
#include "net/TimeManager.h"
#include "records/Card.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceUserTaskData.h"
#include "responses/StoreResponses.h"
#include "state/CardManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "ui/CallToActionPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopPopup.h"
#include "ui/StoreNavigationData.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// A reply counts as a success only when it carries a Response whose Result is true, so a reply
// without a Response is treated as a failure. The squad replies below go through the same test.
bool Succeeded(const GameServiceResponse& reply) {
    return reply.Response && reply.Response->Result;
}

// Shows a passing message that needs no answer. Without a popup manager the text is dropped.
void Notice(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

// A missing player counts as 0 gems, so any positive price then leads to the gem offer instead of
// a request.
int Gems() {
    const PlayerManager* player = Managers::Player();
    return player ? player->HardCurrency() : 0;
}

// Too few gems: the offer to buy some, whose action opens the currency tab once it has closed.
void OfferGems(const char* messageKey, const char* message, const char* navigation) {
    PopupManager* popups = Managers::Popup();
    CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr;
    if (!offer) return;
    offer->Init(LocalizationUtil::getLocalizedString("Messages/Not Enough Gems", "Not Enough Gems"),
                LocalizationUtil::getLocalizedString(messageKey, message),
                LocalizationUtil::getLocalizedString("UI Text/Get Gems", "Get Gems"), "", "HardCurrencyIconLarge", false,
                false, "", true);
    // The callbacks below run after this function has returned, so they capture an owned string
    // instead of the raw pointer.
    const std::string element = navigation;
    // The hide handler is installed from inside the action, so closing the offer without taking
    // the action does not lead to the shop from here.
    offer->setOnAction([element](CallToActionPopup& shown) {
        shown.setOnHide([element](Popup&) {
            PopupManager* manager = Managers::Popup();
            ShopPopup* shop = manager ? manager->Shop(StoreNavigationData(element, "", -1), ShopTab::Currency, false,
                                                      nullptr, true)
                                      : nullptr;
            if (shop) shop->Show();
        });
    });
    offer->Show();
}

}  // namespace

// Accepts null, so callers can pass the result of SlotOf or a slot handle that has gone empty
// without testing it first.
void HeroSquadSceneController::ShowSlotViews(HeroSquadSlot* slot, bool show) {
    if (slot) slot->ShowPipsAndBonus(show);
}

// Keeps the popup in _loading for HideLoading to close. Each call replaces the handle, so a flow
// should hide its loading popup before the next one is shown.
void HeroSquadSceneController::ShowLoading() {
    PopupManager* popups = Managers::Popup();
    _loading = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Loading...")) : nullptr;
}

namespace {

// The follow-up of a loading popup runs once it has gone.
engine::Routine AfterHidden(engine::Handle<Popup> loading, std::function<void()> then) {
    // The wait ends when the popup reports Hidden or when its handle goes empty, so a destroyed or
    // never created loading popup cannot hold the follow-up back. Both parameters are taken by
    // value because the coroutine outlives the call that started it.
    engine::WaitWhile hiding([loading] { return loading && loading->State != Popup::TState::Hidden; });
    co_yield hiding;
    if (then) then();
}

}  // namespace

// Closes the current loading popup and, if asked, runs a follow-up once it is fully hidden. An
// empty function means hide only, which is what the failure paths pass.
void HeroSquadSceneController::HideLoading(std::function<void()> afterHide) {
    engine::Handle<Popup> loading = _loading;
    // Cleared before hiding, with the local handle kept for the wait, so a later ShowLoading can
    // store a new popup without disturbing this one.
    _loading = nullptr;
    if (loading) loading->Hide();
    if (!afterHide) return;
    // On the popup layer's runner: the follow-up outlives the request that asked for it.
    if (PopupManager* popups = Managers::Popup())
        popups->StartPopupCoroutine(AfterHidden(loading, std::move(afterHide)));
}

// The variant without a slot opens training for the first hero of the row and does nothing when
// the row is empty.
void HeroSquadSceneController::ShowTrainingPopup() {
    if (_heroes.empty() || !_heroes.front()) return;
    ShowTrainingPopup(*_heroes.front());
}

// A locked hero gets a notice explaining how to unlock it. An unlocked one gets the training
// popup, with its callbacks bound anew to this slot on each call.
void HeroSquadSceneController::ShowTrainingPopup(HeroSquadSlot& slot) {
    if (!slot.model()) return;
    const ServiceDeckCommanderData& hero = *slot.model();
    if (!hero.IsUnlocked) {
        const CardManager* cards = Managers::Card();
        const ServiceCommanderUnlockData* unlock = cards ? cards->GetCommanderUnlockData(hero.CardID) : nullptr;
        std::string message;
        // Reward leaders get the event text with the card's name in {x}, the others the PvP text
        // with the required level: a PVPLevelReq of 12 reads "Reach PvP level 12 to unlock this
        // leader." A leader without an unlock entry takes the second text with level 0 and is
        // logged.
        if (unlock && unlock->IsReward) {
            message = LocalizationUtil::getLocalizedString("Messages/Arena Unlock Premium Leader Message",
                                                           "Win {x} in special events to unlock this leader.");
            const auto card = hero.BaseCard();
            StringFormat::ReplaceAll(message, "{x}", card ? card->Name() : std::string());
        } else {
            message = LocalizationUtil::getLocalizedString("Messages/Arena Unlock Leader Message",
                                                           "Reach PvP level {x} to unlock this leader.");
            StringFormat::ReplaceAll(message, "{x}", std::to_string(unlock ? unlock->PVPLevelReq : 0));
        }
        if (!unlock) SLog::Default::Warn("HeroSquadSceneController: leader " + std::to_string(hero.CardID) +
                                            " has no leader-store entry");
        Notice(message);
        return;
    }
    if (!_leaderTrainingPopup) return;
    LeaderTrainingPopup& popup = *_leaderTrainingPopup;
    popup.Init(hero, &slot);
    // The callbacks hold handles and test them on every call, so one that arrives after the screen
    // or the slot is gone does nothing.
    engine::Handle<HeroSquadSceneController> self(this);
    engine::Handle<HeroSquadSlot> source(&slot);
    popup.setOnShow([source](Popup&) {
        if (source) source->ShowPipsAndBonus(false);
    });
    popup.setOnHide([source](Popup&) {
        const PopupManager* popups = Managers::Popup();
        // The slot's views return only when no other popup is open or queued. When this popup
        // hides to make way for the gem offer and waits in the queue, they stay hidden until it is
        // finally closed.
        if (source && popups && !popups->popupIsOpen() && popups->queueIsEmpty()) source->ShowPipsAndBonus(true);
    });
    popup.setOnInstantTrain([self](int cardID) {
        if (self) self->InstantTrain(cardID);
    });
    popup.setOnCompleteTraining([self, source] {
        if (!self) return;
        // Shown explicitly because another popup follows, and the hide handler above may then
        // leave the slot's views hidden.
        self->ShowSlotViews(source.get(), true);
        if (self->_leaderTrainingPopup) self->_leaderTrainingPopup->Hide();
        self->ShowTrainingCompletePopup();
    });
    popup.setOnGetMore([self, source] {
        if (!self) return;
        self->ShowSlotViews(source.get(), true);
        if (self->_leaderTrainingPopup) self->_leaderTrainingPopup->Hide();
        self->ShowEventInfoPopup();
    });
    popup.Show();
}

// Checks gems first, then the hero's level, and only then asks for confirmation; the request is
// sent from the confirmation's callback. The price is read from the training popup, so that popup
// must have been set up for this hero.
void HeroSquadSceneController::InstantTrain(int heroCardID) {
    LeaderTrainingPopup* popup = _leaderTrainingPopup.get();
    if (!popup) return;
    // Holding exactly the price is enough: with a cost of 120, 119 gems bring up the offer and 120
    // go on.
    if (Gems() < popup->InstantTrainCost) {
        OfferGems("Messages/Not Enough Gems Instant Training Message", "Get more gems to instantly complete training.",
                  "instant_training");
        // The training popup comes back once the offer has gone.
        popup->Hide();
        popup->ShowOrQueue();
        return;
    }
    HeroSquadSlot* slot = SlotOf(heroCardID);
    if (!slot || !slot->model()) return;
    const ServiceDeckCommanderData& hero = *slot->model();
    // The hero's level must reach the training level being bought. With TrainingLevel 3 the next
    // step is 4, so a hero at level 3 is refused with "level 4" in the message and one at level 4
    // passes.
    if (hero.Level < hero.TrainingLevel + 1) {
        std::string message = LocalizationUtil::getLocalizedString("Messages/Need Higher Level Training Message",
                                                                   "Upgrade this hero to level {x} to train.");
        StringFormat::ReplaceAll(message, "{x}", std::to_string(hero.TrainingLevel + 1));
        Notice(message);
        return;
    }
    const HeroTrainingManager* training = Managers::HeroTraining();
    const ItemManager* items = Managers::Items();
    // The ingredient cost is looked up for the step after the level the popup displays, with the
    // slot's record as fallback when the popup has no commander.
    const int trainingLevel = popup->commander() ? popup->commander()->TrainingLevel : hero.TrainingLevel;
    const auto cost = training ? training->GetTrainingReqForLevel(trainingLevel + 1) : nullptr;
    std::string text = LocalizationUtil::LocalizeMessage("Instantly complete training for {x} gems?",
                                                         "Instant Training Confirm Message");
    StringFormat::ReplaceAll(text, "{x}", std::to_string(popup->InstantTrainCost));
    // The extra line appears only when the player is short of the ingredient: needing 50 and
    // holding 30 adds it, holding 50 does not. It names the ingredient but not the missing amount,
    // and the gem price is unchanged by it.
    if (cost && items && items->GetNumItem(cost->IngredientID) < cost->IngredientQuantity) {
        const auto ingredient = items->GetItem(cost->IngredientID);
        std::string extra =
            LocalizationUtil::LocalizeMessage("This includes the cost of the additional {x} you need.",
                                              "Instant Training Cost Explanation Message");
        StringFormat::ReplaceAll(extra, "{x}", ingredient ? ingredient->NamePlural() : std::string());
        text += "\n" + extra;
    }
    PopupManager* popups = Managers::Popup();
    ConfirmPopup* confirm = popups ? popups->Load<ConfirmPopup>() : nullptr;
    if (!confirm) return;
    engine::Handle<HeroSquadSceneController> self(this);
    engine::Handle<HeroSquadSlot> source(slot);
    confirm->Init(LocalizationUtil::LocalizeUI("Instant Train!"), text, [self, source, heroCardID](bool yes) {
        // Declining leaves the training popup as it is and sends nothing.
        if (!yes || !self) return;
        if (self->_leaderTrainingPopup) self->_leaderTrainingPopup->Hide();
        self->ShowSlotViews(source.get(), true);
        self->touchEnabled(false);
        self->ShowLoading();
        HeroTrainingManager* heroes = Managers::HeroTraining();
        if (!heroes) return;
        heroes->InstantHeroTraining(heroCardID, [self, heroCardID](GameServiceResponse& reply) {
            if (!self) return;
            const bool ok = Succeeded(reply);
            // On success the completion popup waits until the loading popup has gone. On failure
            // the empty function just closes the loading popup, and touch comes back either way.
            self->HideLoading(ok ? std::function<void()>([self, heroCardID] {
                if (self) self->ShowInstantTrainingCompletePopup(heroCardID);
            })
                                 : std::function<void()>());
            self->touchEnabled(true);
        });
    });
    confirm->Show();
}

// Shows the first current training task. If it has already run out, it is collected at once
// instead of being displayed.
void HeroSquadSceneController::ShowTrainingProgressPopup() {
    const HeroTrainingManager* training = Managers::HeroTraining();
    const auto tasks = training ? training->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    if (tasks.empty()) return;
    const auto task = tasks.front();
    const TimeManager* clock = Managers::GameTime();
    // A task ending exactly now counts as finished: with EndTime 1000, a clock at 1000 collects it
    // and one at 999 shows the progress popup. A missing clock reads as 0, so a task with a
    // positive end time is then taken as still running.
    if (task->EndTime <= (clock ? clock->seconds() : 0)) {
        ShowTrainingCompletePopup();
        return;
    }
    if (!_leaderTrainingProgressPopup) return;
    // RecordOf falls back to a locked placeholder for an unknown card, which is why the result is
    // dereferenced without a test. The slot may be null, and the handlers below allow for that.
    const auto hero = RecordOf(task->TaskID1);
    HeroSquadSlot* slot = SlotOf(task->TaskID1);
    LeaderTrainingProgressPopup& popup = *_leaderTrainingProgressPopup;
    popup.Init(*hero, task, slot);
    engine::Handle<HeroSquadSceneController> self(this);
    engine::Handle<HeroSquadSlot> source(slot);
    popup.setOnShow([source](Popup&) {
        if (source) source->ShowPipsAndBonus(false);
    });
    popup.setOnHide([source](Popup&) {
        if (source) source->ShowPipsAndBonus(true);
    });
    popup.setOnFinishNow([self](int taskIndex) {
        if (self) self->FinishNow(taskIndex);
    });
    // The popup opens from the scroll's callback, once the row is back at its front where the hero
    // in training stands. The handles are tested again because the tween takes time.
    scrollToFront([self] {
        if (self && self->_leaderTrainingProgressPopup) self->_leaderTrainingProgressPopup->Show();
    });
}

// Pays gems to end the running training, then collects it through ShowTrainingCompletePopup. The
// price comes from the progress popup.
void HeroSquadSceneController::FinishNow(int taskIndex) {
    LeaderTrainingProgressPopup* popup = _leaderTrainingProgressPopup.get();
    if (!popup) return;
    if (Gems() < popup->FinishNowCost()) {
        OfferGems("Messages/Not Enough Gems Training Message", "Get more gems to finish this training.",
                  "leader_training_progress_popup");
        // The offer is already up at this point, so hiding and then queueing brings the progress
        // popup back after it.
        popup->Hide();
        popup->ShowOrQueue();
        return;
    }
    // The slot is looked up again from the task's card, since the row may hold different slots
    // than when the popup was set up.
    HeroSquadSlot* slot = popup->task() ? SlotOf(popup->task()->TaskID1) : nullptr;
    if (slot) popup->SetSourceHero(slot);
    popup->Hide();
    touchEnabled(false);
    ShowLoading();
    HeroTrainingManager* training = Managers::HeroTraining();
    if (!training) return;
    engine::Handle<HeroSquadSceneController> self(this);
    engine::Handle<HeroSquadSlot> source(slot);
    training->RushHeroTraining(taskIndex, [self, source](GameServiceResponse& reply) {
        if (!self) return;
        const bool ok = Succeeded(reply);
        // A successful rush only ends the training; the follow-up then collects it. The update is
        // broadcast here without waiting for the collection, which sends its own broadcast when it
        // succeeds.
        self->HideLoading(ok ? std::function<void()>([self] {
            if (!self) return;
            self->ShowTrainingCompletePopup();
            Messenger::Broadcast<>(kUpdated);
        })
                             : std::function<void()>());
        self->ShowSlotViews(source.get(), true);
        self->touchEnabled(true);
    });
}

// Collects the finished training with two requests in sequence: completing the task, then fetching
// the squad again. Touch stays off and the loading popup up across both.
void HeroSquadSceneController::ShowTrainingCompletePopup() {
    HeroTrainingManager* training = Managers::HeroTraining();
    const auto tasks = training ? training->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    // The list is empty when there is no training manager, so past this line the manager is known
    // to exist.
    if (tasks.empty()) return;
    touchEnabled(false);
    ShowLoading();
    // The fanfare starts from the level before the step.
    if (_leaderTrainingCompletePopup) _leaderTrainingCompletePopup->Init(*RecordOf(tasks.front()->TaskID1));
    engine::Handle<HeroSquadSceneController> self(this);
    training->CompleteHeroTraining(tasks.front()->Index, [self](GameServiceResponse& reply) {
        if (!self) return;
        if (!Succeeded(reply)) {
            self->HideLoading();
            self->touchEnabled(true);
            return;
        }
        HeroTrainingManager* heroes = Managers::HeroTraining();
        if (!heroes) return;
        // The squad is fetched before the popup is shown and the update broadcast, so neither
        // happens until the second reply has succeeded.
        heroes->GetHeroSquad([self](HeroSquadResponse& squad) {
            if (!self) return;
            // The screen is released before the result is tested, so a failed fetch still closes
            // the loading popup and restores touch.
            self->HideLoading();
            self->touchEnabled(true);
            if (!Succeeded(squad)) return;
            if (self->_leaderTrainingCompletePopup) self->_leaderTrainingCompletePopup->ShowOrQueue();
            Messenger::Broadcast<>(kUpdated);
        });
    });
}

// Counterpart of the collection above for training bought outright: there is no task to complete,
// so it only fetches the squad and then shows the step.
void HeroSquadSceneController::ShowInstantTrainingCompletePopup(int heroCardID) {
    touchEnabled(false);
    ShowLoading();
    const HeroTrainingManager* training = Managers::HeroTraining();
    if (!training || !training->GetCommander(heroCardID)) {
        // Neither the squad nor the leader records know the hero: nothing to show the step of.
        SLog::Default::Warn("HeroSquadSceneController: no record of hero " + std::to_string(heroCardID));
        HideLoading();
        touchEnabled(true);
        return;
    }
    // A copy one level lower: the manager's record stays what the server sent.
    auto before = RecordOf(heroCardID);
    // The purchase has already gone through, so the level before the step is one less: a record at
    // 5 starts the popup from 4. The lower bound keeps a record at 0 from becoming -1.
    before->TrainingLevel = std::max(0, before->TrainingLevel - 1);
    if (_leaderTrainingCompletePopup) _leaderTrainingCompletePopup->Init(*before);
    engine::Handle<HeroSquadSceneController> self(this);
    Managers::HeroTraining()->GetHeroSquad([self](HeroSquadResponse& squad) {
        if (!self) return;
        self->HideLoading();
        self->touchEnabled(true);
        // After a failed fetch the prepared popup is not shown and no update is broadcast.
        if (!Succeeded(squad)) return;
        if (self->_leaderTrainingCompletePopup) self->_leaderTrainingCompletePopup->ShowOrQueue();
        Messenger::Broadcast<>(kUpdated);
    });
}
