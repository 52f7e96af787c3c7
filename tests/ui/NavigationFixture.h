#pragma once
// The screen navigator on a registry object that becomes ready a few frames in, with the popup and
// audio managers beside it, the cloud transition as the editor gives it, a scene for every screen
// (each with its main camera and UI camera), and records of the events broadcast, the crash keys
// and performance segments, the tutorial's and the store's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/AudioManager.h"
#include "core/ManagerTable.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/UiImage.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/ScreenNeighbours.h"
#include "ui/TScreenNames.h"

namespace navtest {

// All three kinds of mark share one list, so a test can check their order across screens as well
// as their presence.
struct RecordingSegments : IScreenSegments {
    std::vector<std::string> marks;
    void MarkSegmentLoading(const std::string& id) override { marks.push_back("loading " + id); }
    void MarkSegmentActive(const std::string& id) override { marks.push_back("active " + id); }
    void MarkSegmentDormant(const std::string& id) override { marks.push_back("dormant " + id); }
};

// Tests set the two flags to steer the navigator. Each event is recorded and answered with true,
// whatever the flags say.
struct ScriptedTutorial : ITutorialNavigation {
    bool active = false;
    bool visible = false;
    std::vector<std::string> events;
    bool IsActive() const override { return active; }
    bool IsVisible() const override { return visible; }
    bool EventTriggered(std::string_view eventName) override {
        events.emplace_back(eventName);
        return true;
    }
};

// Keeps the item id and the navigation element; the rest of the navigation data is dropped.
struct RecordingStore : IStoreItemDisplay {
    std::vector<std::pair<int, std::string>> shown;
    void DisplayStoreItem(int storeItemId, const StoreNavigationData& navigation) override {
        shown.emplace_back(storeItemId, navigation.NavElement());
    }
};

// Returns a task that is already complete, so whoever awaits the refresh is not held up by it.
struct CountingRefresh : ISceneRefresh {
    int refreshes = 0;
    engine::Task<void> Refresh() override {
        ++refreshes;
        return engine::Task<void>::CompletedTask();
    }
};

class NavigationTest : public testsupport::EngineTest {
  protected:
    // These are the events without an argument. The two that carry an int are listened to
    // separately and recorded with their value, as in "SHOW_CHALLENGES 3".
    static constexpr const char* kEvents[] = {
        "SCREEN_TRANSITION_OUT", "SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED", "SCREEN_TRANSITION_IN",
        "SCREEN_LOADED",         "BACK_BUTTON_PRESSED",    "GO_TO_GUILD_WAR",    "SHOW_INVENTORY_POPUP"};

    NavigationTest() {
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        // The loop includes None itself; values without a name have no scene to register and are
        // skipped.
        for (int screen = 0; screen <= static_cast<int>(TScreen::None); ++screen) {
            const auto value = static_cast<TScreen>(screen);
            if (!TScreenNames::Has(value)) continue;
            const std::string name = *TScreenNames::Get(value);
            // The name is captured by value because the builder runs at a later load, long after
            // this loop variable is gone.
            engine::SceneManager::Register(name, [this, name](engine::Scene&) { BuildScreen(name); });
        }
        for (const char* event : kEvents)
            Messenger::AddListener<>(event, owner.Watch(), [this, event] { events.push_back(event); });
        for (const char* event : {"SHOW_CHALLENGES", "DISPLAY_ACHIEVEMENTS_POPUP"})
            Messenger::AddListener<int>(event, owner.Watch(), [this, event](int value) {
                events.push_back(std::string(event) + " " + std::to_string(value));
            });
        IScreenSegments::SetCurrent(&segments, owner.Watch());
        ITutorialNavigation::SetCurrent(&tutorial, owner.Watch());
        IStoreItemDisplay::SetCurrent(&store, owner.Watch());
        ISceneRefresh::SetCurrent(&refresh, owner.Watch());
    }

    // The table is a member and dies with the fixture, so the global pointer to it is reset first.
    ~NavigationTest() override { VyxCore::AbstractManagers::SetManagerTable(nullptr); }

    // Each screen's scene: its main camera (as the editor sets it up) and anything the test adds.
    void BuildScreen(const std::string& name) {
        engine::GameObject& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag(engine::Camera::kMainCameraTag);
        camera.transform().SetLocalPosition({0, 0, -10});
        camera.AddComponent<engine::Camera>().SetOrthographicSize(orthographicSize);
        camera.AddComponent<engine::UICamera>();
        loaded.push_back(name);
        // Runs last, so the hook can already find the camera.
        if (onBuild) onBuild(name);
    }

    // The registry (ready a few frames later), the managers beside it, the overlay, the first scene.
    void Start(bool waitForReady = true) {
        // The first scene is loaded before there is a screen manager, and its entry in loaded is
        // dropped so that tests see only later loads.
        engine::SceneManager::LoadScene("IntroScreen");
        Step();
        loaded.clear();
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        // Without this the managers would vanish with the first scene change.
        engine::DontDestroyOnLoad(&registry);
        // The object stays inactive until all components are added and published, so none of them
        // wakes up before it can reach the others.
        registry.SetActive(false);
        registry.AddComponent<Managers>();
        popups = &registry.AddComponent<PopupManager>();
        audio = &registry.AddComponent<AudioManager>();
        screens = &registry.AddComponent<ScreenManager>();
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetAudio(audio, audio->Watch());
        Managers::SetScreen(screens, screens->Watch());
        registry.SetActive(true);
        screens->SetTransitionOverlay(&MakeOverlay());
        popups->Startup();
        audio->Startup();
        screens->Startup();
        // A test that passes false gets to act while the managers are still starting.
        if (waitForReady) StepUntil([] { return VyxCore::AbstractManagers::IsReady(); });
    }

    ScreenTransition& MakeOverlay() {
        engine::GameObject& root = engine::GameObject::Create("TransitionOverlay");
        auto& overlay = engine::GameObject::Create("Overlay", &root).AddComponent<engine::Image>();
        overlay.SetColor({0, 0, 0.2f, 1});
        auto& clouds = engine::GameObject::Create("Clouds", &root).AddComponent<engine::Animator>();
        clouds.AddState("OffScreen", 0);
        clouds.AddState("In", 0.6);
        clouds.AddState("Out", 0.6);
        return root.AddComponent<ScreenTransition>(&overlay, &clouds);
    }

    // Gives up after maxFrames and returns false if the load has not ended.
    bool StepUntilLoaded(int maxFrames = 600) {
        return StepUntil([this] { return !screens->IsLoading(); }, maxFrames);
    }

    // Navigates and waits for the load to end.
    void GoTo(TScreen screen) {
        // A failed assertion leaves only this function, not the calling test.
        ASSERT_TRUE(screens->NavigateTo(screen, true));
        ASSERT_TRUE(StepUntilLoaded());
        // Drops what the trip itself recorded. The tutorial, store and refresh records are kept.
        events.clear();
        loaded.clear();
        segments.marks.clear();
    }

    ManagerTable table_;
    engine::Lifetime owner;
    RecordingSegments segments;
    ScriptedTutorial tutorial;
    RecordingStore store;
    CountingRefresh refresh;
    // Read each time a scene is built, so a change affects only scenes loaded afterwards.
    float orthographicSize = 5.4f;
    std::function<void(const std::string&)> onBuild;
    std::vector<std::string> events;
    std::vector<std::string> loaded;
    PopupManager* popups = nullptr;
    AudioManager* audio = nullptr;
    ScreenManager* screens = nullptr;
};

}  // namespace navtest
