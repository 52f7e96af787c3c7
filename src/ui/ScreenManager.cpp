/*
 * Moves the game from one scene to the next and keeps the state around that: current, previous and
 * pending screen, parameters, screen size and touch input. Startup waits for the managers and then
 * starts the screen asked for meanwhile. NavigateTo decides whether a load may start, and
 * LoadScreen carries it out as a coroutine, step by step, with loading_ set so that further
 * requests are held back. Shutdown cancels both waits through their token sources. Listeners can
 * follow a load by its messages, from SCREEN_NAVIGATING_AWAY to SCREEN_LOADED.
 */
#include "ui/ScreenManager.h"

#include <sstream>

#include "assets/AssetBundleManager.h"
#include "assets/AudioManager.h"
#include "core/AbstractManagers.h"
#include "core/AsyncUtils.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/Camera.h"
#include "engine/CameraAnchor.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "records/ServiceStoreItemData.h"
#include "state/TutorialVocabulary.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenNeighbours.h"

namespace {

bool RegistryReady() {
    return VyxCore::AbstractManagers::IsReady();
}

// Asked at once, then once per frame: true when `done` held, false when the load was cancelled
// first. A navigator that is gone ends it, and the load awaiting it, quietly.
engine::Task<bool> WaitForStep(std::function<bool()> done, engine::CancellationToken load,
                               engine::CancellationToken alive) {
    // Cancelling ends the wait too, so a step that never finishes cannot hold the load.
    std::function<bool()> ended = [done = std::move(done), load] {
        return load.IsCancellationRequested() || done();
    };
    engine::WaitUntil wait(std::move(ended), alive);
    co_await wait;
    // A load cancelled in the same frame as its step finished still counts as cancelled.
    co_return !load.IsCancellationRequested();
}

// The frame is taken when the function is made: made in frame 100, it first holds in frame 101.
std::function<bool()> NextFrame() {
    return [frame = engine::Time::frameCount()] { return engine::Time::frameCount() > frame; };
}

std::function<bool()> Finished(engine::Task<void> task) {
    return [task = std::move(task)] { return task.IsDone(); };
}

// The mark is a member pointer, so one helper serves the dormant, loading and active marks;
// without segments it does nothing.
void MarkSegment(void (IScreenSegments::*mark)(const std::string&), const std::string& scene) {
    if (IScreenSegments* segments = IScreenSegments::Current()) (segments->*mark)(scene);
}

void LoadCanceled(TScreen screen) {
    SLog::Manager::Warn("Loading of screen " + ToString(screen) + " canceled.");
    // Left off, nothing of the next boot could be tapped.
    engine::Input::SetUIInputEnabled(true);
}

std::string Seconds(double seconds) {
    std::ostringstream out;
    out << seconds;
    return out.str();
}

}  // namespace

void ScreenManager::Startup() {
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    screenParams_ = std::make_shared<ScreenParameters>();
    engine::Forget(WaitForReady());
    _status = TManagerStatus::Started;
    if (!keyboard_) keyboard_ = std::make_unique<KeyboardUtil>();
    MeasureScreen();
}

// Clearing loading_ and the screens lets a later Startup begin afresh, with no pending screen left
// from before.
void ScreenManager::Shutdown() {
    readySource_ = AsyncUtils::CancelAndDispose(readySource_);
    loadSource_ = AsyncUtils::CancelAndDispose(loadSource_);
    loading_ = false;
    previousScreen_ = currentScreen_ = nextScreen_ = pendingScreen_ = TScreen::None;
    _status = TManagerStatus::Shutdown;
}

// The overlay has to outlive the scene it came from, as it covers the change of scenes.
void ScreenManager::OnEnable() {
    if (transitionOverlay_) engine::DontDestroyOnLoad(&transitionOverlay_->gameObject().root());
}

void ScreenManager::OnDisable() {
    if (transitionOverlay_) engine::Destroy(&transitionOverlay_->gameObject().root());
}

void ScreenManager::OnDestroy() {
    // A load ended by the navigator's end would leave the screens without input.
    if (loading_) engine::Input::SetUIInputEnabled(true);
}

// Set while disabled, the overlay is kept across scenes later, by OnEnable.
void ScreenManager::SetTransitionOverlay(ScreenTransition* overlay) {
    transitionOverlay_ = overlay;
    if (overlay && isActiveAndEnabled()) engine::DontDestroyOnLoad(&overlay->gameObject().root());
}

void ScreenManager::MeasureScreen() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        SLog::Default::Warn("No main camera to measure the screen with");
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The distance between the world points of two screen corners gives the size in world units.
    const engine::Vector3 origin = camera->ScreenToWorldPoint({0, 0, 0});
    screenWidth_ = camera->ScreenToWorldPoint({width, 0, 0}).x - origin.x;
    screenHeight_ = camera->ScreenToWorldPoint({0, height, 0}).y - origin.y;
    maxScreenWidth_ = screenHeight_ * 2.005f;
    // Half the width beyond the limit, in hundredths of a unit. With height 10 the limit is 20.05:
    // a width of 22.05 gives 2 * 0.5 * 100 = 100, a width of 20 gives 0.
    cameraAnchorOffset_ = screenWidth_ > maxScreenWidth_ ? (screenWidth_ - maxScreenWidth_) * 0.5f * 100 : 0;
}

bool ScreenManager::IsUltraWide() const {
    return engine::Screen::width() / engine::Screen::height() > 1;
}

// 3:2 counts as square (1.5), 16:9 (1.78) does not. Before a measurement the height may be 0,
// which gives false rather than a division by zero.
bool ScreenManager::IsSquare() const {
    return screenHeight_ > 0 && screenWidth_ / screenHeight_ < 1.51f;
}

namespace {
engine::UICamera* MainUICamera() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject().GetComponent<engine::UICamera>() : nullptr;
}
}  // namespace

// The camera's own state wins; the remembered one answers only when there is no main camera with a
// UICamera.
bool ScreenManager::TouchEnabled() const {
    const engine::UICamera* ui = MainUICamera();
    return ui ? ui->enabled() : touchEnabled_;
}

void ScreenManager::TouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    if (engine::UICamera* ui = MainUICamera()) ui->SetEnabled(enabled);
}

// The back key is ignored during a load and while a tutorial is active; the keyboard is updated in
// any case.
void ScreenManager::Update() {
    if (keyboard_) keyboard_->Update();
    if (loading_ || !engine::Input::backPressed()) return;
    const ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    if (tutorials && tutorials->IsActive()) return;
    NavigateBack();
}

// Only one taker gets the press: a visible tutorial takes it as a tap, else an open popup closes,
// else the screen hears of it, provided touch is enabled.
void ScreenManager::NavigateBack() {
    ITutorialNavigation* tutorials = ITutorialNavigation::Current();
    PopupManager* popups = Managers::Popup();
    if (tutorials && tutorials->IsVisible()) {
        tutorials->EventTriggered(TutorialEvents::TAP);
    } else if (popups && popups->popupIsOpen()) {
        popups->HideTopPopup();
    } else if (TouchEnabled()) {
        Messenger::Broadcast("BACK_BUTTON_PRESSED");
    }
}

bool ScreenManager::NavigateTo(TScreen screen) {
    return NavigateTo(screen, nullptr, false, false);
}

bool ScreenManager::NavigateTo(TScreen screen, bool instant) {
    return NavigateTo(screen, nullptr, false, instant);
}

// Returns true only when a load was started. A null screenParams means none, and the former ones
// are then cleared.
bool ScreenManager::NavigateTo(TScreen screen, ScreenParamsPtr screenParams, bool force, bool instant) {
    SLog::Default::Info("current level: " + engine::SceneManager::activeSceneName() +
                        ", loading level: " + ToString(screen));
    nextScreen_ = screen;
    if (loading_ || !RegistryReady()) {
        SLog::Default::Info("waiting for screen load...");
        // Only the screen is remembered; BecameReady asks for it with no parameters.
        pendingScreen_ = screen;
        return false;
    }
    if (!force && screen == currentScreen_) return false;
    pendingScreen_ = TScreen::None;
    if (screenParams) {
        screenParams_ = std::move(screenParams);
    } else if (screenParams_) {
        // Emptied in place, so whoever shares this object sees it empty too.
        screenParams_->clear();
    } else {
        screenParams_ = std::make_shared<ScreenParameters>();
    }
    if (AudioManager* audio = Managers::Audio()) {
        if (screen == TScreen::Intro || screen == TScreen::Home || screen == TScreen::Transition) {
            audio->PlayDefaultMusic();
        } else if (screen == TScreen::Combat) {
            audio->PlayCombatMusic();
        } else if (screen == TScreen::Quit) {
            audio->StopMusic();
        }
    }
    engine::Forget(LoadScreen(screen, instant));
    return true;
}

void ScreenManager::BecameReady() {
    if (pendingScreen_ != TScreen::None) NavigateTo(pendingScreen_);
}

engine::Task<void> ScreenManager::WaitForReady() {
    readySource_ = AsyncUtils::CancelAndDispose(readySource_);
    readySource_ = std::make_unique<engine::CancellationTokenSource>();
    // Either Shutdown, through readySource_, or the navigator's end stops the wait.
    const auto wait = engine::CancellationTokenSource::CreateLinkedTokenSource(readySource_->Token(),
                                                                               destroyCancellationToken());
    engine::WaitUntil ready(&RegistryReady, wait->Token());
    co_await ready;
    co_await engine::Delay(MIN_LOADING_MILISECONDS, wait->Token());
    BecameReady();
}

engine::Task<void> ScreenManager::LoadScreen(TScreen screen, bool instant) {
    loadSource_ = AsyncUtils::CancelAndDispose(loadSource_);
    loadSource_ = std::make_unique<engine::CancellationTokenSource>();
    // The steps below wait on two tokens: token is the load's own and ends it through
    // LoadCanceled, alive is the navigator's and ends it quietly.
    const engine::CancellationToken token = loadSource_->Token();
    const engine::CancellationToken alive = destroyCancellationToken();
    const double started = engine::Time::realtimeSinceStartup();

    if (currentScreen_ != TScreen::Start && currentScreen_ != TScreen::None &&
        TScreenNames::Has(currentScreen_)) {
        const std::string left = *TScreenNames::Get(currentScreen_);
        MarkSegment(&IScreenSegments::MarkSegmentDormant, left);
        engine::CrashReports::SetCustomKey("last_screen", left);
    }
    const std::optional<std::string> found = TScreenNames::Get(screen);
    // A screen without a scene name ends here, before input is turned off, so there is nothing to
    // undo.
    if (!found) co_return;
    const std::string sceneName = *found;
    MarkSegment(&IScreenSegments::MarkSegmentLoading, sceneName);
    engine::CrashReports::SetCustomKey("next_screen", sceneName);

    engine::Input::SetUIInputEnabled(false);
    // OnDestroy reads this to turn input on again, and NavigateTo to hold back requests.
    loading_ = true;

    engine::Task<bool> ready = WaitForStep(&RegistryReady, token, alive);
    bool going = co_await ready;
    if (!going) co_return LoadCanceled(screen);

    if (!instant) {
        Messenger::Broadcast("SCREEN_TRANSITION_OUT");
        if (transitionOverlay_) {
            engine::Task<bool> covered =
                WaitForStep(Finished(transitionOverlay_->TransitionOut(token)), token, alive);
            going = co_await covered;
            if (!going) co_return LoadCanceled(screen);
        }
    }

    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    Quobbly::Utils::ScreenUtil::ClearCustomMaterials();
    previousScreen_ = currentScreen_;
    // From here on the new screen is the current one, though its scene is not loaded yet.
    currentScreen_ = screen;
    nextScreen_ = TScreen::None;

    co_await engine::WaitForEndOfFrame{};
    // The wait above takes no token, so both are checked by hand, alive first to end without a
    // warning.
    if (alive.IsCancellationRequested()) co_return;
    if (token.IsCancellationRequested()) co_return LoadCanceled(screen);

    // Tweens still running would go on with objects of the scene that is about to go.
    engine::Tween::KillAll();
    OnAboutToLoadScene.Invoke(sceneName);
    const engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(sceneName);
    engine::Task<bool> loaded = WaitForStep([load] { return load.isDone(); }, token, alive);
    going = co_await loaded;
    if (!going) co_return LoadCanceled(screen);

    if (ISceneRefresh* refresh = ISceneRefresh::Current()) engine::Forget(refresh->Refresh());
    engine::Task<bool> refreshed = WaitForStep(NextFrame(), token, alive);
    going = co_await refreshed;
    if (!going) co_return LoadCanceled(screen);

    // After the change of scenes, so that what only the old one used can go.
    engine::Resources::UnloadUnusedAssets();
    Quobbly::Utils::ResourceCache::Flush();
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) {
        engine::Task<bool> bundles =
            WaitForStep(Finished(assets->WaitForLoadingAsync(true, token)), token, alive);
        going = co_await bundles;
        if (!going) co_return LoadCanceled(screen);
    }
    engine::Task<bool> settled = WaitForStep(NextFrame(), token, alive);
    going = co_await settled;
    if (!going) co_return LoadCanceled(screen);

    // On screens wider than the limit the new scene's edge anchors move by the offset from
    // MeasureScreen, before SCREEN_INITIALIZED tells listeners.
    if (cameraAnchorOffset_ != 0) {
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
            engine::CameraAnchor::ShiftEdgeAnchors(*root, cameraAnchorOffset_);
    }
    Messenger::Broadcast("SCREEN_INITIALIZED");

    if (!instant) {
        Messenger::Broadcast("SCREEN_TRANSITION_IN");
        if (transitionOverlay_) {
            engine::Task<bool> uncovered =
                WaitForStep(Finished(transitionOverlay_->TransitionIn(token)), token, alive);
            going = co_await uncovered;
            if (!going) co_return LoadCanceled(screen);
        }
    }
    engine::Task<bool> shown = WaitForStep(NextFrame(), token, alive);
    going = co_await shown;
    if (!going) co_return LoadCanceled(screen);

    engine::Input::SetUIInputEnabled(true);
    // Cleared before SCREEN_LOADED, so a listener may navigate at once; with loading_ still set
    // NavigateTo would only note the screen.
    loading_ = false;
    SLog::Default::Info("Loading screen " + sceneName + " took " +
                        Seconds(engine::Time::realtimeSinceStartup() - started) + " seconds");
    Messenger::Broadcast("SCREEN_LOADED");
    MarkSegment(&IScreenSegments::MarkSegmentActive, sceneName);
    engine::CrashReports::SetCustomKey("current_screen", sceneName);
}
