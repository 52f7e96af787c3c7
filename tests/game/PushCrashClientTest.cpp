// The push token and the analytics' common properties in the running client against the fixture
// server: the wrapper the boot scene brings hands the first token of the run to the server once,
// as soon as the registry is ready, and the publisher SDK holds the server's common fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "net/ServerMessageHandler.h"
#include "platform/PushCrashServices.h"
#include "platform/QorvaneAPI.h"
#include "services/PushCrashWrapper.h"
#include "state/PlayerManager.h"

namespace {

using ::testing::Contains;
using ::testing::Pair;

class PushCrashClientTest : public ClientFixture {
  protected:
    void TearDown() override {
        ServerMessageHandler::SetRequestObserver({});
        ClientFixture::TearDown();
    }
    static platform::LocalPushCrashServices& Services() {
        return dynamic_cast<platform::LocalPushCrashServices&>(platform::PushCrashServices::Current());
    }
    static PushCrashWrapper* Wrapper() {
        return PushCrashWrapper::HasInstance() ? PushCrashWrapper::Instance() : nullptr;
    }
};

TEST_F(PushCrashClientTest, TokensBeforeTheRegistryIsReady_OneRequestForTheFirstOnTheFirstReadyFrame) {
    engine::LogCapture log;
    StartProcess();
    Services().SetDeviceToken(std::nullopt);
    std::vector<std::int64_t> sentAt;
    ServerMessageHandler::SetRequestObserver([this, &sentAt](const std::string& message) {
        if (message == "setFirebaseToken") sentAt.push_back(Engine().frameCount());
    });
    ASSERT_TRUE(RunUntil([] { return Wrapper() && Wrapper()->IsInitialized(); }));
    ASSERT_FALSE(VyxCore::AbstractManagers::IsReady());
    ASSERT_TRUE(Services().RaiseTokenReceived("token-first-51"));
    ASSERT_TRUE(Services().RaiseTokenReceived("token-second-52"));

    std::optional<std::int64_t> readyAt;
    ASSERT_TRUE(RunUntil([&] {
        if (VyxCore::AbstractManagers::IsReady() && Managers::Notification()) readyAt = Engine().frameCount();
        return readyAt.has_value() || !sentAt.empty();
    }));
    ASSERT_TRUE(readyAt.has_value()) << "sent before the registry was ready";
    // Ready in the frame that ended at readyAt: the request goes out then or in the next frame.
    if (sentAt.empty()) {
        ASSERT_TRUE(RunUntil([&] { return !sentAt.empty(); }, 1));
    }
    EXPECT_LE(sentAt.front(), *readyAt + 1);

    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_TRUE(RunUntil([] { return PushCrashWrapper::Token() == "token-first-51"; }));
    ASSERT_TRUE(Services().RaiseTokenReceived("token-third-53"));  // a refresh later in the run
    RunUntil([] { return false; }, 30);
    const auto requests = server_->RequestsFor("setFirebaseToken");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FormValue("firebase_token"), "token-first-51");
    EXPECT_TRUE(requests[0].FormValue("local_timezone_offset").has_value());
    for (const auto& line : log.Lines())
        for (const char* token : {"token-first-51", "token-second-52", "token-third-53"})
            EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(PushCrashClientTest, Startup_TheSdkHoldsTheCommonFieldsOfEveryReplyAndTheDeviceTokenGoesOnce) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    bool read = false;
    Managers::Player()->Refresh([&read](const VyxCore::Data::JSONObjectPtr&) { read = true; });
    ASSERT_TRUE(RunUntil([&read] { return read; }));
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("setFirebaseToken").empty(); }));

    auto* sdk = dynamic_cast<platform::LocalQorvaneAPI*>(platform::QorvaneAPI::Current());
    ASSERT_NE(sdk, nullptr);
    const platform::QorvaneFields& properties = sdk->CommonProperties();
    EXPECT_THAT(properties, Contains(Pair("player_segment", "new_player")));  // from "init"
    EXPECT_THAT(properties, Contains(Pair("store_variant", "b")));            // from "getUserData"
    EXPECT_THAT(properties, Contains(Pair("player_id", "100001")));           // the account's, not the server's
    EXPECT_EQ(std::count_if(properties.begin(), properties.end(),
                            [](const auto& entry) { return entry.first == "player_id"; }),
              1);

    const auto requests = server_->RequestsFor("setFirebaseToken");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].FormValue("firebase_token"), "local-device-push-token");
    // Crash reports reach the service once the wrapper is up: the boot scene's key among them.
    EXPECT_TRUE(Services().CustomKeys().contains("is_development"));
}

}  // namespace
