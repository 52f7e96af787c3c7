/*
 * Checks in-game notifications from scheduling or sending, through the queue, to the box on
 * screen. Scheduled entries wait for the game clock, become posted when their time comes and are
 * then handed to the presenter, which shows one at a time. The fixture starts the clock at 1000,
 * and the tests advance real time and step frames to move entries along.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AbstractManagers.h"
#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "net/TimeManager.h"
#include "services/GameNotifications.h"
#include "support/EngineTest.h"

namespace {

class GameNotificationsTest : public testsupport::EngineTest {
  protected:
    GameNotificationsTest() {
        // The clock is registered before the queue is created, so the queue has a game time from
        // its first use.
        VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
        clock.updateTime(1000);
        engine::GameObject& object = engine::GameObject::Create("GameNotifications");
        presenter = &object.AddComponent<SimpleNotificationPopup>();
        queue = &object.AddComponent<GameNotifications>();
    }
    // An empty string stands for no notification being shown.
    std::string Shown() const { return presenter->current() ? presenter->current()->title : std::string(); }

    TimeManager clock;
    SimpleNotificationPopup* presenter = nullptr;
    GameNotifications* queue = nullptr;
};

TEST_F(GameNotificationsTest, Schedule_AKeyReplacesItsEntryAndAFiredTimeAddsNothing) {
    GameNotifications::Schedule(1005, "a", "First", "", "", "", {});
    GameNotifications::Schedule(1010, "a", "Second", "", "", "", {});
    ASSERT_EQ(queue->scheduledNotifications().size(), 1u);
    EXPECT_EQ(queue->scheduledNotifications()[0]->title, "Second");

    // Eleven seconds take the clock from 1000 to 1011, past the due time of 1010.
    engine().AdvanceRealtime(11);
    Step();
    EXPECT_TRUE(queue->scheduledNotifications().empty());
    ASSERT_EQ(queue->postedNotifications().size(), 1u);
    StepFrames(2);
    EXPECT_EQ(Shown(), "Second");

    // The key's last fired time was 1010, so scheduling it for 1010 again adds nothing, while 2000
    // is accepted.
    GameNotifications::Schedule(1010, "a", "Again", "", "", "", {});
    EXPECT_TRUE(queue->scheduledNotifications().empty()) << "already fired at that time";
    GameNotifications::Schedule(2000, "a", "Later", "", "", "", {});
    EXPECT_EQ(queue->scheduledNotifications().size(), 1u);
}

TEST_F(GameNotificationsTest, Tap_ClearsAtOnceAndTheNextFollowsAFrameAfterTheWait) {
    int tapped = 0;
    GameNotifications::Send("One", "first", "", "", [&tapped] { ++tapped; });
    GameNotifications::Send("Two", "second", "", "", {});
    ASSERT_TRUE(StepUntil([this] { return Shown() == "One"; }, 5));
    const double shownAt = engine().unscaledTime();
    auto* button = Find("/GameNotifications/NotificationBox")->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->Click());
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(Shown(), "");
    Step();
    EXPECT_FALSE(Find("/GameNotifications/NotificationBox")->activeSelf());
    // The tapped one's 3 s still run before the next is taken.
    ASSERT_TRUE(StepUntil([this] { return Shown() == "Two"; }, 400));
    EXPECT_GE(engine().unscaledTime() - shownAt, 3.0);
    // The upper bound leaves two and a half frames at 60 per second, about 0.04 s, for the change
    // of notification.
    EXPECT_LE(engine().unscaledTime() - shownAt, 3.0 + 2.5 / 60);
    // The label's text is read one frame after the notification becomes current.
    Step();
    EXPECT_EQ(Find("/GameNotifications/NotificationBox/Text")->GetComponent<engine::Label>()->text(), "Two\nsecond");
}

TEST_F(GameNotificationsTest, TestSend_QueuesTheTwoTestNotifications) {
    queue->TestSend();
    ASSERT_EQ(queue->pendingNotifications().size(), 2u);
    EXPECT_EQ(queue->pendingNotifications()[1]->soundName, "victory_loot");
    EXPECT_EQ(queue->pendingNotifications()[0]->message, "Test message 1 test message 1 test message 1");
}

}  // namespace
