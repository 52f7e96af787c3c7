/*
 * Shows hero training on screen: a countdown with its progress strip, a row of level pips and a
 * badge for a finished training. TrainingStatus redraws from the game clock in Refresh, while
 * Update counts down by frame time in between. When that count runs out, Update broadcasts
 * kUpdated, the same message that Awake subscribes to, so OnTrainingUpdated then takes up the
 * current task. The pips and the badge share no state with the countdown.
 */
#include "heroes/TrainingViews.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/Time.h"
#include "engine/UiButton.h"
#include "heroes/HeroTrainingManager.h"
#include "net/TimeManager.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceUserTaskData.h"
#include "state/CardManager.h"

namespace {

std::int64_t GameSeconds() {
    const TimeManager* time = Managers::GameTime();
    return time ? time->seconds() : 0;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void PlaceX(const engine::Handle<engine::GameObject>& object, float x) {
    if (!object) return;
    engine::Vector3 at = object->transform().localPosition();
    at.x = x;
    object->transform().SetLocalPosition(at);
}

}  // namespace

void TrainingStatus::Awake() {
    Messenger::AddListener<>(kUpdated, Watch(), [this] { OnTrainingUpdated(); });
}

// The difference is taken before the conversion to float, which holds whole seconds exactly only
// up to 16777216. A task already past its end gives 0, not a negative time.
float TrainingStatus::TimeLeftNow() const {
    if (!_task) return 0;
    return static_cast<float>(std::max<std::int64_t>(_task->EndTime - GameSeconds(), 0));
}

// A null task is allowed and reads as no time left, so the view shows as complete.
void TrainingStatus::Init(std::shared_ptr<const ServiceUserTaskData> task, float totalTrainingTime) {
    _task = std::move(task);
    if (_task && _task->EndTime <= 0)
        SLog::Default::Warn("TrainingStatus | training task {0} has no end time: shown as complete", _task->Index);
    if (Leader && _task) {
        const HeroTrainingManager* heroes = Managers::HeroTraining();
        const ServiceDeckCommanderData* hero = heroes ? heroes->GetCommander(_task->TaskID1) : nullptr;
        const CardManager* cards = Managers::Card();
        if (hero) Leader->Init(cards ? cards->GetCardByID(hero->CardID) : nullptr, hero->Level);
    }
    _timeRemaining = TimeLeftNow();
    // Must be set before Refresh, which divides by it.
    _totalTrainingTime = totalTrainingTime;
    Refresh();
}

void TrainingStatus::Refresh() {
    _timeRemaining = TimeLeftNow();
    const bool running = _timeRemaining > 0;
    if (TrainingCompleteText) TrainingCompleteText->gameObject().SetActive(!running);
    SetActive(Speedup, running);
    SetActive(ProgressMask, running);
    if (!running) {
        SetActive(ProgressEdge, false);
        return;
    }
    // The fraction of a second is dropped and hours do not wrap: 3725 gives 01:02:05 and 90000
    // gives 25:00:00.
    if (TimeText) {
        const auto left = static_cast<long long>(_timeRemaining);
        char text[32];
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
        TimeText->SetText(text);
    }
    // A total of 0 (a bad table) leaves the strip at its start rather than dividing by it.
    const float fraction =
        _totalTrainingTime > 0 ? (_totalTrainingTime - _timeRemaining) / _totalTrainingTime : 0.0f;
    // With the default ends, 25 seconds left of 100 give a fraction of 0.75 and x = -1.75 + 0.75 *
    // 3.5 = 0.875. More time left than the total makes the fraction negative, and the max then
    // holds the strip at its start.
    const float x = std::max(ProgressMinPosX, ProgressMinPosX + fraction * (ProgressMaxPosX - ProgressMinPosX));
    PlaceX(ProgressMask, x);
    PlaceX(ProgressEdge, x);
    SetActive(ProgressEdge, fraction > 0.05f && fraction < 0.95f);
}

void TrainingStatus::Update() {
    if (_timeRemaining <= 0) return;
    const float step = static_cast<float>(engine::Time::deltaTime());
    // Redraws only when a whole second is crossed, such as 10.2 to 9.9. Refresh also resets
    // _timeRemaining from the game clock, so errors in summed frame times do not build up.
    if (std::floor(_timeRemaining - step) < std::floor(_timeRemaining)) Refresh();
    _timeRemaining -= step;
    if (_timeRemaining <= 0) Messenger::Broadcast<>(kUpdated);
}

void TrainingStatus::OnTrainingUpdated() {
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    // decltype does not evaluate its operand, so a null manager is not dereferenced here; it
    // yields an empty list of the same type.
    const auto tasks = heroes ? heroes->GetCurrentTrainingTasks() : decltype(heroes->GetCurrentTrainingTasks()){};
    if (!tasks.empty()) _task = tasks.front();
    // Without a task the view keeps its last one; its owner hides it.
    _timeRemaining = tasks.empty() ? 0 : TimeLeftNow();
    if (tasks.empty()) {
        if (TrainingCompleteText) TrainingCompleteText->gameObject().SetActive(true);
        SetActive(Speedup, false);
        SetActive(ProgressMask, false);
        SetActive(ProgressEdge, false);
        return;
    }
    Refresh();
}

void TrainingStatus::touchEnabled(bool enabled) {
    if (auto* button = gameObject().GetComponent<engine::Button>()) button->SetInteractable(enabled);
}

// Level 3 with five pips lights the first three. A level above the number of pips lights them all,
// and 0 or less lights none.
void HeroSquadTrainingLevel::Level(int level) {
    _level = level;
    for (std::size_t i = 0; i < Pips.size(); ++i)
        if (Pips[i]) Pips[i]->SetActive(static_cast<int>(i) < level);
}

// Hidden first, so the early return leaves the badge off. The time is read once, here, and is not
// clamped: it is negative for a training that ended earlier.
void HeroTrainingCompleteNotification::Awake() {
    gameObject().SetActive(false);
    const HeroTrainingManager* heroes = Managers::HeroTraining();
    const auto tasks = heroes ? heroes->GetCurrentTrainingTasks() : decltype(heroes->GetCurrentTrainingTasks()){};
    if (tasks.empty()) return;
    _trainingPending = true;
    _trainingTimeRemaining = static_cast<float>(tasks.front()->EndTime - GameSeconds());
    if (_trainingTimeRemaining <= 0) gameObject().SetActive(true);
}
