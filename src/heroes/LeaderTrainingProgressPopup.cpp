/*
 * Runs the countdown popup of one training task, from the first drawing to the ad speed-up. Init
 * stores the task and the seconds left, Update counts those down by frame time, and Refresh sets
 * them again from the game clock, reprices the immediate finish and hides the popup at zero.
 * Finishing at once is left to the owner's action. The speed-up goes from the video to the server
 * request and then to OnSpeedUpReply, which swaps in the new task; taps stay off along that path.
 */
#include "heroes/LeaderTrainingProgressPopup.h"

#include <algorithm>
#include <cmath>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/Time.h"
#include "heroes/HeroTrainingManager.h"
#include "heroes/TrainingPopupMotion.h"
#include "net/TimeManager.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceUserTaskData.h"
#include "responses/StoreResponses.h"
#include "store/AdManager.h"
#include "ui/LoadingPopup.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;
using Quobbly::Utils::ScreenUtil;

namespace {

// Falls back to 0 without a time manager. A task's whole EndTime then counts as time left, so the
// training looks unfinished rather than done.
std::int64_t GameSeconds() {
    const TimeManager* time = Managers::GameTime();
    return time ? time->seconds() : 0;
}

// The slot sits higher when its bonus panel is full.
void PlaceSlot(HeroSquadSlot& slot) {
    // Three or more bonuses count as full; a slot without a bonus panel takes the lower place.
    const bool full = slot.SquadBonus && slot.SquadBonus->NumBonuses() >= 3;
    engine::Vector3 at = slot.transform().localPosition();
    at.y = full ? 0.95f : 0.5f;
    slot.transform().SetLocalPosition(at);
}

}  // namespace

// The step lies between 9, which gives 1.31, and 10, which gives 1.15. Refresh uses the result as
// the local x of each cost icon.
float GemIconX(int price) {
    return price < 10 ? 1.31f : 1.15f;
}

// The source slot may be null: the island then falls back to 0 and the leader figure is switched
// off. The boost table may be null too, when there is no training manager. The next bonus is asked
// for at TrainingLevel + 1, so a hero at level 4 shows the boosts of 4 and 5.
LeaderTrainingProgressPopup& LeaderTrainingProgressPopup::Init(const ServiceDeckCommanderData& hero,
                                                               std::shared_ptr<const ServiceUserTaskData> task,
                                                               HeroSquadSlot* source) {
    Popup::Init();
    _sourceHero = source;
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto table = heroes ? heroes->GetBoostLevels(hero.CardID) : nullptr;
    if (Hero) {
        const int island = source && source->Leader ? source->Leader->island() : 0;
        Hero->Init(hero, island);
        Hero->InTraining(true);
        PlaceSlot(*Hero);
    }
    if (CurrentBonus) CurrentBonus->Init(hero, table, hero.TrainingLevel, false);
    if (NextBonus) NextBonus->Init(hero, table, hero.TrainingLevel + 1, true);
    _task = std::move(task);
    // Clamped at zero, so a task that ends at 1000 has 60 seconds left at 940 and 0 at 1010. A
    // missing task also gives 0, which stops Update from counting.
    _trainingTimeRemaining = _task ? static_cast<float>(std::max<std::int64_t>(_task->EndTime - GameSeconds(), 0)) : 0;
    PopAnimation = TPopAnimation::Custom;
    ShowSound = kSwipeSound;
    HideSound = kSwipeSound;
    if (Hero && Hero->Leader) {
        Hero->Leader->transform().SetLocalPosition({0, 0, 0});
        Hero->Leader->transform().SetLocalScale({1, 1, 1});
        Hero->Leader->gameObject().SetActive(source != nullptr);
    }
    if (Details) {
        // Off to the right, keeping its depth in front of the frame.
        Details->transform().SetLocalPosition(
            {trainingmotion::kDetailsAway, 0, Details->transform().localPosition().z});
        Details->transform().SetLocalScale({1, 1, 1});
    }
    transform().SetLocalScale({1, 1, 1});
    // The countdown and price are drawn before the first frame shows them.
    if (_trainingTimeRemaining > 0) Refresh();
    return *this;
}

void LeaderTrainingProgressPopup::Update() {
    if (_trainingTimeRemaining <= 0 || !IsVisible()) return;
    const float step = static_cast<float>(engine::Time::deltaTime());
    // Refreshes once per whole second crossed rather than each frame: from 12.01 with a step of
    // 0.02 the floor drops from 12 to 11. Refresh writes the clock's value into the counter, and
    // the step is taken off afterwards, so frame time cannot drift away from the game clock for
    // longer than about a second.
    if (std::floor(_trainingTimeRemaining - step) < std::floor(_trainingTimeRemaining)) Refresh();
    _trainingTimeRemaining -= step;
}

void LeaderTrainingProgressPopup::Refresh() {
    if (!_task) return;
    const std::int64_t now = GameSeconds();
    const std::int64_t left = std::max<std::int64_t>(_task->EndTime - now, 0);
    _trainingTimeRemaining = static_cast<float>(left);
    if (FinishNowButton) FinishNowButton->SetActive(_task->EndTime > now);
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    if (SpeedUpButton) SpeedUpButton->SetActive(heroes && heroes->IsAdSpeedUpOffered(*_task, now));
    // The buttons are already set by now, but the price and the text are skipped, since a finished
    // task has nothing left to sell.
    if (left == 0) {
        Hide();
        return;
    }
    ScreenUtil::ShowCountdown(TimeText.get(), left, LocalizationUtil::LocalizeUI("Training Complete!"),
                              LocalizationUtil::LocalizeUI("Time Remaining:"), true, false);
    _finishNowCost = heroes ? heroes->FinishNowCost(*_task, now) : 0;
    for (const auto& text : CostTexts)
        if (text) text->SetText(std::to_string(_finishNowCost));
    for (const auto& icon : CostIcons) {
        if (!icon) continue;
        engine::Vector3 at = icon->transform().localPosition();
        at.x = GemIconX(_finishNowCost);
        icon->transform().SetLocalPosition(at);
    }
}

// Passes on the task's index and does no more: the price is not charged here and the popup stays
// open.
void LeaderTrainingProgressPopup::OnFinishNow() {
    if (_onFinishNow && _task) _onFinishNow(_task->Index);
}

void LeaderTrainingProgressPopup::OnSpeedUp() {
    AdManager* ads = Managers::Ads();
    if (!ads || !_task) return;
    // Taps stay off from here until touchBack or OnSpeedUpReply turns them on again. The callbacks
    // hold a handle instead of a bare pointer, because the popup may be gone when the video or the
    // server answers.
    IsTouchEnabled(false);
    engine::Handle<LeaderTrainingProgressPopup> self(this);
    const auto touchBack = [self] {
        if (self) self->IsTouchEnabled(true);
    };
    ads->StartRewardVideo(
        "Training Popup", "trainingAd",
        [self](RecordAdBoostResponse&) {
            if (!self || !self->_task) return;
            PopupManager* popups = Managers::Popup();
            self->_loading = popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing"))
                                    : nullptr;
            HeroTrainingManager* heroes = Managers::HeroTraining();
            if (!heroes) {
                // Without a manager there is no request to wait for, so the reply runs at once to
                // remove the loading popup and give taps back.
                self->OnSpeedUpReply();
                return;
            }
            heroes->SpeedUpHeroTrainingAd(self->_task->Index, [self](RecordAdBoostResponse&) {
                if (self) self->OnSpeedUpReply();
            });
        },
        {}, touchBack,
        // A video closed early grants nothing; the popup takes taps again.
        touchBack);
}

// Ends the speed-up on both routes, with or without a request. The old end time is read before
// _task is replaced, because the comparison below needs both. An empty task list means no training
// is running any more, so the popup closes.
void LeaderTrainingProgressPopup::OnSpeedUpReply() {
    if (_loading) _loading->Hide();
    _loading = nullptr;
    Messenger::Broadcast<>(TrainingStatus::kUpdated);
    const std::int64_t oldEnd = _task ? _task->EndTime : 0;
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto tasks = heroes ? heroes->GetCurrentTrainingTasks() : std::vector<std::shared_ptr<ServiceUserTaskData>>{};
    IsTouchEnabled(true);
    if (tasks.empty()) {
        Hide();
        return;
    }
    _task = tasks.front();
    // Only a speed-up that moved the end uses up the day's offer.
    if (_task->EndTime != oldEnd) HeroTrainingManager::RecordAdSpeedUp(GameSeconds());
    Refresh();
}

// Needs the hero slot to move; the source slot and the details may be null and are passed on as
// they are.
std::shared_ptr<engine::Tween> LeaderTrainingProgressPopup::PopInAnimation() {
    if (!Hero) return nullptr;
    return trainingmotion::In(*Hero, _sourceHero.get(), Details.get(), true);
}

std::shared_ptr<engine::Tween> LeaderTrainingProgressPopup::PopOutAnimation() {
    if (!Hero) return nullptr;
    return trainingmotion::Out(*Hero, _sourceHero.get(), Details.get(), true);
}
