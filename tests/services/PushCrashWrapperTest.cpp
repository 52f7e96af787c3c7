// The push and crash-report wrapper over the platform stand-in: its initialisation, the one
// instance, the events it takes, and the crash reports and keys that reach the service.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/AppInfo.h"
#include "core/VyxDebug.h"
#include "engine/GameObject.h"
#include "platform/PushCrashServices.h"
#include "services/PushCrashWrapper.h"
#include "support/EngineTest.h"

namespace {

using platform::DependencyStatus;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every test talks to one LocalPushCrashServices, installed before any wrapper exists. The global
// slot owns it; services_ only borrows it, so the pointer is good from SetUp until TearDown puts
// null in its place.
class PushCrashWrapperTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        auto services = std::make_unique<platform::LocalPushCrashServices>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr
        // empty.
        services_ = services.get();
        services_->SetDeviceToken(std::nullopt);
        platform::PushCrashServices::SetCurrent(std::move(services));
    }
    void TearDown() override {
        testsupport::EngineTest::TearDown();
        platform::PushCrashServices::SetCurrent(nullptr);
    }

    // Each call makes a new object with a new wrapper, so a second call in one test would be a
    // second instance. The object owns the returned wrapper.
    PushCrashWrapper& Create() {
        return engine::GameObject::Create("PushCrashWrapper").AddComponent<PushCrashWrapper>();
    }

    platform::LocalPushCrashServices* services_ = nullptr;
};

TEST_F(PushCrashWrapperTest, Initialize_OnAvailableTurnsOnCollectionAndMarksTheBuild) {
    // The delayed answer opens a window in which the wrapper exists but is not initialised. The
    // next two calls have to fall inside it, before any frame is stepped.
    services_->AnswerChecksWith(DependencyStatus::Available, 2);
    PushCrashWrapper& wrapper = Create();
    wrapper.SetCrashKey("early", "1");  // before the answer: dropped by the wrapper itself
    VyxDebug::Fail("too early");
    ASSERT_TRUE(StepUntil([&] { return wrapper.IsInitialized(); }));
    EXPECT_TRUE(services_->AnalyticsCollectionEnabled());
    // The expected text follows the build's own mode, so the check holds for development and
    // release builds alike.
    EXPECT_EQ(services_->UserProperties().at(PushCrashWrapper::DevUserProperty),
              AppInfo::DevMode() ? "true" : "false");
    // Still empty after initialisation: the early key was not queued for later delivery.
    EXPECT_THAT(services_->CustomKeys(), IsEmpty());

    wrapper.SetCrashKey("screen", "home");
    wrapper.SetCrashUserID("100001");
    VyxDebug::Assert(false, "deck {0} missing", 7);
    VyxDebug::Assert(true, "never reported");
    EXPECT_EQ(services_->CustomKeys().at("screen"), "home");
    EXPECT_EQ(services_->UserId(), "100001");
    // The whole list is compared, so it also proves that the assertion that held and the early
    // failure left no report. The {0} in the format has become 7.
    EXPECT_THAT(services_->NonFatalReports(), ElementsAre("AssertFailedException: deck 7 missing"));
    // The early report reached the service before it had its app and was dropped there.
    EXPECT_EQ(services_->DroppedCalls(), 1);
}

TEST_F(PushCrashWrapperTest, Initialize_AnyOtherAnswerLeavesPushAndCrashReportsOff) {
    services_->AnswerChecksWith(DependencyStatus::UnavailableMissing, 1);
    PushCrashWrapper& wrapper = Create();
    // Five frames go well past the delay of 1, so the wrapper is off because of the answer and not
    // because it is still waiting.
    StepFrames(5);
    EXPECT_FALSE(wrapper.IsInitialized());
    EXPECT_TRUE(log.Contains("UnavailableMissing"));
    EXPECT_FALSE(services_->AnalyticsCollectionEnabled());
    EXPECT_THAT(services_->UserProperties(), IsEmpty());
    EXPECT_FALSE(services_->RaiseTokenReceived("token-x"));  // nobody subscribed
    wrapper.SetCrashKey("screen", "home");
    wrapper.SetCrashUserID("100001");
    VyxDebug::Fail("lost");
    EXPECT_THAT(services_->CustomKeys(), IsEmpty());
    EXPECT_EQ(services_->UserId(), std::nullopt);
    EXPECT_THAT(services_->NonFatalReports(), IsEmpty());
}

TEST_F(PushCrashWrapperTest, SecondInstance_DestroysItselfAndTheFirstStays) {
    PushCrashWrapper& first = Create();
    engine::GameObject& other = engine::GameObject::Create("Other");
    // The returned reference is not kept, because the checks below find the component already gone
    // from its object without a frame having been stepped.
    other.AddComponent<PushCrashWrapper>();
    EXPECT_TRUE(log.Contains("Additional instance of type PushCrashWrapperdetected. Destroying newer instance."));
    EXPECT_EQ(other.GetComponent<PushCrashWrapper>(), nullptr);
    EXPECT_EQ(PushCrashWrapper::Instance(), &first);
    // Waiting here gives a check started by the second instance time to show up in the call list
    // before it is counted.
    ASSERT_TRUE(StepUntil([&] { return first.IsInitialized(); }));
    // Only the first asked for the dependency check.
    EXPECT_THAT(services_->Calls(), ::testing::Contains("CheckAndFixDependenciesAsync"));
    EXPECT_EQ(std::count(services_->Calls().begin(), services_->Calls().end(), "CheckAndFixDependenciesAsync"), 1);
}

TEST_F(PushCrashWrapperTest, Events_AnEmptyTokenIsLoggedAndMessagesAreOnlyLogged) {
    PushCrashWrapper& wrapper = Create();
    ASSERT_TRUE(StepUntil([&] { return wrapper.IsInitialized(); }));
    // The raise returns true only when a handler is subscribed, so this also shows that
    // initialising subscribed one.
    ASSERT_TRUE(services_->RaiseTokenReceived(""));
    EXPECT_TRUE(log.Contains("Received an empty registration token"));
    EXPECT_FALSE(wrapper.TokenSubmitted());

    ASSERT_TRUE(services_->RaiseMessageReceived({"sender-42", std::string("Your energy is full")}));
    // A message may come without text; the handler must still log its sender.
    ASSERT_TRUE(services_->RaiseMessageReceived({"sender-43", std::nullopt}));
    EXPECT_TRUE(log.Contains("sender-42"));
    EXPECT_TRUE(log.Contains("Your energy is full"));
    EXPECT_TRUE(log.Contains("sender-43"));

    ASSERT_TRUE(services_->RaiseTokenReceived("secret-push-token"));
    EXPECT_TRUE(wrapper.TokenSubmitted());
    // The token was accepted just above, so this loop checks that submitting it leaves no trace in
    // any log line.
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("secret-push-token"), std::string::npos);

    // Gone with the wrapper: the service holds no handler of a destroyed component.
    engine::DestroyImmediate(&wrapper.gameObject());
    EXPECT_FALSE(services_->RaiseTokenReceived("after"));
}

}  // namespace
