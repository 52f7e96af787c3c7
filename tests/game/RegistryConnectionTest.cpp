#include <gtest/gtest.h>

#include <algorithm>

#include "RecordingManagers.h"
#include "RegistryFixture.h"
#include "state/CardManager.h"

namespace {

using RegistryConnection = RegistryFixture;

TEST_F(RegistryConnection, ConnectionFailure_TwoErrorsInOneFrameLoadLostConnectionOnce) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    engine::LogCapture log;

    // The first broadcast wins: the two after it come before another frame is stepped and must
    // leave no log line.
    Messenger::Broadcast<std::string>("CONNECTION_WWW_ERROR", "500");
    Messenger::Broadcast<std::string>("CONNECTION_WWW_ERROR", "Couldn't connect to server");
    Messenger::Broadcast<std::string>("CONNECTION_BAD_RESPONSE", "");
    engine_->StepFrames(3);

    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"LostConnection"}));
    EXPECT_EQ(log.CountContaining("connection www error: 500"), 1u);
    EXPECT_FALSE(log.Contains("Couldn't connect"));
    EXPECT_FALSE(log.Contains("connection bad response"));
    // The registry survives the scene load: tearing it down is the lost-connection screen's work.
    EXPECT_TRUE(Managers::IsReady());
}

TEST_F(RegistryConnection, ConnectionFailure_DuringStartupEndsWaitingStageAndNothingLaterStarts) {
    RegistryObject().AddComponent<LateInitializationManager>(2.0);
    CreateRegistry();
    engine::LogCapture log;
    // 22 is first the full count of stage 3, then stage 4 waiting on its manager.
    auto waitingChecks = [this] {
        const auto p = Percentages();
        return std::count(p.begin(), p.end(), 22);
    };
    // Nine of 40 managers are up after stage 3, and 9 * 100 / 40 truncates to 22; a second 22
    // shows stage 4 waiting.
    for (int i = 0; i < 3000 && waitingChecks() < 2; ++i) StepFrame();
    ASSERT_GE(waitingChecks(), 2);

    Messenger::Broadcast<std::string>("CONNECTION_BAD_RESPONSE", "");
    // At 60 frames per second this is 5 s, well past the 2 s delay, so a start-up still running
    // would have reached Card.
    engine_->StepFrames(300);

    EXPECT_EQ(log.CountContaining("[Manager] Managers startup aborted due to connection failure"), 1u);
    EXPECT_EQ(log.CountContaining("connection bad response: "), 1u);
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"LostConnection"}));
    EXPECT_EQ(Managers::Card()->Status(), TManagerStatus::Uninitialized);
    EXPECT_EQ(Managers::Instance()->ManagersStartedCount(), 9);
    EXPECT_FALSE(Managers::IsReady());
    EXPECT_TRUE(readyFrames.empty());
    EXPECT_EQ(Percentages().back(), 22);
}

}  // namespace
