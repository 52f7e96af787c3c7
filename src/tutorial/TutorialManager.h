#pragma once
// Tutorials and their triggers. It holds no tutorial definitions yet, so no offered event starts
// a step and no step is visible; completion is answered from the stored markers and what the
// player's state implies. The step display's frame is here: a tutorial made active opens the display
// ("TUTORIAL_ACTIVATED"), ending it closes it ("TUTORIAL_DEACTIVATED"), and a step's action the
// manager does not perform itself goes to the screen that knows it ("TUTORIAL_ACTION").
#include <optional>
#include <string>
#include <string_view>

#include "battle/CombatNeighbours.h"
#include "battle/ControlsNeighbours.h"
#include "core/GameManager.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerNeighbours.h"
#include "ui/ScreenNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace Quobbly::Data {
class TutorialAction;
}

class TutorialManager : public GameManager,
                        public ITutorialEvents,
                        public ITutorialProgress,
                        public ITutorialNavigation,
                        public ICombatTutorial,
                        public IHomeTutorial,
                        public IBattleTutorials {
  public:
    static constexpr const char* kCompletePrefFormat = "TutorialComplete_";

    void Awake() override;
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // ITutorialNavigation and ICombatTutorial.
    bool IsActive() const override { return _activeTutorialID > 0; }
    int ActiveTutorialID() const { return _activeTutorialID; }
    // No step shows anything while no tutorial is defined.
    bool IsVisible() const override { return false; }

    // True when a tutorial consumed the event.
    bool EventTriggered(std::string_view eventName) override;
    bool EventTriggered(std::string_view eventName, std::optional<std::string> value) override;
    // ITutorialProgress: the stored completion marker, else what the player's state implies.
    bool IsTutorialComplete(int tutorialID) const override;
    // Stores "first_combat_tutorial_complete" as 1.
    void SetFirstCombatTutorialComplete() override;

    // IHomeTutorial.
    bool OfferEvent(const std::string& eventName, std::optional<std::string> value) override {
        return EventTriggered(std::string_view(eventName), std::move(value));
    }
    static constexpr const char* kFirstCombatPref = "first_combat_tutorial_complete";
    bool IsFirstCombatTutorialComplete() const override;
    // Completes a tutorial not yet complete, without showing it.
    void AutoCompleteTutorial(int tutorialID) override;
    // IBattleTutorials: tags the object "Highlight" for tutorial steps to point at.
    static constexpr const char* kHighlightTag = "Highlight";
    void SetHighlightable(engine::GameObject& object) override;
    // The overlay of the step display.
    void DisableContainer() override { _containerShown = false; }
    void EnabledContainer() override { _containerShown = true; }
    bool ContainerShown() const { return _containerShown; }

    // Makes the tutorial active; the display opens when none is open.
    void Activate(int tutorialID);
    // Ends the display of that tutorial, or of any with 0; nothing for another tutorial's id.
    void Deactivate(int tutorialID);
    // A step's action that the manager does not perform itself.
    void PerformAction(const Quobbly::Data::TutorialAction& action);

  private:
    static bool CheckBreakingTutorials(int tutorialID);
    void Unregister();

    int _activeTutorialID = 0;
    bool _displayOpen = false;
    bool _containerShown = true;
};
