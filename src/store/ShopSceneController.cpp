/*
 * Runs the shop as a full screen: builds a scene with a backdrop and a controller, which holds one
 * shop popup for the screen's lifetime. Start() obtains the popup and hooks its hide and show
 * callbacks, and the screen messages then drive the rest: initialization shows it, and the
 * transitions animate the backdrop. Closing the popup normally leads to the home screen, so code
 * that hides it for another reason first replaces the before-hide hook. Finished achievements are
 * presented by taking the popup away, showing them and bringing it back.
 */
#include "store/ShopSceneController.h"

#include "campaign/AchievementManager.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/TweenTo.h"
#include "engine/UiSpriteView.h"
#include "store/ShopPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

void SetTouch(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

void GoHome() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

// The island is a child of the background, so scaling the background scales both.
void BuildScene(engine::Scene&) {
    engine::GameObject& root = engine::GameObject::Create("ShopScreen");
    auto& controller = root.AddComponent<ShopSceneController>();
    engine::GameObject& background = engine::GameObject::Create("Background", &root);
    background.transform().SetLocalPosition({0, 0, 10});
    background.AddComponent<engine::SpriteView>("home_sky").SetSize({19.2f, 10.8f});
    controller.background = background.handle();
    engine::GameObject& island = engine::GameObject::Create("Island", &background);
    island.transform().SetLocalPosition({0, -3.2f, -0.1f});
    island.AddComponent<engine::SpriteView>("island_clouds").SetSize({8.0f, 4.0f});
    controller.islandAnimator = &island.AddComponent<engine::Animator>();
    controller.uiContainer = engine::GameObject::Create("UIContainer", &root).handle();
}

}  // namespace

void ShopSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, &BuildScene);
}

void ShopSceneController::Start() {
    listening_ = true;
    Messenger::AddListener("SCREEN_TRANSITION_IN", this, &ShopSceneController::OnTransitionIn);
    Messenger::AddListener("SCREEN_TRANSITION_OUT", this, &ShopSceneController::OnTransitionOut);
    Messenger::AddListener("SCREEN_INITIALIZED", this, &ShopSceneController::OnScreenInitialized);
    Messenger::AddListener("SCREEN_LOADED", this, &ShopSceneController::OnScreenLoaded);
    Messenger::AddListener("BACK_BUTTON_PRESSED", this, &ShopSceneController::OnBackButtonPressed);
    Messenger::AddListener("TUTORIAL_DEACTIVATED", this, &ShopSceneController::OnTutorialDeactivated);
    // The Mastery tab opens first while the feature is unlocked and its pref is still 0. Once
    // InitializedRoutine() has stored 1, a later visit starts on Featured.
    showMasteryUnlocked_ = ShopPopup::ComboMasteryUnlocked() && engine::PlayerPrefs::GetInt(kMasteryTabSeenPref, 0) == 0;
    PopupManager* popups = Managers::Popup();
    ShopPopup* shop = popups ? dynamic_cast<ShopPopup*>(popups->Shop(
                                   StoreNavigationData("", "", -1),
                                   showMasteryUnlocked_ ? ShopTab::Mastery : ShopTab::Featured, true, nullptr, true))
                             : nullptr;
    // A missing manager or a popup of another class gives null here; the screen then runs without
    // a shop, which is why later uses test shopPopup.
    if (shop) {
        shopPopup = shop;
        shop->CanClose = false;
        // The popup is hidden and shown again by CompletedQuestsRoutine(), so it has to outlive a
        // hide; OnDestroy() destroys it.
        shop->DontDestroyOnHide = true;
        InstallBeforeHide();
        // The popup is not part of the scene, so its callbacks hold a handle and test it instead
        // of relying on this controller still existing.
        const engine::Handle<ShopSceneController> self(this);
        shop->setOnHide([self](Popup&) {
            if (self && self->uiContainer) self->uiContainer->transform().SetLocalPosition({0, 0, -10});
        });
        shop->setOnShow([self](Popup&) {
            if (!self) return;
            if (self->uiContainer) self->uiContainer->transform().SetLocalPosition({0, 0, -21});
            self->StartCoroutine(self->CompletedQuestsRoutine(false));
        });
        // Closing stays blocked from Start() until the popup has finished showing.
        shop->setOnAfterShow([self](Popup& popup) {
            if (self) popup.CanClose = true;
        });
    }
    // Starting size for OnTransitionIn(), which grows it to full scale: the 19.2 wide sky begins
    // at 15.36.
    if (background) background->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
}

void ShopSceneController::OnDestroy() {
    if (listening_) {
        Messenger::RemoveListener("SCREEN_TRANSITION_IN", this, &ShopSceneController::OnTransitionIn);
        Messenger::RemoveListener("SCREEN_TRANSITION_OUT", this, &ShopSceneController::OnTransitionOut);
        Messenger::RemoveListener("SCREEN_INITIALIZED", this, &ShopSceneController::OnScreenInitialized);
        Messenger::RemoveListener("SCREEN_LOADED", this, &ShopSceneController::OnScreenLoaded);
        Messenger::RemoveListener("BACK_BUTTON_PRESSED", this, &ShopSceneController::OnBackButtonPressed);
        Messenger::RemoveListener("TUTORIAL_DEACTIVATED", this, &ShopSceneController::OnTutorialDeactivated);
        listening_ = false;
    }
    // The popup lives under the popup layer, not in the scene: it goes with the screen.
    if (shopPopup) engine::Destroy(&shopPopup->gameObject());
}

// Makes a hide count as leaving the shop. With popups still queued the screen stays; otherwise it
// goes home.
void ShopSceneController::InstallBeforeHide() {
    if (!shopPopup) return;
    shopPopup->setOnBeforeHide([](Popup& popup) {
        popup.CanClose = false;
        const PopupManager* popups = Managers::Popup();
        if (popups && popups->queueIsEmpty()) GoHome();
    });
}

void ShopSceneController::ShowShop() {
    if (shopPopup) shopPopup->Show();
}

void ShopSceneController::OnScreenInitialized() { StartCoroutine(InitializedRoutine()); }

// Touch is off from the first line until the shop is shown. With the mastery message, its callback
// does the closing steps, hence the early return.
engine::Routine ShopSceneController::InitializedRoutine() {
    SetTouch(false);
    co_yield engine::WaitForSeconds(0.3);
    PopupManager* popups = Managers::Popup();
    if (showMasteryUnlocked_ && popups) {
        // Stored before the message opens, so the announcement is not repeated on the next visit.
        engine::PlayerPrefs::SetInt(kMasteryTabSeenPref, 1);
        const engine::Handle<ShopSceneController> self(this);
        popups->Message(LocalizationUtil::LocalizeMessage("New items for Combo Mastery are now available in the shop!",
                                                          "Combo Mastery Shop Tab Unlock Message"),
                        {}, [self](Popup&) {
                            if (!self) return;
                            self->ShowShop();
                            SetTouch(true);
                            Messenger::Broadcast("SCENE_READY");
                        });
        co_return;
    }
    ShowShop();
    SetTouch(true);
    Messenger::Broadcast("SCENE_READY");
}

void ShopSceneController::OnScreenLoaded() {
    if (AchievementManager* quests = Managers::Achievement()) quests->SetAutoShowCompleted(false);
}

void ShopSceneController::OnTransitionIn() {
    SetTouch(false);
    if (islandAnimator) islandAnimator->Play("In");
    if (background)
        engine::TweenTo::LocalScale(background->transform(), {1, 1, 1}, 0.6, engine::Ease::InOutQuad)->Play();
}

void ShopSceneController::OnTransitionOut() {
    SetTouch(false);
    if (islandAnimator) islandAnimator->Play("Out");
    if (shopPopup) {
        // Leaving the screen is not a close: the popup must not ask for the home screen again.
        shopPopup->setOnBeforeHide({});
        shopPopup->NavigateAway();
    }
}

void ShopSceneController::OnBackButtonPressed() { GoHome(); }

void ShopSceneController::OnTutorialDeactivated() { StartCoroutine(CompletedQuestsRoutine(true)); }

// Does nothing unless the quest tutorial is complete, an achievement is finished and the popup
// exists. The final Show() fires the on-show hook, which starts this routine again; that run stops
// at the guard once no finished achievements are left.
engine::Routine ShopSceneController::CompletedQuestsRoutine(bool afterTutorial) {
    const TutorialManager* tutorials = Managers::Tutorial();
    AchievementManager* quests = Managers::Achievement();
    if (!tutorials || !tutorials->IsTutorialComplete(kQuestTutorialID) || !quests ||
        quests->GetFinishedAchievements().empty() || !shopPopup) {
        co_yield nullptr;
        co_return;
    }
    SetTouch(false);
    if (!afterTutorial) {
        // Started from the on-show hook, the shop is parked 100 units up, far beyond the 10.8 high
        // backdrop, during the short wait. After a tutorial this step is skipped.
        shopPopup->transform().SetLocalPosition({0, 100, 0});
        co_yield engine::WaitForSeconds(0.2);
    }
    // Tested again because the popup may be gone after the wait.
    if (shopPopup) {
        // An empty hook keeps this hide from navigating home; the usual one is put back straight
        // after.
        shopPopup->setOnBeforeHide([](Popup&) {});
        shopPopup->Hide();
        InstallBeforeHide();
    }
    engine::Routine completed = quests->ShowCompletedAchievements();
    co_yield completed;
    if (shopPopup) {
        // Undoes the upward shift before the shop reappears.
        shopPopup->transform().SetLocalPosition({0, 0, 0});
        shopPopup->Show();
    }
    SetTouch(true);
}
