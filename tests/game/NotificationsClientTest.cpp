// Local notifications and performance reports in the running client against the fixture server:
// a pause schedules the notifications on the device and queues the performance reports as a
// delayed call, which the resume sends; the resume cancels the notifications.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "fixture/BaseUrl.h"
#include "core/Managers.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/UiButton.h"
#include "engine/Input.h"
#include "platform/LocalNotificationService.h"
#include "platform/PushCrashServices.h"
#include "services/GameNotifications.h"
#include "services/PerformanceManager.h"
#include "support/TempDir.h"
#include "session/DelayedServerMessageHandler.h"

namespace {

class NotificationsClientTest : public ClientFixture {
  protected:
    static platform::LocalNotificationCenter& Center() {
        return dynamic_cast<platform::LocalNotificationCenter&>(platform::LocalNotificationService::Current());
    }
};

TEST_F(NotificationsClientTest, PauseSchedulesAndQueuesReports_ResumeCancelsAndSendsThem) {
    platform::LocalNotificationService::SetCurrent(nullptr);
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const PerformanceManager* performance = Managers::Performance();
    ASSERT_NE(performance, nullptr);
    // The settings of "init": measured every 60 s, the daily rewards popup pooled as "popup".
    EXPECT_EQ(performance->Settings().sendInterval, 60);
    EXPECT_EQ(performance->GetPopupSegmentName("DailyRewardsPopup(Clone)"), "popup");
    EXPECT_TRUE(Center().Pending().empty());
    ASSERT_EQ(Center().Channels().size(), 1u);

    // The home screen has loaded: the start-up is over and the session runs.
    ASSERT_TRUE(RunUntil([performance] {
        const auto* session = performance->FindSegment("full_session");
        return session && session->state == PerformanceManager::SegmentState::Active;
    }));
    Engine().SetPaused(true);
    EXPECT_FALSE(Center().Pending().empty());
    bool comeBack = false;
    std::string research;
    for (const auto& n : Center().Pending()) {
        comeBack = comeBack || n.title == "Come back, please!";
        if (n.title == "Research Complete!") research = n.text;
    }
    EXPECT_TRUE(comeBack);
    // The research of "init" combines the catalogue's 1003 and 1017.
    EXPECT_EQ(research, "Your Wren + Thorn research is complete! Come back now to see what you've discovered!");
    // The crash reports name what was scheduled.
    const auto& crashKeys =
        dynamic_cast<platform::LocalPushCrashServices&>(platform::PushCrashServices::Current()).CustomKeys();
    ASSERT_TRUE(crashKeys.contains("scheduled_notifications"));
    EXPECT_NE(crashKeys.at("scheduled_notifications").find("ComeBack"), std::string::npos);
    const std::string queued =
        engine::PlayerPrefs::GetString(DelayedServerMessageHandler::DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY);
    EXPECT_NE(queued.find("recordPerformanceData"), std::string::npos) << queued;
    EXPECT_NE(queued.find("full_session"), std::string::npos) << queued;

    Engine().SetPaused(false);
    EXPECT_TRUE(Center().Pending().empty());
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("recordPerformanceData").empty(); }, 600));
    const auto sent = server_->RequestsFor("recordPerformanceData")[0].FormValue("performance_data");
    ASSERT_TRUE(sent.has_value());
    EXPECT_NE(sent->find("\"event_name\":\"full_session\""), std::string::npos) << *sent;
}

TEST_F(NotificationsClientTest, ResearchNotification_NamesTheCardsForANewPlayerToo) {
    // The new player's own catalogue holds the cards of the research the fixture has running.
    platform::LocalNotificationService::SetCurrent(nullptr);
    UseVariant("replies-new-player");
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    Engine().SetPaused(true);
    std::string research;
    for (const auto& n : Center().Pending())
        if (n.title == "Research Complete!") research = n.text;
    EXPECT_EQ(research, "Your Wren + Thorn research is complete! Come back now to see what you've discovered!");
    Engine().SetPaused(false);
}

TEST_F(NotificationsClientTest, Banner_DrawnAtTheTopCentreOfTheHomeScreenAndTapped) {
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    GameNotifications* queue = GameNotifications::instance();
    ASSERT_NE(queue, nullptr);
    const auto* presenter = queue->gameObject().GetComponent<SimpleNotificationPopup>();
    ASSERT_NE(presenter, nullptr);
    // Once the start-up's popups take touches again.
    ASSERT_TRUE(RunUntil([] { return engine::Input::uiInputEnabled(); }));
    queue->TestSend();
    ASSERT_TRUE(RunUntil([presenter] { return presenter->current() != nullptr; }, 10));
    RunUntil([] { return false; }, 2);
    engine::GameObject* box = engine::GameObject::FindByPath("/GameNotifications/NotificationBox");
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->activeInHierarchy());

    testsupport::TempDir pictures;
    const std::filesystem::path file = pictures.path() / "home-notification.png";
    ASSERT_TRUE(engine::Display::Capture(file));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS")) {
        std::filesystem::create_directories(keep);
        std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // A tap takes the first away at once; the second follows once its time is over.
    ASSERT_TRUE(box->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(presenter->current(), nullptr);
    ASSERT_TRUE(RunUntil([presenter] { return presenter->current() && presenter->current()->title == "Test Title 2"; }, 400));
}

TEST_F(NotificationsClientTest, PerformanceOff_AnEmptySettingsRecordMeasuresNothingAndSendsNothing) {
    nlohmann::ordered_json init = MergedInitJson();
    const auto off = nlohmann::ordered_json::parse(ReplyFile("config-performance-off.json"));
    init["client_performance"] = off["client_performance"];
    server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    const PerformanceManager* performance = Managers::Performance();
    ASSERT_NE(performance, nullptr);
    ASSERT_TRUE(RunUntil([performance] { return !performance->Settings().enabled; }));
    EXPECT_EQ(performance->Settings().sendInterval, 0);
    EXPECT_FALSE(performance->enabled());
    RunUntil([] { return false; }, 60);
    // The home screen loads after "init": it is never measured.
    EXPECT_EQ(performance->FindSegment("HomeScreen"), nullptr);
    EXPECT_TRUE(server_->RequestsFor("recordPerformanceData").empty());
}

}  // namespace
