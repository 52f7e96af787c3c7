#pragma once
// The hero squad screen's scene ("HeroSquadScreen") in its least form: one slot per squad hero,
// the running training's status, and the leader training popups it hosts. A slot's tap opens the
// training popup; completion and instant training end in the training complete popup.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "heroes/HeroSquadViews.h"
#include "heroes/TrainingViews.h"

class LeaderTrainingCompletePopup;
class LeaderTrainingPopup;
class ServiceDeckCommanderData;

class HeroSquadSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "HeroSquadScreen";

    engine::Handle<engine::GameObject> HeroesContainer;
    engine::Handle<TrainingStatus> TrainingProgressDisplay;
    engine::Handle<engine::GameObject> StartTrainingMessage;

    void Awake() override;
    void Start() override;

    const std::vector<engine::Handle<HeroSquadSlot>>& heroes() const { return _heroes; }
    LeaderTrainingPopup* trainingPopup() const { return _leaderTrainingPopup.get(); }
    LeaderTrainingCompletePopup* completePopup() const { return _leaderTrainingCompletePopup.get(); }

    void ShowTrainingPopup(HeroSquadSlot& slot);

    static void RegisterScene();

  private:
    void ShowSquad();
    void RedrawTraining();
    void CompleteTraining();
    void InstantTrain(int cardID);
    void ShowComplete(const ServiceDeckCommanderData& before);

    std::vector<engine::Handle<HeroSquadSlot>> _heroes;
    engine::Handle<LeaderTrainingPopup> _leaderTrainingPopup;
    engine::Handle<LeaderTrainingCompletePopup> _leaderTrainingCompletePopup;
};
