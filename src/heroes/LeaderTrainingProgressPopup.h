/*
 * Declares two popups of hero training: one that follows a running task and one for a level just
 * reached. In the first, Init takes the task and the slot it was opened from, Update ticks the
 * remaining time, and Refresh matches it to the game clock and updates the price. A wish to finish
 * at once leaves through the action set with setOnFinishNow, which receives the task's index.
 */
#pragma once
// The running training of a hero: its countdown, the boosts it will bring, finishing it at once
// for gems and the once-a-day ad speed-up; and the fanfare when a training level is reached.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "heroes/HeroSquadViews.h"
#include "ui/Popup.h"

class ServiceDeckCommanderData;
class ServiceUserTaskData;

// Gem icons sit further right beside a one-digit price.
float GemIconX(int price);

class LeaderTrainingProgressPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderTrainingProgressPopup";
    static constexpr const char* kSwipeSound = "UI/quobbly_swipe";

    engine::Handle<HeroSquadSlot> Hero;
    engine::Handle<engine::GameObject> Details;
    engine::Handle<engine::Label> TimeText;
    engine::Handle<HeroSquadBonus> CurrentBonus;
    engine::Handle<HeroSquadBonus> NextBonus;
    engine::Handle<engine::GameObject> FinishNowButton;
    std::vector<engine::Handle<engine::Label>> CostTexts;
    std::vector<engine::Handle<engine::GameObject>> CostIcons;
    engine::Handle<engine::GameObject> SpeedUpButton;

    using Popup::Init;
    LeaderTrainingProgressPopup& Init(const ServiceDeckCommanderData& hero, std::shared_ptr<const ServiceUserTaskData> task,
                                      HeroSquadSlot* source);
    // Affects the opening and closing motion only; the island of the hero was already read from
    // the slot passed to Init.
    void SetSourceHero(HeroSquadSlot* source) { _sourceHero = source; }
    void setOnFinishNow(std::function<void(int)> action) { _onFinishNow = std::move(action); }
    void OnFinishNow();
    void OnSpeedUp();
    void Refresh();
    // The price found by the last Refresh that still had time left, and 0 before the first one.
    int FinishNowCost() const { return _finishNowCost; }
    float trainingTimeRemaining() const { return _trainingTimeRemaining; }
    const std::shared_ptr<const ServiceUserTaskData>& task() const { return _task; }

    void Update() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    static void RegisterTemplate();

  private:
    void OnSpeedUpReply();

    int _finishNowCost = 0;
    std::function<void(int)> _onFinishNow;
    // Seconds left. Frame steps are taken off between refreshes, so it carries a fraction and can
    // end slightly below zero, which Update treats as finished.
    float _trainingTimeRemaining = 0;
    // Read-only here: after a speed-up the pointer is replaced by the current task instead of the
    // record being edited.
    std::shared_ptr<const ServiceUserTaskData> _task;
    engine::Handle<HeroSquadSlot> _sourceHero;
    engine::Handle<Popup> _loading;
};

class LeaderTrainingCompletePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderTrainingCompletePopup";
    static constexpr const char* kLevelUpState = "LevelUp";

    engine::Handle<LeaderIsland> Leader;
    engine::Handle<HeroSquadTrainingLevel> TrainingLevel;
    engine::Handle<HeroSquadBonus> OldBonus;
    engine::Handle<HeroSquadBonus> NewBonus;
    engine::Handle<engine::Animator> LevelUpAnimator;

    using Popup::Init;
    // The record holds the training level from before the step.
    LeaderTrainingCompletePopup& Init(const ServiceDeckCommanderData& hero);
    void OnAfterShow() override;
    bool FanfareRunning() const { return _fanfare; }

    static void RegisterTemplate();

  private:
    engine::Routine Fanfare();
    // Read from outside through FanfareRunning; false until a fanfare sets it.
    bool _fanfare = false;
};
