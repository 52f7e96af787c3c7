// Rewarded ads in the running client against the fixture server: the last start-up stage waits
// for the consent form, the ad-watch store item plays the local video and buys, the boost ad is
// recorded with the server, and the house ad shows its picture when no video is there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Managers.h"
#include "responses/StoreResponses.h"
#include "ui/ScreenManager.h"
#include "engine/GameObject.h"
#include "fixture/BaseUrl.h"
#include "fixture/FixtureReply.h"
#include "ClientFixture.h"
#include "FixtureReplies.h"
#include "game/Screenshots.h"
#include "platform/RecordingAdConsent.h"
#include "platform/RecordingRewardedVideo.h"
#include "responses/CardResponses.h"
#include "services/AnalyticsManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/BackfillAdPopup.h"
#include "store/StoreManager.h"
#include "store/StoreNavigation.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"

namespace {

// Installs recording doubles for the rewarded video and the consent form before each test.
// Ownership passes to the platform classes through SetCurrent; video_ and consent_ only borrow, so
// they may be used until TearDown replaces the doubles with null. Tests steer the doubles through
// these pointers, then check what the client did through the fixture server's request list and the
// analytics events it sent.
class AdsClient : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        // The raw pointer has to be taken before the move, which leaves the local unique_ptr null.
        video_ = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
        auto consent = std::make_unique<platform::RecordingAdConsent>();
        consent_ = consent.get();
        platform::AdConsent::SetCurrent(std::move(consent));
    }
    void TearDown() override {
        // The base tears down first, so anything it still runs finds the doubles installed.
        ClientFixture::TearDown();
        platform::RewardedVideo::SetCurrent(nullptr);
        platform::AdConsent::SetCurrent(nullptr);
    }
    // Waits until nothing loads and no popup is open, then drops the start-up requests, so later
    // request counts cover only what the test itself causes. A failed ASSERT here returns from
    // this helper, not from the calling test.
    void Home() {
        BootHome();
        ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading() && !Managers::Popup()->popupIsOpen(); }));
        server_->ClearRequests();
    }
    bool Sent(const std::string& name, const std::string& key, const std::string& value) const {
        for (const auto& event : Managers::Analytics()->SentBasicEvents())
            if (event.name == name && event.args.contains(key) && event.args.at(key) == AnalyticsValue(value))
                return true;
        return false;
    }
    std::string LastEventField(const std::string& name, const std::string& key) const {
        const auto& sent = Managers::Analytics()->SentBasicEvents();
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == name) {
                auto found = it->args.find(key);
                const auto* text = found == it->args.end() ? nullptr : std::get_if<std::string>(&found->second);
                return text ? *text : "<not text>";
            }
        return "<none>";
    }

    platform::RecordingRewardedVideo* video_ = nullptr;
    platform::RecordingAdConsent* consent_ = nullptr;
};

TEST_F(AdsClient, Startup_LastStageWaitsForTheConsentForm) {
    // Set before the process starts, because the consent form comes up during start-up.
    consent_->SetOutcome(platform::RecordingAdConsent::Outcome::FormShownThenDismissed);
    StartProcess();
    ASSERT_TRUE(RunUntil([this] { return consent_->FormShowing(); }));
    // The condition is never true, so this uses up its whole limit of 300 and gives start-up every
    // chance to finish too early.
    RunUntil([] { return false; }, 300);
    EXPECT_EQ(ReadyCount(), 0) << "the managers are not ready while the form shows";
    ASSERT_NE(Managers::Ads(), nullptr);
    EXPECT_NE(Managers::Ads()->Status(), TManagerStatus::Started);
    EXPECT_TRUE(FirstScreen().empty());
    EXPECT_FALSE(video_->Initialized());

    consent_->DismissForm(true);
    ASSERT_TRUE(BootToFirstScreen());
    EXPECT_EQ(ReadyCount(), 1);
    EXPECT_EQ(Managers::Ads()->Status(), TManagerStatus::Started);
    EXPECT_TRUE(video_->Initialized());
    EXPECT_TRUE(Sent("tutorial_step_ends", "tutorial_type", "CMP Consent"));
}

TEST_F(AdsClient, AdWatchStoreItem_PlaysTheLocalVideoThenBuys) {
    Home();
    StoreManager* store = Managers::Store();
    auto item = store->GetStoreItemByID(330);
    ASSERT_NE(item, nullptr);
    // One entry per reply, with a missing Response counted as false. Comparing with {true}
    // therefore proves both success and that the callback ran exactly once.
    std::vector<bool> results;
    store->BuyItem(
        item, StoreNavigationData{"shop_island", "", 1},
        [&results](PurchasableItemResponse& reply) { results.push_back(reply.Response && reply.Response->Result); },
        1, -1, nullptr, false, false);
    ASSERT_TRUE(RunUntil([&results] { return !results.empty(); }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(video_->Calls(), std::vector<std::string>{"Show dailyGift"});
    // The purchase itself goes to the server as buyStoreItem; an ad watched for a store item must
    // not also be recorded as a boost.
    EXPECT_EQ(server_->RequestsFor("buyStoreItem").size(), 1u);
    EXPECT_TRUE(server_->RequestsFor("recordAdBoost").empty());
    EXPECT_EQ(LastEventField("ad_end", "reward"), "dailyGift");
    EXPECT_EQ(LastEventField("ad_start", "context_of_offer"), "shop_island");
}

TEST_F(AdsClient, BoostAd_RecordedWithTheServerWhoseRecordReplacesThePrediction) {
    Home();
    PlayerManager* player = Managers::Player();
    ASSERT_EQ(player->BoostLevel(), 1);
    // The amount differs from what the server grants on purpose: the prediction gives 1 + 2 = 3,
    // the server's record gives 2, so the two can be told apart.
    video_->SetPlacementAmount(AdManager::SS_VIDEO_AD_BOOST, 2);
    bool replied = false;
    Managers::Ads()->StartRewardVideo("Home Screen", AdManager::SS_VIDEO_AD_BOOST,
                                      [&replied](RecordAdBoostResponse& reply) { replied = reply.Rewards != nullptr; });
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("recordAdBoost").empty(); }));
    // The loopback reply may already have been handled within the frame that saw the request.
    if (!replied) { EXPECT_EQ(player->BoostLevel(), 3) << "predicted: 1 + 2 of three levels"; }
    EXPECT_EQ(LastEventField("ad_end", "reward"), "5");
    ASSERT_TRUE(RunUntil([&replied] { return replied; }));
    EXPECT_EQ(player->BoostLevel(), 2) << "the server's record replaces the prediction";
}

TEST_F(AdsClient, HouseAd_ShowsItsPictureWhenTheLocalServiceHasNoVideo) {
    nlohmann::ordered_json init = MergedInitJson();
    init["config_data"]["web_ads_backfill_enabled"] = true;
    // The flag has to be in the reply before Home boots the client, since "init" is read during
    // the boot.
    server_->SetReply("init", fixture::FixtureReply::Text(fixture::FillBaseUrl(init.dump(), server_->BaseUrl())));
    Home();
    testsupport::TempDir pictures;
    Screenshots shots(Engine(), pictures.path());
    video_->SetAvailable(false);
    int watched = 0;
    Managers::Ads()->StartRewardVideo("Research Popup", AdManager::SS_VIDEO_AD_RESEARCH,
                                      [&watched](RecordAdBoostResponse&) { ++watched; });
    BackfillAdPopup* popup = nullptr;
    ASSERT_TRUE(RunUntil([&popup] {
        popup = engine::GameObject::FindObjectOfType<BackfillAdPopup>();
        // The null test comes first, because the popup does not exist in the first frames; the
        // stopped wheel then tells that the picture is in.
        return popup && popup->State == Popup::TState::Visible && !popup->_loadWheel->activeSelf();
    })) << "the picture loads from its bundle";
    EXPECT_EQ(popup->_adImage->CurrentSprite()->name, "house_ad_brawl");
    EXPECT_TRUE(video_->Calls().empty());
    // The list of written pictures is read only once the writer is idle, or the popup's file could
    // still be missing.
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    bool drawn = false;
    for (const auto& file : shots.written()) drawn = drawn || file.stem().string().ends_with("BackfillAdPopup");
    EXPECT_TRUE(drawn);
    if (const char* keep = std::getenv("QUOBBLY_KEEP_SHOTS"))
        std::filesystem::copy(pictures.path(), keep,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    // The close button is not relied on to be there at once, so the test waits for it. Closing
    // then runs the reward callback once, although no video played.
    ASSERT_TRUE(RunUntil([popup] { return popup->_closeButton->gameObject().activeSelf(); }));
    popup->_closeButton->onClick.Invoke({0, 0});
    ASSERT_TRUE(RunUntil([&watched] { return watched == 1; }));
    EXPECT_EQ(LastEventField("ad_end", "reward"), "research");
}

}  // namespace
