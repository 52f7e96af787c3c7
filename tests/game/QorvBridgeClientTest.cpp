// The publisher SDK's bridge in the running client against the fixture server: the login from
// the local SDK's READY that the registry's wait for logins reports, and a token change while the
// game runs restarting it when the SDK's panel next closes.
#include <gtest/gtest.h>

#include <string>

#include "core/AbstractManagers.h"
#include "core/Restart.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/QorvaneAPI.h"
#include "session/QorvGameObject.h"
#include "ClientFixture.h"

namespace {

class QorvBridgeClient : public ClientFixture {};

TEST_F(QorvBridgeClient, TheSdksReadyMarksTheLoginAndATokenChangeRestartsAtThePanelsClose) {
    engine::LogCapture log;
    BootHome();
    ASSERT_NE(QorvGameObject::Instance(), nullptr);
    EXPECT_TRUE(QorvGameObject::HasLogged());
    ASSERT_NE(VyxCore::AbstractManagers::Instance(), nullptr);
    EXPECT_TRUE(VyxCore::AbstractManagers::Instance()->IsWaitingForLogins()) << "answers with the bridge's login";
    EXPECT_TRUE(log.Contains("Qorvane event: QORV_API_EVENT_READY"));

    auto* sdk = dynamic_cast<platform::LocalQorvaneAPI*>(platform::QorvaneAPI::Current());
    ASSERT_NE(sdk, nullptr);
    struct Case {
        const char* name;
        bool panelOpenFirst;
    } cases[] = {{"panel open while the token changes", true}, {"no panel open: the next close", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RunUntil([] { return VyxCore::AbstractManagers::IsReady() && !Restart::IsRestarting(); }));
        if (c.panelOpenFirst) sdk->RaiseEvent("OPENING_QORVANE");
        sdk->SetGameAuthToken(std::string("token-") + c.name);
        EXPECT_TRUE(QorvGameObject::Instance()->authChanged());
        EXPECT_FALSE(Restart::IsRestarting()) << "waits for the panel to close";
        Engine().StepFrames(5);
        EXPECT_FALSE(Restart::IsRestarting());
        if (!c.panelOpenFirst) sdk->RaiseEvent("OPENING_QORVANE");
        sdk->RaiseEvent("CLOSED_QORVANE");
        EXPECT_TRUE(Restart::IsRestarting());
        EXPECT_FALSE(QorvGameObject::Instance()->authChanged());
        ASSERT_TRUE(RunUntil([] { return !Restart::IsRestarting() && VyxCore::AbstractManagers::IsReady(); }));
        EXPECT_TRUE(QorvGameObject::HasLogged()) << "the bridge outlives the restart with its flags";
    }
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find("token-panel"), std::string::npos);
}

}  // namespace
