#pragma once
// Tutorials and their triggers. It holds no tutorial definitions yet, so no offered event starts
// a step and no step is visible; completion is answered from the stored markers and what the
// player's state implies.
#include <string_view>

#include "core/GameManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerNeighbours.h"
#include "ui/ScreenNeighbours.h"

class TutorialManager : public GameManager,
                        public ITutorialEvents,
                        public ITutorialProgress,
                        public ITutorialNavigation {
  public:
    static constexpr const char* kCompletePrefFormat = "TutorialComplete_";

    void Awake() override;
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // ITutorialNavigation.
    bool IsActive() const override { return _activeTutorialID > 0; }
    // No step shows anything while no tutorial is defined.
    bool IsVisible() const override { return false; }

    // ITutorialEvents: true when a tutorial consumed the event.
    bool EventTriggered(std::string_view eventName) override;
    // ITutorialProgress: the stored completion marker, else what the player's state implies.
    bool IsTutorialComplete(int tutorialID) const override;

  private:
    static bool CheckBreakingTutorials(int tutorialID);

    int _activeTutorialID = 0;
};
