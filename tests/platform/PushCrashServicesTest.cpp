// The push, analytics and crash-reporting stand-in: its dependency check, the default app it
// creates, the crash-report calls it drops without one, and the device token it hands out once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/PushCrashServices.h"

namespace {

using platform::DependencyStatus;
using platform::LocalPushCrashServices;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test runs against its own LocalPushCrashServices. The engine is a fixture member, so it
// outlives TearDown and can be stepped by hand, one frame at a time.
class PushCrashServicesTest : public ::testing::Test {
  protected:
    void TearDown() override { platform::PushCrashServices::SetCurrent(nullptr); }

    // The reference is taken before the move, because the unique_ptr is empty afterwards. The
    // object itself stays where it is on the heap, so the reference remains good while that
    // instance is installed.
    LocalPushCrashServices& Install() {
        auto services = std::make_unique<LocalPushCrashServices>();
        LocalPushCrashServices& raw = *services;
        platform::PushCrashServices::SetCurrent(std::move(services));
        return raw;
    }

    engine::Engine engine_;
};

TEST_F(PushCrashServicesTest, Check_AnswersAfterTheSetFramesAndOnlyAvailableCreatesTheApp) {
    struct Case {
        DependencyStatus status;
        int frames;
        bool app;
    };
    // The case with 0 frames skips the loop below, so it demands an answer before any Step. The
    // two unavailable cases still finish the check, but leave the app uncreated.
    for (const Case& c : {Case{DependencyStatus::Available, 0, true}, Case{DependencyStatus::Available, 3, true},
                          Case{DependencyStatus::UnavailableMissing, 1, false},
                          Case{DependencyStatus::UnavailableUpdating, 2, false}}) {
        SCOPED_TRACE(platform::DependencyStatusName(c.status) + " after " + std::to_string(c.frames));
        LocalPushCrashServices& services = Install();
        services.AnswerChecksWith(c.status, c.frames);
        const engine::Task<DependencyStatus> check = services.CheckAndFixDependenciesAsync();
        // With 3 frames the check must be pending before steps 1, 2 and 3 and done right after the
        // third. An answer that came one frame early would fail here, and one that came late would
        // fail at the assertion below.
        for (int i = 0; i < c.frames; ++i) {
            EXPECT_FALSE(check.IsDone()) << "frame " << i;
            EXPECT_FALSE(services.HasDefaultApp());
            engine_.Step();
        }
        ASSERT_TRUE(check.IsCompleted());
        EXPECT_EQ(check.Result(), c.status);
        EXPECT_EQ(services.HasDefaultApp(), c.app);
    }
}

TEST_F(PushCrashServicesTest, CrashReports_AreDroppedUntilTheAppExists) {
    LocalPushCrashServices& services = Install();
    services.AnswerChecksWith(DependencyStatus::Available, 1);
    services.SetCustomKey("screen", "home");
    services.SetUserId("100001");
    services.LogNonFatal("AssertFailedException: early");
    // Each of the three calls above counts once, and the key is not stored for later.
    EXPECT_EQ(services.DroppedCalls(), 3);
    EXPECT_THAT(services.CustomKeys(), IsEmpty());

    const engine::Task<DependencyStatus> check = services.CheckAndFixDependenciesAsync();
    engine_.Step();
    ASSERT_TRUE(services.HasDefaultApp());
    services.SetCustomKey("screen", "home");
    services.SetUserId("100001");
    services.LogNonFatal("AssertFailedException: late");
    // The count still stands at 3: it keeps the early drops, and the three repeated calls add
    // nothing to it.
    EXPECT_EQ(services.DroppedCalls(), 3);
    EXPECT_EQ(services.CustomKeys().at("screen"), "home");
    EXPECT_EQ(services.UserId(), "100001");
    // Only the late report is listed, so creating the app does not replay what was dropped before.
    EXPECT_THAT(services.NonFatalReports(), ElementsAre("AssertFailedException: late"));
}

TEST_F(PushCrashServicesTest, DeviceToken_GoesToTheFirstHandlerOnlyAndIsNeverRecorded) {
    LocalPushCrashServices& services = Install();
    services.SetDeviceToken("device-token-7");
    std::vector<std::string> first, second;
    // The token was set before a handler existed, so registering the first one delivers it at once
    // and uses it up. The second registration therefore gets nothing until a new token is raised.
    services.SetTokenReceived([&first](const platform::TokenReceivedEvent& e) { first.push_back(e.token); });
    services.SetTokenReceived([&second](const platform::TokenReceivedEvent& e) { second.push_back(e.token); });
    EXPECT_THAT(first, ElementsAre("device-token-7"));
    EXPECT_THAT(second, IsEmpty());
    EXPECT_TRUE(services.RaiseTokenReceived("refreshed"));
    EXPECT_THAT(second, ElementsAre("refreshed"));
    services.SetUserId("1");
    for (const std::string& call : services.Calls())
        EXPECT_EQ(call.find("device-token-7"), std::string::npos) << call;

    // An empty function removes the handler, and the return value then tells that nobody received
    // the token. No message handler was ever set in this test, so that call returns false as well.
    services.SetTokenReceived({});
    EXPECT_FALSE(services.RaiseTokenReceived("nobody"));
    EXPECT_FALSE(services.RaiseMessageReceived({"sender", std::nullopt}));
}

}  // namespace
