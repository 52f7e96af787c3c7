// What the client prints of its start-up, driven by the events and scene loads it listens to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "app/StartupReport.h"
#include "core/Messenger.h"
#include "engine/SceneManager.h"
#include "support/EngineTest.h"

namespace {

using ::testing::ElementsAre;

// Plays the client's part for the report: tests queue request names, broadcast events and load
// scenes, then compare the lines that come out.
class StartupReportTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        // The scenes are built empty, since the tests use nothing but their names and loads.
        for (const char* scene : {"BootLoader", "HomeScreen", "IntroScreen", "LostConnection", "Elsewhere"})
            engine::SceneManager::Register(scene, [](engine::Scene&) {});
        // Hands over the queued names and empties the queue, so a request is reported once.
        report.SetRequestSource([this] {
            std::vector<std::string> out(pending.begin(), pending.end());
            pending.clear();
            return out;
        });
        report.Attach();
    }

    void Load(const char* scene) {
        engine::SceneManager::LoadScene(scene);
        StepFrames(2);
    }

    // Declared before report, whose callbacks use both: members are destroyed in reverse order, so
    // these outlive it.
    std::vector<std::string> lines;
    std::deque<std::string> pending;
    StartupReport report{[this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(StartupReportTest, Lines_RequestsComeBeforeWhatTheirRepliesCause_ProgressOnlyWhenItChanges) {
    Load("BootLoader");
    pending.push_back("getUserAccount");
    Messenger::Broadcast<int>("INIT_PROGRESS", 10);
    // The repeated 10 adds no line; the expected list holds "progress: 10%" once.
    Messenger::Broadcast<int>("INIT_PROGRESS", 10);
    pending.push_back("init");
    // Brings out init without an event, whereas getUserAccount came out with the first progress
    // broadcast.
    report.Poll();
    Messenger::Broadcast<int>("INIT_PROGRESS", 100);
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    Load("HomeScreen");
    EXPECT_THAT(lines, ElementsAre("scene: BootLoader", "request: getUserAccount", "progress: 10%",
                                   "request: init", "progress: 100%", "MANAGERS_BECAME_READY",
                                   "scene: HomeScreen", "first screen: HomeScreen", "player: no record"));
    EXPECT_TRUE(report.ReachedFirstScreen());
    EXPECT_EQ(report.FirstScreen(), "HomeScreen");
}

TEST_F(StartupReportTest, FirstScreen_IsTheFirstScreenSceneAfterTheRegistryIsReady) {
    Load("HomeScreen");  // before ready: not the first screen
    EXPECT_FALSE(report.ReachedFirstScreen());
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    Load("Elsewhere");  // not a screen
    EXPECT_FALSE(report.ReachedFirstScreen());
    Load("IntroScreen");
    // A later screen does not replace the first one.
    Load("HomeScreen");
    EXPECT_EQ(report.FirstScreen(), "IntroScreen");
    EXPECT_FALSE(report.ConnectionLost());
}

TEST_F(StartupReportTest, LostConnection_EndsTheStartupWithoutAFirstScreen) {
    // Sent first, so that LostConnection is passed over for what it is and not because the
    // managers were not ready.
    Messenger::Broadcast("MANAGERS_BECAME_READY");
    Load("LostConnection");
    EXPECT_TRUE(report.ConnectionLost());
    EXPECT_FALSE(report.ReachedFirstScreen());
}

}  // namespace
