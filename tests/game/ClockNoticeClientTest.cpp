// The device clock jumps while a start-up popup is open: the notice shows over it within a second,
// and the restart follows the notice.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "rewards/RewardPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace {

using namespace std::chrono_literals;

class ClockNoticeClientTest : public ClientFixture {};

constexpr const char* kNotice = "Device clock change detected. Restarting...";
constexpr const char* kMessage = "/V2Container/MessagePopup/Frame/Scroll/Message";

Popup* Top() {
    const auto visible = Managers::Popup()->visiblePopups();
    return visible.empty() ? nullptr : visible.back();
}

TEST_F(ClockNoticeClientTest, ClockJump_NoticeShowsOverAnOpenRewardPopupWithinASecondThenRestarts) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    // The start-up's first reward popup is open and waits on the player.
    ASSERT_TRUE(RunUntil([] {
        Popup* top = Managers::Popup() ? Top() : nullptr;
        return dynamic_cast<RewardPopup*>(top) && top->State == Popup::TState::Visible;
    }));
    Popup* reward = Top();

    // The device's clock runs an hour ahead of the server's time in the next reply.
    const std::int64_t server = Managers::GameTime()->seconds();
    Engine().AdvanceWallClock(1h);
    const auto reply = VyxCore::Data::JSONObject::FromText(R"({"time":)" + std::to_string(server) + "}");
    Managers::DispatchAPIResponse(*reply);

    // Within a second the notice is the top popup, its text on screen, the reward popup out of sight.
    int frames = 0;
    const bool shown = RunUntil(
        [&frames] {
            ++frames;
            auto* top = dynamic_cast<MessagePopup*>(Top());
            return top && top->State == Popup::TState::Visible && engine::Ui::IsShown(kMessage);
        },
        60);
    ASSERT_TRUE(shown) << "after " << frames << " frames";
    EXPECT_EQ(engine::Ui::LabelText(kMessage).value_or(""), kNotice);
    EXPECT_FALSE(reward->gameObject().activeInHierarchy());
    EXPECT_FALSE(Managers::Screen()->TouchEnabled());
    EXPECT_FALSE(Restart::IsRestarting());

    // The restart follows the notice's 4 s.
    ASSERT_TRUE(RunUntil([] { return Restart::IsRestarting(); }, 5 * 60));
}

}  // namespace
