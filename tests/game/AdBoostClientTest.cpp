// The ad boost ways of the home screen in the running client against the fixture server: the side
// menu's watch-ads button opens its popup in the server's newer layout and the watch button plays
// the boost video (a VIP holder gets the message instead); the desktop player's loot booster
// button; the home crate button opens a crate by video, and a refused opening lets the wait go on.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "campaign/AdBoostViews.h"
#include "campaign/LootBoosterPopup.h"
#include "campaign/WatchAdsPopup.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "fixture/BaseUrl.h"
#include "fixture/FixtureReply.h"
#include "net/TimeManager.h"
#include "platform/RecordingOfferwall.h"
#include "platform/RecordingRewardedVideo.h"
#include "rewards/ItemView.h"
#include "rewards/RewardPopup.h"
#include "services/AnalyticsManager.h"
#include "state/PlayerManager.h"
#include "store/AdCratePopup.h"
#include "store/OfferwallButton.h"
#include "store/ShopPopup.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"
#include "ui/home/WatchAdsLootBoosterController.h"

namespace {

// The object paths have to match the scene's hierarchy, as taps and visibility checks look objects
// up by them.
constexpr const char* kMenu = "/UIContainer/SlidingMenu/Container/InnerFrame/";
constexpr const char* kWatchButton = "/V2Container/WatchAdsPopup/MainPanel/Content/WatchButton";

// Each test prepares the init reply if it needs a different player, boots the whole client, and
// taps buttons by path. Results are read in three places: the requests the fixture server
// received, the calls the video recorder noted, and the popups on screen.
class AdBoostClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        // Ownership moves to RewardedVideo on the next line, so the plain pointer is taken first.
        // It stays usable until TearDown replaces the recorder.
        video_ = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
        // The platform belongs to the whole process and the desktop test changes it, so the value
        // found here is put back in TearDown for the tests that follow.
        platform_ = engine::Application::platform();
    }
    void TearDown() override {
        // The client is taken down while the recorder is still the current video provider; only
        // then is the recorder dropped.
        ClientFixture::TearDown();
        platform::RewardedVideo::SetCurrent(nullptr);
        engine::Application::SetPlatform(platform_);
    }
    // The fixture player without the VIP pass item.
    void WithoutVIPPass() {
        // Has to run before Home, because the client reads the init reply while booting. Without
        // this call the fixture player holds item 212, the VIP pass, and gets a message instead of
        // a video.
        nlohmann::ordered_json init = MergedInitJson();
        auto& items = init["user_items"];
        // Erasing returns the iterator to the element that follows, so the loop moves on only when
        // it keeps an item. Stepping on after an erase as well would skip the next one.
        for (auto it = items.begin(); it != items.end();) it = (*it)["id"] == 212 ? items.erase(it) : it + 1;
        server_->SetReply("init",
                          fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    }
    void Home() {
        BootHome();
        ASSERT_TRUE(
            RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        // The requests of the boot are dropped, so Sent counts only what the test itself causes
        // from here on.
        server_->ClearRequests();
    }
    // A popup that has been hidden can still be found as an object, so being found isn't enough:
    // it counts only while it is visible. Gives null otherwise.
    template <class T>
    static T* Visible() {
        T* found = engine::GameObject::FindObjectOfType<T>();
        return found && found->IsVisible() ? found : nullptr;
    }
    int Sent(const std::string& message) const {
        return static_cast<int>(server_->RequestsFor(message).size());
    }
    // Taps the home crate button; the crate popup once it has shown, or null.
    AdCratePopup* OpenCrate(const char* button) {
        if (!engine::Ui::Click(button)) return nullptr;
        AdCratePopup* popup = nullptr;
        const bool shown = RunUntil([&popup] {
            popup = Visible<AdCratePopup>();
            return popup && popup->FinishedShowingUp();
        });
        // When the time runs out the pointer may already be set to a popup that is still animating
        // in, so the result depends on the flag and not on the pointer.
        return shown ? popup : nullptr;
    }
    // Looks through all the basic events sent so far, so a false answer means that none of that
    // name has gone out at all.
    bool Analytics(const std::string& name) const {
        for (const auto& event : Managers::Analytics()->SentBasicEvents())
            if (event.name == name) return true;
        return false;
    }
    WatchAdsPopup* OpenWatchAds() {
        const std::string button = std::string(kMenu) + "WatchAdsButton";
        // These are EXPECTs because the function returns a value. After a failure it may return
        // null or a popup that isn't ready, so callers check the pointer before using it.
        EXPECT_TRUE(RunUntil([&button] { return engine::Ui::IsShown(button); }))
            << "the side menu starts open";
        EXPECT_TRUE(engine::Ui::Click(button));
        WatchAdsPopup* popup = nullptr;
        EXPECT_TRUE(RunUntil([&popup] {
            popup = Visible<WatchAdsPopup>();
            // Being visible is not enough here: the content must be switched on and the popup must
            // have left its Showing state, or the levels and the watch button could be checked too
            // early.
            return popup && popup->Content->activeSelf() && popup->State != Popup::TState::Showing;
        }));
        return popup;
    }

    platform::RecordingRewardedVideo* video_ = nullptr;
    engine::RuntimePlatform platform_{};
};

TEST_F(AdBoostClient, SideMenuWatchAds_ShowsTheServersLevelsAndItsButtonRecordsTheBoostVideo) {
    // The pass is removed before the boot; with it, the watch button would lead to the message
    // that the next test expects.
    WithoutVIPPass();
    Home();
    WatchAdsPopup* popup = OpenWatchAds();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Sent("getBoostLevel"), 1);
    EXPECT_EQ(popup->State, Popup::TState::Visible) << "the base show step ran";
    // The fixture's newer layout: a row of icons per level, as many as the level's rewards.
    EXPECT_FALSE(popup->_OldBoostTiersGO->activeSelf());
    ASSERT_TRUE(popup->_NewBoostTiersGO->activeSelf());
    ASSERT_EQ(popup->_NewBoostTiers.size(), 3u);
    for (int level = 0; level < 3; ++level) {
        // Level n carries n rewards, so the rows at index 0, 1 and 2 hold one, two and three
        // icons.
        EXPECT_EQ(popup->_NewBoostTiers[level]->AdRewardsCount(), level + 1) << level;
        EXPECT_EQ(popup->_NewBoostTiers[level]->Level(), level + 1) << level;
    }
    EXPECT_TRUE(popup->TimerFrame->activeSelf()) << "level 1 with its end ahead";

    ASSERT_TRUE(engine::Ui::Click(kWatchButton));
    ASSERT_TRUE(RunUntil([this] { return Sent("recordAdBoost") == 1; }));
    EXPECT_EQ(video_->Calls().back(), "Show rewardedboost");
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; })) << "the reply's rewards";
    // The player starts on level 1, and the recorded video raises it to 2. The level is awaited
    // apart from the reward popup, as the two need not change in the same frame.
    ASSERT_TRUE(RunUntil([] { return Managers::Player()->BoostLevel() == 2; }));
}

TEST_F(AdBoostClient, SideMenuWatchAds_AVIPHolderGetsTheMessageAndNoVideo) {
    Home();
    ASSERT_NE(OpenWatchAds(), nullptr);
    ASSERT_TRUE(engine::Ui::Click(kWatchButton));
    MessagePopup* message = nullptr;
    ASSERT_TRUE(RunUntil([&message] { return (message = Visible<MessagePopup>()) != nullptr; }));
    EXPECT_NE(engine::GameObject::FindByPath("/V2Container/MessagePopup"), nullptr);
    // The condition never holds, so this simply uses up its limit of 30. It gives a video or
    // request started by mistake time to appear before the checks that nothing happened.
    RunUntil([] { return false; }, 30);
    EXPECT_TRUE(video_->Calls().empty());
    EXPECT_FALSE(Analytics("ad_start"));
    EXPECT_EQ(Sent("recordAdBoost"), 0);
}

TEST_F(AdBoostClient, Desktop_TheSideMenuShowsOnlyTheLootBoosterWhichLeadsToTheShop) {
    // The platform is the process's: set once it has started, before the first screen builds.
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    // The capture starts before the process does, so that a line about missing bundle hashes is
    // caught whenever it is written during the boot.
    engine::LogCapture log;
    StartProcess();
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    ASSERT_TRUE(BootToFirstScreen());
    EXPECT_FALSE(log.Contains("has no hash for platform")) << "the desktop player's bundles are listed";
    // Home can't be used here, since the platform must be set between the start of the process and
    // the first screen. The startup popups are therefore closed and waited for by hand.
    CloseHomeStartupPopups();
    ASSERT_TRUE(
        RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
    const std::string booster = std::string(kMenu) + "LootBoosterButton";
    ASSERT_TRUE(RunUntil([&booster] { return engine::Ui::IsShown(booster); }));
    EXPECT_FALSE(engine::Ui::IsShown(std::string(kMenu) + "WatchAdsButton"));
    auto* controller = engine::GameObject::FindObjectOfType<WatchAdsLootBoosterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->Listening()) << "no player updates without ads";

    ASSERT_TRUE(engine::Ui::Click(booster));
    LootBoosterPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] { return (popup = Visible<LootBoosterPopup>()) != nullptr; }));
    EXPECT_FALSE(popup->TimerFrame->activeSelf()) << "no loot booster runs";
    ASSERT_TRUE(popup->GoToShopButton->activeSelf());
    EXPECT_TRUE(popup->NewBoostTier->gameObject().activeSelf());
    // With no boost running the popup shows what the highest level gives: three rewards, as in the
    // third row of the side menu's popup.
    EXPECT_EQ(popup->NewBoostTier->AdRewardsCount(), 3) << "the top level";
    ASSERT_TRUE(engine::Ui::Click("/V2Container/LootBoosterPopup/Content/GoToShopButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<ShopPopup>() != nullptr; }));
}

TEST_F(AdBoostClient, HomeCrateButton_OpensTheAdCrateByVideoAndARefusedOpeningEndsTheWait) {
    WithoutVIPPass();
    Home();
    const char* button = "/UIContainer/AdCrateButton/Button";
    ASSERT_TRUE(RunUntil([button] { return engine::Ui::IsShown(button); }))
        << "the fixture player holds crates";
    auto amount = [] {
        auto* label = engine::GameObject::FindByPath("/UIContainer/AdCrateButton/Button/AmountText");
        return label ? label->GetComponent<engine::Label>()->text() : std::string("<none>");
    };
    // The first number is how many ad crates are held, the second their quantity cap. The loot
    // crate beside them is not counted in, and opening one turns this into "1/5".
    EXPECT_EQ(amount(), "2/5") << "the ad crate, held beside a loot crate";
    int opened = 0;
    engine::Lifetime watcher;
    // Counts the broadcast that follows a successful opening. It must reach one for the accepted
    // crate and stay there through the refused one.
    Messenger::AddListener<>("AD_LOOT_CRATE_OPENED", watcher.Watch(), [&opened] { ++opened; });

    AdCratePopup* popup = OpenCrate(button);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ButtonTexts.front()->text(), "Watch!");
    ASSERT_TRUE(engine::Ui::Click("/V2Container/AdCratePopup/OpenButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; })) << "the thanks";
    EXPECT_EQ(video_->Calls().back(), "Show AdRewardCrate");
    Visible<MessagePopup>()->Hide();
    ASSERT_TRUE(RunUntil([] { return Visible<RewardPopup>() != nullptr; }));
    EXPECT_EQ(server_->RequestsFor("useAdLockedItem").back().FormValue("item_id"),
              std::optional<std::string>("30001"));
    // The reveals have to be finished before the popup is hidden, and the broadcast is awaited
    // after that.
    ASSERT_TRUE(FinishRewardReveals());
    Visible<RewardPopup>()->Hide();
    ASSERT_TRUE(RunUntil([&opened] { return opened == 1; }));
    EXPECT_EQ(amount(), "1/5") << "the reply's inventory";

    // Refused: the server's message, the crate stays, nothing is waited for.
    // Sent compact, as the server sends its replies.
    server_->SetReply("useAdLockedItem",
                      fixture::FixtureReply::Text(
                          nlohmann::ordered_json::parse(ReplyFile("useAdLockedItem-refused.json")).dump()));
    // The second round uses the same popup object, so the pointer from the first is still good;
    // only its visibility and show animation are waited for again.
    ASSERT_TRUE(engine::Ui::Click(button));
    ASSERT_TRUE(RunUntil([&popup] { return popup->IsVisible() && popup->FinishedShowingUp(); }));
    ASSERT_TRUE(engine::Ui::Click("/V2Container/AdCratePopup/OpenButton"));
    ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; }));
    Visible<MessagePopup>()->Hide();
    // The message just closed is the thanks for the video, and the opening is requested after it.
    // The count is 2 because the accepted opening is still in the list.
    ASSERT_TRUE(RunUntil([this] { return Sent("useAdLockedItem") == 2; }));
    // Code that waits on the popup's reward flag would hang if a refusal left it set.
    ASSERT_TRUE(RunUntil([popup] { return !popup->ShowingAdRewards(); })) << "a caller's wait ends";
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(amount(), "1/5");
}

TEST_F(AdBoostClient, BadInput_AHeldCrateWithOnlyItsIdShowsTheDefaultsWithALogLine) {
    nlohmann::ordered_json init = MergedInitJson();
    auto& items = init["user_items"];
    // The pass goes so that the button offers a video, and both crates go so that the bare record
    // added below is the only crate the player holds.
    for (auto it = items.begin(); it != items.end();)
        it = (*it)["id"] == 212 || (*it)["id"] == 30001 || (*it)["id"] == 30002 ? items.erase(it) : it + 1;
    // The inner braces are one key and value, so this appends an object with nothing but an id. It
    // has no number and no cap.
    items.push_back({{"id", 30001}});
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    // Capturing has to begin before Home, as the missing cap may be logged while the home screen
    // is being built.
    engine::LogCapture log;
    Home();
    const char* button = "/UIContainer/AdCrateButton/Button";
    ASSERT_TRUE(RunUntil([button] { return engine::Ui::IsShown(button); }));
    auto* label = engine::GameObject::FindByPath("/UIContainer/AdCrateButton/Button/AmountText");
    ASSERT_NE(label, nullptr);
    // A missing number counts as one crate and a missing cap reads as zero, hence "1/0". The
    // button still shows and still opens the popup.
    EXPECT_EQ(label->GetComponent<engine::Label>()->text(), "1/0")
        << "a held record without its number is one";
    EXPECT_TRUE(log.Contains("crate 30001 has no quantity cap"));
    AdCratePopup* popup = OpenCrate(button);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ButtonTexts.front()->text(), "Watch!");
    EXPECT_EQ(popup->ItemView->TitleText->text(), "");
    popup->Hide();
    ASSERT_TRUE(RunUntil([] { return !Managers::Popup()->popupIsOpen(); }));
}

TEST_F(AdBoostClient, HomeOfferwallButton_ShowsTheBonusUntilItsEndAndOpensThePrompt) {
    nlohmann::ordered_json init = MergedInitJson();
    // The end is set from the init reply's own time and not from the machine's clock, so the bonus
    // has 120 s left at boot on any day the test runs.
    const std::int64_t bonusEnd = init["time"].get<std::int64_t>() + 120;
    init["offerwall_bonus"]["end_time"] = bonusEnd;
    server_->SetReply("init",
                      fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    Home();
    auto* button = engine::GameObject::FindObjectOfType<OfferwallButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(RunUntil([button] { return button->StoreItem() != nullptr; })) << "the catalogue's offerwall";
    EXPECT_EQ(button->StoreItem()->ItemID, 1190);
    EXPECT_TRUE(engine::Ui::IsShown("/UIContainer/OfferwallButton/Button"));
    ASSERT_TRUE(button->_bonusBadge->activeSelf());
    EXPECT_EQ(button->_bonusText->text(), "Double gems from offers");

    // The bonus ends: the ended countdown refreshes the button. The clock moves in steps under
    // the clock-change threshold, as time passing would.
    TimeManager& clock = *Managers::GameTime();
    while (clock.seconds() + 50 < bonusEnd + 1) clock.updateTime(clock.seconds() + 50);
    // From a start at T the loop steps to T+50 and T+100, then stops, because T+150 would pass the
    // target. This last step of 21 s lands on T+121, one second after the bonus ends.
    clock.updateTime(bonusEnd + 1);
    ASSERT_TRUE(RunUntil([button] { return !button->_bonusBadge->activeSelf(); }, 600));
    // Only the badge goes away with the bonus; the button itself must remain and still work.
    EXPECT_TRUE(engine::Ui::IsShown("/UIContainer/OfferwallButton/Button"));

    ASSERT_TRUE(engine::Ui::Click("/UIContainer/OfferwallButton/Button"));
    ASSERT_TRUE(RunUntil([] { return Visible<MessagePopup>() != nullptr; })) << "the offerwall's notice";
    // The wall opens when the notice hides, not while the player reads it.
    const auto shown = [] {
        // The cast is valid only while the recording offerwall is the current one.
        const auto& calls = static_cast<platform::RecordingOfferwall&>(platform::Offerwall::Current()).Calls();
        return std::count(calls.begin(), calls.end(), "ShowContent Vx Android OW");
    };
    // Zero while the notice is up and one after it hides: together the two checks pin down the
    // order and show that the wall opens once, not twice.
    EXPECT_EQ(shown(), 0);
    MessagePopup* notice = Visible<MessagePopup>();
    notice->Hide();
    ASSERT_TRUE(RunUntil([&shown] { return shown() == 1; }));
}

}  // namespace
