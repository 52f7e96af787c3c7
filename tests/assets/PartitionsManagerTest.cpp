/*
 * Checks the lifetime of the single PartitionsManager and when it obeys the configuration's
 * switch. The fixture installs a player state whose configuration each test sets, and the
 * manager's answer then depends on that switch and on the OnStartupFinished and OnRestart calls
 * made so far.
 */
#include <gtest/gtest.h>

#include <memory>

#include "assets/PartitionsManager.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"
#include "support/EngineTest.h"

namespace {

class FixedPlayerState : public IPlayerState {
  public:
    std::shared_ptr<const ServiceConfigData> config;
    std::shared_ptr<const ServiceConfigData> ConfigData() const override { return config; }
    std::int64_t FTUECompletionTime() const override { return 0; }
};

class PartitionsManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        IPlayerState::SetCurrent(&player);
        engine::SceneManager::Register("Next", [](engine::Scene&) {});
    }
    void TearDown() override {
        // The player state is a member of this fixture, so the global pointer to it is cleared
        // before the fixture goes away.
        IPlayerState::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    void Configure(bool enabled) {
        auto config = std::make_shared<ServiceConfigData>();
        config->PartitionsManagerEnabled = enabled;
        player.config = config;
    }
    FixedPlayerState player;
};

TEST_F(PartitionsManagerTest, Get_MakesOneInstanceThatSurvivesSceneLoads) {
    PartitionsManager& first = PartitionsManager::Get();
    EXPECT_EQ(&PartitionsManager::Get(), &first);
    first.OnStartupFinished();
    engine::SceneManager::LoadScene("Next");
    StepFrames(3);
    ASSERT_TRUE(PartitionsManager::HasInstance());
    EXPECT_EQ(&PartitionsManager::Get(), &first);
    // The flag set before the scene load is still there, so the instance kept its state as well as
    // its address.
    EXPECT_TRUE(first.serverInitialized());
}

TEST_F(PartitionsManagerTest, IsEnabled_FollowsTheConfigurationOnlyBetweenStartupAndRestart) {
    const struct {
        const char* name;
        bool startupFinished;
        bool restarted;
        bool configured;  // the configuration exists
        bool switchOn;
        bool enabled;
    } cases[] = {
        {"during start-up, switch off", false, false, true, false, true},
        {"after start-up, switch off", true, false, true, false, false},
        {"after start-up, switch on", true, false, true, true, true},
        {"after start-up, no configuration", true, false, false, false, false},
        {"restart begun, switch off", true, true, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player.config = nullptr;
        if (c.configured) Configure(c.switchOn);
        PartitionsManager& partitions = PartitionsManager::Get();
        // Get returns the same instance in every round, so OnRestart first undoes the start-up of
        // the round before. A row with neither flag then stands for the time before start-up, when
        // the manager is enabled whatever the switch says.
        partitions.OnRestart();
        if (c.startupFinished) partitions.OnStartupFinished();
        if (c.restarted) partitions.OnRestart();
        EXPECT_EQ(partitions.IsEnabled(), c.enabled);
    }
}

}  // namespace
