/*
 * Builds a test scene that loads five sprites one after another and shows how long each took and
 * the total. BuildScene makes the objects and fills the slots. A "SCREEN_INITIALIZED" message then
 * starts ScreenRoutine, which blocks touches, shows completed achievements, runs LoadingRoutine
 * and announces the scene as ready. Update keeps the total label running meanwhile, sharing the
 * stopwatch and its stopped flag with LoadingRoutine.
 */
#include "game/SpriteLoadingTestSceneController.h"

#include <functional>

#include "assets/SpriteManager.h"
#include "campaign/AchievementManager.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "ui/ScreenManager.h"

namespace {

// The slots' art: sprites of the application, of the shipped bundle and of downloaded ones.
struct SlotArt {
    const char* name;
    int bundle;
};
// BuildScene indexes this array by slot number, so it must hold at least as many entries as the
// controller has slots.
constexpr std::array<SlotArt, 5> kSlotArt = {{{"placeholder_dialog", 0},
                                              {"block_sturdy", 1},
                                              {"coin", 13},
                                              {"banner_event", 13},
                                              {"megapass_banner", 38}}};

void SetTouch(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

void BuildScene(engine::Scene&) {
    engine::GameObject& root = engine::GameObject::Create("SpriteLoadingTest");
    auto& controller = root.AddComponent<SpriteLoadingTestSceneController>();
    controller.totalTimeLabel =
        &engine::GameObject::Create("TotalTime", &root).AddComponent<engine::Label>("");
    for (std::size_t i = 0; i < controller.slots.size(); ++i) {
        // Objects are numbered from 1 and the arrays from 0: "Slot1" shows kSlotArt[0], the
        // placeholder_dialog sprite, and "Slot5" shows kSlotArt[4].
        engine::GameObject& slot = engine::GameObject::Create("Slot" + std::to_string(i + 1), &root);
        auto& reference = controller.slots[i];
        reference.sprite = &engine::GameObject::Create("Sprite", &slot).AddComponent<engine::SpriteView>();
        reference.timeLabel = &engine::GameObject::Create("Time", &slot).AddComponent<engine::Label>("");
        reference.assetName = kSlotArt[i].name;
        reference.bundleID = kSlotArt[i].bundle;
    }
}

}  // namespace

// Has to run before anything loads the scene by kSceneName, since the name leads to BuildScene
// through this registration.
void SpriteLoadingTestSceneController::RegisterScene() {
    engine::SceneManager::Register(kSceneName, &BuildScene);
}

void SpriteLoadingTestSceneController::Start() {
    Messenger::AddListener("SCREEN_TRANSITION_IN", this, &SpriteLoadingTestSceneController::OnTransition);
    Messenger::AddListener("SCREEN_TRANSITION_OUT", this, &SpriteLoadingTestSceneController::OnTransition);
    Messenger::AddListener("SCREEN_INITIALIZED", this,
                           &SpriteLoadingTestSceneController::OnScreenInitialized);
    Messenger::AddListener("SCREEN_LOADED", this, &SpriteLoadingTestSceneController::OnScreenLoaded);
    Messenger::AddListener("BACK_BUTTON_PRESSED", this,
                           &SpriteLoadingTestSceneController::OnBackButtonPressed);
}

// Mirrors Start: each message is removed with the same name and method it was added with. A
// listener added there needs its counterpart here, or the messenger would keep one for a destroyed
// controller.
void SpriteLoadingTestSceneController::OnDestroy() {
    Messenger::RemoveListener("SCREEN_TRANSITION_IN", this, &SpriteLoadingTestSceneController::OnTransition);
    Messenger::RemoveListener("SCREEN_TRANSITION_OUT", this, &SpriteLoadingTestSceneController::OnTransition);
    Messenger::RemoveListener("SCREEN_INITIALIZED", this,
                              &SpriteLoadingTestSceneController::OnScreenInitialized);
    Messenger::RemoveListener("SCREEN_LOADED", this, &SpriteLoadingTestSceneController::OnScreenLoaded);
    Messenger::RemoveListener("BACK_BUTTON_PRESSED", this,
                              &SpriteLoadingTestSceneController::OnBackButtonPressed);
}

// Serves both transition directions. Touches come back at the end of ScreenRoutine, not here.
void SpriteLoadingTestSceneController::OnTransition() {
    SetTouch(false);
}

void SpriteLoadingTestSceneController::OnScreenInitialized() {
    StartCoroutine(ScreenRoutine());
}

void SpriteLoadingTestSceneController::OnBackButtonPressed() {
    if (ScreenManager* screens = Managers::Screen()) screens->NavigateTo(TScreen::Home);
}

// Touches stay off until the achievements and all loads are done. "SCENE_READY" goes out last, so
// its listeners, such as the screenshots, find the sprites and times in place.
engine::Routine SpriteLoadingTestSceneController::ScreenRoutine() {
    SetTouch(false);
    if (AchievementManager* quests = Managers::Achievement()) {
        engine::Routine completed = quests->ShowCompletedAchievements();
        co_yield completed;
    }
    engine::Routine loading = LoadingRoutine();
    co_yield loading;
    SetTouch(true);
    Messenger::Broadcast("SCENE_READY");
}

engine::Routine SpriteLoadingTestSceneController::LoadingRoutine() {
    // Emplacing replaces an earlier stopwatch, so a second run starts again from zero.
    stopwatch_.emplace();
    isStopwatchStopped_ = false;
    for (AssetReference& slot : slots) {
        SpriteManager* sprites = Managers::Sprite();
        // Leaves the loop rather than the routine, so the total is still written and the stopwatch
        // still marked as stopped.
        if (!sprites) break;
        engine::Task<void> load = sprites->LoadSpriteRoutine(slot.sprite.get(), slot.Sprite());
        // The bind keeps its own copy of the task, and the wait asks that copy whether the load
        // has finished. The next slot is not started before then, so the times do not overlap.
        engine::WaitUntil loaded(std::bind(&engine::Task<void>::IsDone, load));
        co_yield loaded;
        if (slot.timeLabel) slot.timeLabel->SetText(logtext::ToText(stopwatch_->ElapsedSinceMark()));
        // Moves the mark so that the next slot measures its own load: if the first ends at 0.2 s
        // and the second at 0.5 s, the second shows about 0.3 s while the total runs on to 0.5 s.
        stopwatch_->Mark();
    }
    if (totalTimeLabel) totalTimeLabel->SetText(logtext::ToText(stopwatch_->Elapsed()));
    // Set after the final text, and from here on Update leaves the total label alone.
    isStopwatchStopped_ = true;
}

void SpriteLoadingTestSceneController::Update() {
    // The stopwatch is empty until LoadingRoutine first runs, so it is tested before being read.
    if (isStopwatchStopped_ || !totalTimeLabel || !stopwatch_) return;
    totalTimeLabel->SetText(logtext::ToText(stopwatch_->Elapsed()));
}
