#pragma once
// The full-screen shop screen: one shop popup over an island backdrop for the life of the scene,
// unclosable while it shows and kept when hidden; closing it with nothing queued, or the back key,
// returns to the home screen. The first visit after combo mastery unlocks opens on Mastery with a
// notice; any other on Featured.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
}
class ShopPopup;
class Popup;

class ShopSceneController : public engine::Component {
  public:
    static constexpr const char* kSceneName = "ShopScreen";
    static constexpr const char* kMasteryTabSeenPref = "ShopMasteryTabSeen";
    static constexpr int kQuestTutorialID = 401;

    engine::Handle<engine::GameObject> background, uiContainer;
    engine::Handle<engine::Animator> islandAnimator;
    engine::Handle<ShopPopup> shopPopup;

    bool ShowMasteryUnlockedMessage() const { return showMasteryUnlocked_; }

    void Start() override;
    void OnDestroy() override;

    static void RegisterScene();

  private:
    void OnTransitionIn();
    void OnTransitionOut();
    void OnScreenInitialized();
    void OnScreenLoaded();
    void OnBackButtonPressed();
    void OnTutorialDeactivated();
    // Before the popup hides: unclosable, and home when nothing waits in the queue.
    void InstallBeforeHide();
    void ShowShop();
    engine::Routine InitializedRoutine();
    engine::Routine CompletedQuestsRoutine(bool afterTutorial);

    bool showMasteryUnlocked_ = false;
    bool listening_ = false;
};
