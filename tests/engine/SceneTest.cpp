/*
 * Registers two small scenes and checks how loading replaces one with the other, frame by frame.
 * The fixture's callbacks write to events, so a test can compare the order of unloading, building
 * and loading. For a registered scene LoadSceneAsync files a request: the active scene stays until
 * a later Step, and the returned operation can be polled or yielded from a routine. Templates,
 * which build object trees by name without a scene, are tested as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::SceneManager;
using testing::ElementsAre;

namespace {

struct Host : engine::Component {};

// The name is copied into the coroutine's frame, so the caller's string may go while the load is
// pending.
engine::Routine LoadAndWait(std::string name, std::vector<std::string>* log) {
    engine::AsyncOperation op = SceneManager::LoadSceneAsync(name);
    log->push_back("requested");
    co_yield op;
    log->push_back("loaded " + SceneManager::activeSceneName());
}

class SceneTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        SceneManager::Register("Home", [this](engine::Scene& scene) {
            events.push_back("build " + scene.name());
            GameObject& root = GameObject::Create("HomeRoot");
            GameObject::Create("Panel", &root);
        });
        // Writes no build event, so a load of Battle shows up in events as unloaded and loaded
        // alone.
        SceneManager::Register("Battle", [](engine::Scene&) { GameObject::Create("Board"); });
        SceneManager::AddSceneLoaded(
            [this](engine::Scene& s, engine::LoadSceneMode) { events.push_back("loaded " + s.name()); });
        SceneManager::AddSceneUnloaded(
            [this](engine::Scene& s) { events.push_back("unloaded " + s.name()); });
    }
    std::vector<std::string> events;
};

TEST_F(SceneTest, Load_CompletesOnALaterFrameDestroyingWhatDoesNotSurvive) {
    SceneManager::LoadSceneAsync("Home");
    StepFrames(1);
    ASSERT_EQ(SceneManager::activeSceneName(), "Home");
    GameObject& temp = GameObject::Create("Temp");
    GameObject& kept = GameObject::Create("Managers");
    engine::DontDestroyOnLoad(&kept);
    // Handles turn false once their object is destroyed, which a plain reference can't tell.
    engine::Handle<GameObject> tempHandle(&temp), keptHandle(&kept);
    events.clear();

    engine::AsyncOperation op = SceneManager::LoadSceneAsync("Battle");
    EXPECT_FALSE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_TRUE(tempHandle);
    Step();
    EXPECT_TRUE(op.isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Battle");
    EXPECT_FALSE(tempHandle);
    EXPECT_EQ(Find("/HomeRoot"), nullptr);
    EXPECT_TRUE(keptHandle);
    EXPECT_NE(Find("/Board"), nullptr);
    EXPECT_EQ(Find("/Managers"), &kept);
    EXPECT_THAT(events, ElementsAre("unloaded Home", "loaded Battle"));
    auto roots = SceneManager::GetActiveScene().GetRootGameObjects();
    // Managers outlives the scene change and can be found by its path, but it isn't counted among
    // Battle's roots.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Board");
}

TEST_F(SceneTest, Load_CanBeAwaitedFromARoutine) {
    std::vector<std::string> log;
    GameObject& g = GameObject::Create("Loader");
    // The load destroys what belongs to the old scene; without this the loader would go, and its
    // routine with it, before the second entry is logged.
    engine::DontDestroyOnLoad(&g);
    g.AddComponent<Host>().StartCoroutine(LoadAndWait("Home", &log));
    EXPECT_THAT(log, ElementsAre("requested"));
    StepUntil([&] { return log.size() == 2; });
    EXPECT_THAT(log, ElementsAre("requested", "loaded Home"));
    EXPECT_THAT(events, ElementsAre("unloaded ", "build Home", "loaded Home"));
}

TEST_F(SceneTest, Unregistered_LogsAnErrorAndChangesNothing) {
    SceneManager::LoadSceneAsync("Home");
    Step();
    events.clear();
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // A refused load is done at once, with no frame between; failed() tells it from a success.
    EXPECT_TRUE(op.isDone());
    EXPECT_TRUE(op.failed());
    EXPECT_TRUE(log.Contains("Nowhere"));
    StepFrames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "Home");
    EXPECT_NE(Find("/HomeRoot/Panel"), nullptr);
    EXPECT_TRUE(events.empty());
}

TEST_F(SceneTest, Templates_InstantiateRegisteredTreesOnly) {
    // The callback gets a root that already exists and fills it. The root takes its name from the
    // last part of the path, so Prefabs/Card becomes /Hand/Card.
    engine::Templates::Register("Prefabs/Card", [](GameObject& root) {
        GameObject::Create("Frame", &root);
        root.AddComponent<Host>();
    });
    GameObject& parent = GameObject::Create("Hand");
    GameObject* card = engine::Templates::Instantiate("Prefabs/Card", &parent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Path(), "/Hand/Card");
    EXPECT_NE(card->Find("Frame"), nullptr);
    EXPECT_NE(card->GetComponent<Host>(), nullptr);

    // Counted so that an empty root left behind by the failed call would be noticed.
    std::size_t before = parent.childCount();
    EXPECT_EQ(engine::Templates::Instantiate("Prefabs/Missing", &parent), nullptr);
    EXPECT_TRUE(log.Contains("Template 'Prefabs/Missing' is not registered"));
    EXPECT_EQ(parent.childCount(), before);
}

}  // namespace
