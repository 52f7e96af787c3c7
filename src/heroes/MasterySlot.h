#pragma once
// The combo mastery pod of the research screen: the state of the player's one mastery on a
// research pod's parts, the mastery start behind its door, the feature's unlock shown once, and
// the mastery tutorial offered once the player holds mastery tokens.
#include "heroes/ResearchSlot.h"

class MasterySlot : public ResearchSlot {
  public:
    static constexpr int COMBO_MASTERY_TUTORIAL_ID = 950;
    static constexpr const char* MASTERY_UNLOCK_SHOWN_KEY = "feature_unlocked_combomastery";
    static constexpr double kTutorialRetrySeconds = 0.5;
    static constexpr double kUnlockSeconds = 1.4;

    engine::Handle<engine::GameObject> LockContainer;

    bool showUnlock() const { return _showUnlock; }
    bool shardsOwned() const { return _shardsOwned; }
    // How many times the tutorial check has run (it runs again every 0.5 s while a popup is open).
    int tutorialChecks() const { return _tutorialChecks; }

    void Refresh() override;
    void CloseDoor(std::function<void(ResearchSlot&)> callback = {}) override;
    void CheckMastery();
    void OnScreenLoaded();

    void Start() override;

  private:
    bool FeatureAvailable() const;
    engine::Routine StartMastery(std::function<void(ResearchSlot&)> callback);
    engine::Routine ShowUnlock();
    engine::Routine ShowMasteryTutorial();

    bool _showUnlock = false;
    bool _shardsOwned = false;
    int _tutorialChecks = 0;
};
