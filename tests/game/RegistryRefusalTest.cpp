/*
 * Follows one refused request from the fixture server's canned reply through the caller's callback
 * to the message popup and its timed closing.
 */
#include <gtest/gtest.h>

#include <string>

#include "RegistryFixture.h"
#include "core/AppInfo.h"
#include "engine/Ui.h"
#include "fixture/FixtureServer.h"
#include "net/JSONObject.h"
#include "net/ServerMessageHandler.h"
#include "platform/QorvaneAPI.h"
#include "ui/PopupManager.h"

namespace {

// A reply read the way the game's typed responses read their header.
struct RefusalReply {
    struct Header {
        bool Result = true;
        std::string message;
        std::string ResultMessage() const { return message; }
    };
    // For the reply set in the test, Result becomes false and message becomes "Not enough gold".
    explicit RefusalReply(const VyxCore::Data::JSONObjectPtr& tree) {
        tree->FieldValue("result", Response.Result, true);
        tree->FieldValue("result_message", Response.message);
    }
    Header Response;
};

using RegistryRefusal = RegistryFixture;

TEST_F(RegistryRefusal, RefusedRequest_ShowsItsMessageThroughThePopupManager) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    // The canned reply has to be in place before the coroutine below sends the request.
    fixtureServer_->SetReply(
        "buyItem", fixture::FixtureReply::Text(R"({"result":false,"result_message":"Not enough gold"})"));
    int callbacks = 0;
    VyxCore::AbstractManagers& registry = *Managers::Instance();
    registry.StartCoroutine(registry.Server()->SendMessage<RefusalReply>(
        "buyItem", MessageArgs{{"item_id", "3"}}, [&](RefusalReply&) { ++callbacks; }));
    PopupManager& popups = *Managers::Popup();
    for (int i = 0; i < 3000 && callbacks == 0; ++i) StepFrame();
    // The callback runs for a refusal too, and exactly once. The frame limit turns a lost reply
    // into a failure here instead of an endless loop.
    ASSERT_EQ(callbacks, 1);
    ASSERT_TRUE(popups.popupIsOpen());
    EXPECT_EQ(engine::Ui::LabelText("/V2Container/MessagePopup/Frame/Scroll/Message"), "Not enough gold");

    // The standard message: gone by itself after 4 s.
    engine_->StepFrames(4 * 60 + 20);
    // 260 frames at 60 per second are about 4.3 s, which leaves the popup 20 frames of slack.
    EXPECT_FALSE(popups.popupIsOpen());
}

}  // namespace
