#pragma once
// Small views of hero training: the running training's countdown with its progress strip, a
// hero's training level as pips, and the badge of a training that ended and waits to be collected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/LeaderCardSmall.h"

class ServiceUserTaskData;

class TrainingStatus : public engine::Component {
  public:
    static constexpr const char* kUpdated = "HERO_TRAINING_UPDATED";

    engine::Handle<LeaderCardSmall> Leader;
    engine::Handle<engine::Label> TrainingCompleteText;
    engine::Handle<engine::GameObject> Speedup;
    engine::Handle<engine::Label> TimeText;
    engine::Handle<engine::GameObject> ProgressMask;
    engine::Handle<engine::GameObject> ProgressEdge;
    float ProgressMinPosX = -1.75f;
    float ProgressMaxPosX = 1.75f;

    void Init(std::shared_ptr<const ServiceUserTaskData> task, float totalTrainingTime);
    void Refresh();
    void SetOnClick(std::function<void(TrainingStatus&)> action) { _OnClick = std::move(action); }
    void OnClickHandler() {
        if (_OnClick) _OnClick(*this);
    }
    void touchEnabled(bool enabled);

    float timeRemaining() const { return _timeRemaining; }
    float totalTrainingTime() const { return _totalTrainingTime; }
    const std::shared_ptr<const ServiceUserTaskData>& task() const { return _task; }

    void Awake() override;
    void Update() override;

  private:
    void OnTrainingUpdated();
    float TimeLeftNow() const;

    std::function<void(TrainingStatus&)> _OnClick;
    std::shared_ptr<const ServiceUserTaskData> _task;
    float _timeRemaining = 0;
    float _totalTrainingTime = 0;
};

class HeroSquadTrainingLevel : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> Pips;
    engine::Handle<engine::GameObject> PipsContainer;
    engine::Handle<engine::GameObject> PipsFrame;

    void Init(int level) { Level(level); }
    int Level() const { return _level; }
    void Level(int level);

  private:
    int _level = 0;
};

// Hides itself when created and shows only when the first training task has already run out.
class HeroTrainingCompleteNotification : public engine::Component {
  public:
    void Awake() override;

    bool trainingPending() const { return _trainingPending; }
    float trainingTimeRemaining() const { return _trainingTimeRemaining; }

  private:
    bool _trainingPending = false;
    float _trainingTimeRemaining = 0;
};
