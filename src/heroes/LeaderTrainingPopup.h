/*
 * Declares the popup that shows one hero's training levels and hands the player's choices back to
 * its owner as callbacks. Init takes the hero's record and the slot the popup was opened from. The
 * scene parts are public handles, while the records, the running tasks and the level being browsed
 * are private state. The popups opened from here are kept as handles, so the accessors can give
 * them out without passing on ownership.
 */
#pragma once
// The training screen of one hero: the hero on its island, the boosts of the current and next
// training level (browsable) and of the highest, and either the start panel, the running
// training's status or the message of a fully trained hero. Instant training, completion and the
// request for more ingredients go back to the owner through three actions.
#include <functional>
#include <memory>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "heroes/HeroSquadViews.h"
#include "heroes/TrainingViews.h"
#include "ui/LeaderCardSmall.h"
#include "ui/Popup.h"

// Forward declarations are enough because these types appear here only behind references, shared
// pointers and handles; a source file that touches their members needs the full headers.
class LeaderTrainingProgressPopup;
class OutOfItemPopup;
class ServiceDeckCommanderData;
class ServiceHeroTrainingCostData;
class ServiceHeroTrainingData;
class ServiceUserTaskData;

class LeaderTrainingPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderTrainingPopup";
    static constexpr engine::Color kMaxColor{1, 0.922f, 0.016f, 1};

    engine::Handle<HeroSquadSlot> Hero;
    engine::Handle<engine::GameObject> Details;
    engine::Handle<engine::SpriteView> Logo;
    engine::Handle<engine::Label> TrainingMessageText;
    engine::Handle<engine::GameObject> PreviousRankButton;
    engine::Handle<engine::GameObject> NextRankButton;
    engine::Handle<HeroSquadBonus> CurrentBonus;
    engine::Handle<HeroSquadBonus> NextBonus;
    engine::Handle<HeroSquadBonus> MaxBonus;
    engine::Handle<engine::GameObject> CurrentAndNextBonusPanel;
    engine::Handle<engine::GameObject> MaxBonusPanel;
    engine::Handle<engine::GameObject> StartTrainingPanel;
    engine::Handle<AssetPrefab> IngredientIcon;
    engine::Handle<engine::Label> IngredientText;
    engine::Handle<LeaderCardSmall> LevelRequirementIcon;
    engine::Handle<engine::Label> LevelRequirementText;
    engine::Handle<engine::Label> TrainingTimeText;
    std::vector<engine::Handle<engine::Label>> CostTexts;
    std::vector<engine::Handle<engine::GameObject>> CostIcons;
    engine::Handle<TrainingStatus> TrainingProgressDisplay;
    engine::Handle<engine::GameObject> MaxTrainingMessage;

    int InstantTrainCost = 0;
    bool SubPopupOpen = false;

    using Popup::Init;
    LeaderTrainingPopup& Init(const ServiceDeckCommanderData& hero, HeroSquadSlot* source);
    // Swaps only the stored slot: nothing is redrawn, and the hero record given to Init stays as
    // it is.
    void SetSourceHero(HeroSquadSlot* source) { _sourceHero = source; }
    void NextLevel();
    void PreviousLevel();
    void StartTraining();
    void ShowTrainingProgressPopup();
    void OnInstantTrain();
    void OnCompleteTraining();
    // Each of the three setters moves the new function over the one set before. All three start
    // empty, and calling an empty std::function throws, so test the member before calling it.
    void setOnInstantTrain(std::function<void(int)> action) { _onInstantTrain = std::move(action); }
    void setOnCompleteTraining(std::function<void()> action) { _onCompleteTraining = std::move(action); }
    void setOnGetMore(std::function<void()> action) { _onGetMore = std::move(action); }

    int currentRank() const { return _currentRank; }
    // Returns a reference to the member, so it follows a later change of hero; copy the shared
    // pointer to hold on to one record.
    const std::shared_ptr<const ServiceDeckCommanderData>& commander() const { return _commanderData; }
    LeaderTrainingProgressPopup* progressPopup() const { return _leaderTrainingProgressPopup.get(); }
    OutOfItemPopup* outOfItemPopup() const { return _outOfItemPopup.get(); }

    void Awake() override;
    std::shared_ptr<engine::Tween> PopInAnimation() override;
    std::shared_ptr<engine::Tween> PopOutAnimation() override;

    static void RegisterTemplate();

  private:
    void ReadTrainingTasks();
    void RedrawHero();
    void RedrawStats();
    void RedrawBonusPanels();
    bool FullyTrained() const;
    int HighestLevel() const;
    void FinishNow(int taskIndex);
    void OnProgressPopupHidden();
    // A finished rush completes once the loading popup has gone.
    static engine::Routine CompleteOnceHidden(engine::Handle<LeaderTrainingPopup> self, engine::Handle<Popup> loading);
    void Notice(const std::string& text);

    std::function<void(int)> _onInstantTrain;
    std::function<void()> _onCompleteTraining;
    std::function<void()> _onGetMore;
    engine::Handle<HeroSquadSlot> _sourceHero;
    // These three records are shared as const, so the popup can read them but cannot write through
    // these members.
    std::shared_ptr<const ServiceDeckCommanderData> _commanderData;
    std::shared_ptr<const ServiceHeroTrainingData> _trainingData;
    std::shared_ptr<const ServiceHeroTrainingCostData> _trainingRequirements;
    // Unlike the records above, these tasks are shared as writable objects, so a change made
    // through this list reaches the other holders of the same task.
    std::vector<std::shared_ptr<ServiceUserTaskData>> _currentTraining;
    int _currentRank = 0;
    engine::Handle<LeaderTrainingProgressPopup> _leaderTrainingProgressPopup;
    engine::Handle<OutOfItemPopup> _outOfItemPopup;
};
