#pragma once
// The server-defined tutorials ("tutorial_data"): each a list of steps waiting for a trigger
// (scene, event, value). Features offer what the player just did to EventTriggered; the tutorial
// whose next step waits for it shows that step. Completion is remembered in the preferences store
// and on the server, and inferred for players who skipped or outgrew the tutorials. The step
// display's frame is here: a tutorial made active opens the display ("TUTORIAL_ACTIVATED"), ending
// it closes it ("TUTORIAL_DEACTIVATED"), and a step's action the manager does not perform itself
// goes to the screen that knows it ("TUTORIAL_ACTION").
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/CombatNeighbours.h"
#include "battle/ControlsNeighbours.h"
#include "core/AnalyticsArgs.h"
#include "core/GameManager.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "state/ItemNeighbours.h"
#include "state/PlayerNeighbours.h"
#include "tutorial/TutorialState.h"
#include "ui/ScreenNeighbours.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace Quobbly::Data {
class TutorialAction;
class TutorialArrow;
class TutorialHighlight;
}
class SetTutorialPackResponse;
class TutorialHighlightView;
class TutorialMessageView;
namespace engine {
class BoxCollider;
class SpriteView;
}  // namespace engine

class TutorialManager : public GameManager,
                        public ITutorialEvents,
                        public ITutorialProgress,
                        public ITutorialNavigation,
                        public ICombatTutorial,
                        public IHomeTutorial,
                        public IBattleTutorials {
  public:
    static constexpr const char* kCompletePrefFormat = "TutorialComplete_";
    static constexpr const char* kFirstCombatPref = "first_combat_tutorial_complete";
    // The attribution event token of a tutorial's final step (a build setting).
    static constexpr const char* kFinalStepEventToken = "t7ka2q";
    // The pack chosen when the configured auto-selected pack is not among the starter packs.
    static constexpr int kFallbackStarterPack = 3;

    // What the tutorials need of folders above them, installed once by the composition root: the
    // analytics manager's basic events and the starter packs of the last "init".
    using BasicEventSender = std::function<void(const std::string&, const AnalyticsArgs&)>;
    using StarterPackSource = std::function<std::vector<int>()>;
    static void SetBasicEventSender(BasicEventSender sender);
    static void SetStarterPackSource(StarterPackSource source);
    // The crash reporter's custom keys (the analytics manager's), installed by the composition root.
    using CrashKeySetter = std::function<void(const std::string& key, const std::string& value)>;
    static void SetCrashKeySetter(CrashKeySetter setter);
    static constexpr const char* kContainerTemplate = "Prefabs/Tutorial/TutorialContainer";
    static constexpr const char* kSiegeIntroTemplate = "Prefabs/Popups/GuildSiegeIntroPopup";
    static constexpr const char* kHeroSquadIntroTemplate = "Prefabs/Popups/HeroSquadIntroPopup";
    static constexpr const char* kArrowSound = "Tutorial/quobbly_tutorial_help_arrow";
    static constexpr float kMaskAlpha = 0.8f;
    static constexpr double kMaskFadeSeconds = 0.25;

    void Awake() override;
    // Hooks the scene events; the status becomes Started only once tutorial data has been read.
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // ITutorialNavigation and ICombatTutorial.
    bool IsActive() const override { return _activeTutorialID > 0; }
    int ActiveTutorialID() const { return _activeTutorialID; }
    // The active tutorial's current step has a message, a highlight or an arrow.
    bool IsVisible() const override;
    // None when no tutorial is active or the active one is no longer held.
    const Quobbly::Data::Tutorial* ActiveTutorial() const;
    // The active tutorial's step awaiting its trigger, or none.
    const Quobbly::Data::TutorialStep* ActiveTutorialStep() const;
    // The held tutorials by id; a test and the step display read them.
    const std::map<std::int32_t, TutorialState>& Tutorials() const { return _tutorials; }

    // True when a tutorial consumed the event: a step started, or the first step of a tutorial
    // already complete matched.
    bool EventTriggered(std::string_view eventName) override;
    bool EventTriggered(std::string_view eventName, std::optional<std::string> value) override;
    // ITutorialProgress: the stored completion marker, else what the player's state implies.
    bool IsTutorialComplete(int tutorialID) const override;
    void SetFirstCombatTutorialComplete() override;

    // IHomeTutorial.
    bool OfferEvent(const std::string& eventName, std::optional<std::string> value) override {
        return EventTriggered(std::string_view(eventName), std::move(value));
    }
    bool IsFirstCombatTutorialComplete() const override;
    // Completes a tutorial not yet complete, without showing it.
    void AutoCompleteTutorial(int tutorialID) override;
    // Shows the first step of a held tutorial while none is active; otherwise nothing.
    void ActivateTutorial(int tutorialID);
    // Removes the tutorial (unless it allows repeats), raises its completion event, fades the mask
    // and ends its display half a second later.
    engine::Routine CompleteTutorial(int tutorialID);
    // Ends once no tutorial is active; at once when none is.
    engine::Routine WaitWhileActive();
    // IBattleTutorials: tags the object "Highlight" for tutorial steps to point at.
    void SetHighlightable(engine::GameObject& object) override;
    // Every object tagged "LastCard" loses the tag, then this one gets it.
    void SetLastCard(engine::GameObject& object);
    // "{PlayerName}", "{LeaderIP}" and "{LeaderName}" replaced, in that order.
    std::string FormattedMessage(std::string text) const;

    // The overlay of the step display: off and on again around screens that hide it; nothing
    // without an overlay.
    void DisableContainer() override;
    void EnabledContainer() override;
    bool ContainerShown() const;
    // The mask takes taps (raising "tap") once its fade-in has ended.
    bool ContainerIsActive() const { return _containerIsActive; }
    // Makes the tutorial active; the overlay is made when there is none ("TUTORIAL_ACTIVATED").
    void Activate(int tutorialID);
    // Ends the display of that tutorial, or of any with 0; nothing for another tutorial's id.
    void Deactivate(int tutorialID);
    // The mask darkens after the delay and then takes taps; not visible, it takes taps at once and
    // keeps its colour. Either way touches below are blocked.
    void ContainerFadeIn(double delay, bool visible);
    // The mask lets touches through at once and clears after the delay.
    void ContainerFadeOut(double delay);
    // The mask of the overlay; none without an overlay.
    engine::SpriteView* Mask() const { return _mask.get(); }
    // A step's action that the manager does not perform itself.
    void PerformAction(const Quobbly::Data::TutorialAction& action);
    // The actions the manager performs itself; every other is performed by the screen that knows it.
    void ShowAction(const Quobbly::Data::TutorialAction& action);
    // The overlay the step's views live in while the display is open; none otherwise.
    engine::GameObject* Container() const { return _container.get(); }
    // The speech of the steps, inside the overlay; none without one.
    TutorialMessageView* MessageView() const { return _messageView.get(); }
    // The highlight views in the overlay, in the order they were made (those being destroyed left out).
    std::vector<TutorialHighlightView*> HighlightViews() const;
    // Shows one step: the tutorial becomes active and the step counts as shown at once, the rest
    // follows a frame later.
    engine::Routine ShowStep(int tutorialID, int stepIndex);
    // Lifts the objects the highlight names above the mask after its delay.
    engine::Routine ShowHighlight(Quobbly::Data::TutorialHighlight highlight);
    // Points the named highlight's arrow after its delay.
    engine::Routine ShowArrow(Quobbly::Data::TutorialArrow arrow);
    void ClearHighlight(const std::string& targetName);
    void ClearAllHighlights();
    void ClearArrows();

  private:
    static bool CheckBreakingTutorials(int tutorialID);
    static bool TriggerMatches(const Quobbly::Data::TutorialStep& step, std::string_view eventName,
                               const std::optional<std::string>& value);
    void TrackStep(const TutorialState& state, const Quobbly::Data::TutorialStep& step);
    void AutoSelectStarterPack();
    void OnStarterPackSelected(SetTutorialPackResponse& response);
    void OnSceneReady();
    void OnSceneLoaded();
    void Unregister();
    void CreateContainer();
    void DestroyContainer();
    // Made from its template under the overlay; none without an overlay or a template.
    engine::GameObject* PlaceView(const char* templateName);
    void OnContainerTap();
    // The overlay the routine began with is still the one shown.
    bool StillShown(const engine::GameObject* container) const {
        return container && _container.get() == container;
    }
    void StartMissionAction(const Quobbly::Data::TutorialAction& action);
    void ShowDragHint(const Quobbly::Data::TutorialAction& action);
    // A feature's intro popup, shown under the overlay over the faded-in mask.
    void ShowIntroPopup(const char* templateName);

    std::map<std::int32_t, TutorialState> _tutorials;
    int _activeTutorialID = 0;
    int _activeTutorialStep = 0;
    bool _displayOpen = false;
    bool _containerIsActive = false;
    bool _starterPackPending = false;
    int _sceneLoadedId = 0;
    engine::Handle<engine::GameObject> _container;
    engine::Handle<TutorialMessageView> _messageView;
    engine::Handle<engine::SpriteView> _mask;
    engine::Handle<engine::BoxCollider> _containerCollider;
};
