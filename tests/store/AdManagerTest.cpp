// The ad manager over the local ad services: its start-up and the consent wait, the checks before
// a rewarded video, the house ad in place of a missing video, the reward handling per placement,
// impression revenue, show failures and the offerwalls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "platform/RecordingAdConsent.h"
#include "platform/RecordingOfferwall.h"
#include "platform/RecordingRewardedVideo.h"
#include "platform/RecordingWebBrowser.h"
#include "platform/WebBrowser.h"
#include "records/ServiceStoreItemData.h"
#include "responses/CardResponses.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/BackfillAdPopup.h"
#include "support/EngineTest.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"

namespace {

using Outcome = platform::RecordingAdConsent::Outcome;

// One call of the event sender, with its arguments copied so that they can be checked after the
// call has returned.
struct SentEvent {
    std::string name;
    AnalyticsArgs args;
};

// Flattens an argument to text so that checks can compare strings whatever type was sent. The type
// is lost on the way: the number 15 and the text "15" both read "15". A missing key and a type not
// handled here give markers of their own.
std::string Text(const AnalyticsArgs& args, const std::string& key) {
    auto found = args.find(key);
    if (found == args.end()) return "<missing>";
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
    if (const auto* number = std::get_if<int>(&found->second)) return std::to_string(*number);
    if (const auto* flag = std::get_if<bool>(&found->second)) return *flag ? "true" : "false";
    return "<other>";
}

// Replaces each outside service of the ad manager with a recording one and collects its analytics
// events and crash keys. The ad manager itself is not created here: a test first sets the
// configuration, stored preferences and consent outcome that start-up reads, then calls Start. The
// raw service pointers do not own anything and must be fetched again whenever a test installs a
// new service.
class AdManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        videos = video.get();
        platform::RewardedVideo::SetCurrent(std::move(video));
        auto offerwall = std::make_unique<platform::RecordingOfferwall>();
        offerwalls = offerwall.get();
        platform::Offerwall::SetCurrent(std::move(offerwall));
        auto consent = std::make_unique<platform::RecordingAdConsent>();
        consents = consent.get();
        platform::AdConsent::SetCurrent(std::move(consent));
        auto browser = std::make_unique<platform::RecordingWebBrowser>();
        browsers = browser.get();
        platform::WebBrowser::SetSystem(std::move(browser));
        // A static flag that would carry over from an earlier test and keep the revenue from being
        // stored.
        AdManager::firstSessionEvent = false;
        // Both setters hold lambdas that capture this fixture, so TearDown has to replace them
        // with empty ones.
        AdManager::SetBasicEventSender(
            [this](const std::string& name, const AnalyticsArgs& args) { events.push_back({name, args}); });
        AdManager::SetCrashKeySetter(
            [this](const std::string& key, const std::string& value) { crashKeys.push_back(key + "=" + value); });
        registry = &engine::GameObject::Create("Managers");
        engine::DontDestroyOnLoad(registry);
        popups = &registry->AddComponent<PopupManager>();
        player = &registry->AddComponent<PlayerManager>();
        clock = &registry->AddComponent<TimeManager>();
        Managers::SetPopup(popups, popups->Watch());
        Managers::SetPlayer(player, player->Watch());
        VyxCore::AbstractManagers::SetGameTime(clock, clock->Watch());
        popups->Startup();
        player->Startup();
        // A fixed game time, from which the boost end times and the signed offerwall address below
        // are worked out.
        clock->updateTime(1767225601);
        MessagePopup::RegisterTemplate();
        // The user id 5 comes back in the calls to the ad services and in the offerwall address.
        Player(R"({"user_data":{"user_id":5,"boost_level":2}})");
    }
    void TearDown() override {
        // The engine is torn down while the recording services and the two senders are still in
        // place; they are removed afterwards.
        testsupport::EngineTest::TearDown();
        platform::RewardedVideo::SetCurrent(nullptr);
        platform::Offerwall::SetCurrent(nullptr);
        platform::AdConsent::SetCurrent(nullptr);
        platform::WebBrowser::SetSystem(nullptr);
        AdManager::SetBasicEventSender({});
        AdManager::SetCrashKeySetter({});
    }
    // The way tests change the player's state and the configuration: the text is parsed and handed
    // over like a server reply.
    void Player(const std::string& json) {
        player->OnAPIResponse(*VyxCore::Data::JSONObject::FromText(json, false));
    }
    // The configuration: "config_data" with the given members.
    void Config(const std::string& members) { Player(R"({"config_data":{)" + members + "}}"); }
    // Adds a new ad manager and steps one frame, which is enough for start-up to finish when the
    // consent check answers at once. A test that calls this again destroys the previous manager
    // first.
    AdManager& Start() {
        ads = &registry->AddComponent<AdManager>();
        ads->Startup();
        Step();
        return *ads;
    }
    // Searches from the end, so the latest of several events with one name is found, or null if
    // there is none. The pointer leads into the vector and may dangle once another event is
    // recorded.
    const SentEvent* Last(const std::string& name) const {
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& event : events) n += event.name == name;
        return n;
    }
    // Empty when no message popup is visible, which the tests use to tell "no message yet" from a
    // text.
    std::string ShownMessage() const {
        for (Popup* popup : popups->visiblePopups())
            if (auto* message = dynamic_cast<MessagePopup*>(popup); message && message->Message)
                return message->Message->text();
        return {};
    }
    bool Has(const std::vector<std::string>& calls, const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

    engine::GameObject* registry = nullptr;
    PopupManager* popups = nullptr;
    PlayerManager* player = nullptr;
    TimeManager* clock = nullptr;
    // Null until Start, then the manager started last; destroying that manager does not reset it.
    AdManager* ads = nullptr;
    platform::RecordingRewardedVideo* videos = nullptr;
    platform::RecordingOfferwall* offerwalls = nullptr;
    platform::RecordingAdConsent* consents = nullptr;
    platform::RecordingWebBrowser* browsers = nullptr;
    std::vector<SentEvent> events;
    std::vector<std::string> crashKeys;
};

// Start-up waits for an answer of the consent check, not for a good one: after either error the
// manager still starts. Only an open form or a silent service holds it back, and then neither the
// video service is initialised nor the tutorial event sent.
TEST_F(AdManagerTest, Startup_StartedOnlyOnceTheConsentCheckHasAnswered) {
    struct Case {
        const char* what;
        Outcome outcome;
        bool dismiss;  // the player answers the form after 30 frames
        bool started;
        const char* logged;
    };
    for (const Case& c : {
             Case{"given without a form", Outcome::GivenWithoutForm, false, true, "Ad consent check completed"},
             Case{"update error", Outcome::UpdateError, false, true, "Consent information update failed"},
             Case{"form error", Outcome::FormError, false, true, "Consent form failed"},
             Case{"form shown, then dismissed", Outcome::FormShownThenDismissed, true, true,
                  "Ad consent check completed"},
             Case{"never answers", Outcome::NeverAnswers, false, false, ""},
         }) {
        SCOPED_TRACE(c.what);
        consents->SetOutcome(c.outcome);
        events.clear();
        log.Clear();
        AdManager& manager = Start();
        if (c.dismiss) {
            StepFrames(30);
            EXPECT_NE(manager.Status(), TManagerStatus::Started) << "the form holds the start-up";
            EXPECT_FALSE(videos->Initialized());
            ASSERT_TRUE(consents->FormShowing());
            consents->DismissForm(true);
            Step();
        }
        // The silent service gets 100 frames, to show that no time limit starts the manager after
        // all.
        StepFrames(c.started ? 1 : 100);
        EXPECT_EQ(manager.Status() == TManagerStatus::Started, c.started);
        EXPECT_EQ(videos->Initialized(), c.started);
        EXPECT_EQ(consents->Calls().front(), "Update underAgeOfConsent=false");
        if (c.started) {
            EXPECT_TRUE(log.Contains(c.logged));
            const SentEvent* step = Last("tutorial_step_ends");
            ASSERT_NE(step, nullptr);
            EXPECT_EQ(Text(step->args, "tutorial_type"), "CMP Consent");
            EXPECT_EQ(Text(step->args, "is_final"), "0");
            EXPECT_EQ(Text(step->args, "description"), "CMP Consent");
            EXPECT_EQ(Text(step->args, "step_number"), "15");
        } else {
            EXPECT_EQ(Count("tutorial_step_ends"), 0);
        }
        // The manager goes before its services are exchanged. New ones are needed because
        // Initialized() and the recorded calls would otherwise carry over to the next row.
        engine::Destroy(&manager);
        Step();
        platform::RewardedVideo::SetCurrent(std::make_unique<platform::RecordingRewardedVideo>());
        videos = static_cast<platform::RecordingRewardedVideo*>(&platform::RewardedVideo::Current());
        platform::AdConsent::SetCurrent(std::make_unique<platform::RecordingAdConsent>());
        consents = static_cast<platform::RecordingAdConsent*>(&platform::AdConsent::Current());
    }
}

TEST_F(AdManagerTest, Startup_MediationGetsTheUserConsentAndTheKeyWithBothUnits) {
    Start();
    EXPECT_EQ(ads->Status(), TManagerStatus::Started);
    // Compared as a whole list, so the order counts too: the metadata, user id and consent have to
    // be set before Init.
    const std::vector<std::string> expected{"SetMetaData is_test_suite=enable", "SetUserId 5", "SetConsent true",
                                            "Init REWARDED_VIDEO,OFFERWALL"};
    EXPECT_EQ(videos->SetupCalls(), expected);
    EXPECT_EQ(videos->AppKey(), AppInfo::MediationAppKey());
    EXPECT_EQ(videos->AppKey().size(), 8u);
    EXPECT_FALSE(log.Contains(videos->AppKey())) << "the app key is never logged";
    EXPECT_FALSE(log.Contains(offerwalls->ConnectKey()));
    EXPECT_TRUE(ads->rewardedVideoAvailability()) << "the stand-in reported a video";
}

// Both comparisons are strict. Threshold 10 with 20 stored selects the segment, 20 with 20 does
// not, and a threshold of 0 or -5 switches it off however much is stored.
TEST_F(AdManagerTest, Startup_SegmentOnlyWhenThresholdIsAboveZeroAndBelowTheStoredRevenue) {
    struct Case {
        int threshold;
        int stored;
        bool segment;
    };
    for (const Case& c : {Case{10, 20, true}, Case{20, 20, false}, Case{30, 20, false}, Case{0, 20, false},
                          Case{-5, 20, false}, Case{10, 0, false}}) {
        SCOPED_TRACE(std::to_string(c.threshold) + " / " + std::to_string(c.stored));
        // Configuration and stored revenue are set before Start, as the segment is chosen during
        // start-up.
        Config(R"("ecpm_segment_threshold_android":)" + std::to_string(c.threshold));
        engine::PlayerPrefs::SetInt(AdManager::MEDIATION_ECPM_PLAYER_PREF, c.stored);
        AdManager& manager = Start();
        EXPECT_EQ(Has(videos->SetupCalls(), "SetSegment ECPM_VARIANT"), c.segment);
        engine::Destroy(&manager);
        Step();
        platform::RewardedVideo::SetCurrent(std::make_unique<platform::RecordingRewardedVideo>());
        videos = static_cast<platform::RecordingRewardedVideo*>(&platform::RewardedVideo::Current());
    }
}

// An unconnected offerwall is connected and given the user id before its placement is made. One
// that is already connected skips both steps and begins with the placement.
TEST_F(AdManagerTest, Startup_OfferwallConnectsWithTheUserIdOrPlacesAtOnceWhenConnected) {
    Start();
    // No age has been stored by this test yet, and the player then counts as below the age of
    // consent.
    std::vector<std::string> expected{"Connect userId=5", "SetUserId 5", "CreatePlacement Vx Android OW",
                                      "RequestContent Vx Android OW",
                                      "SetPrivacy consent=1 belowAgeOfConsent=true"};
    EXPECT_EQ(offerwalls->Calls(), expected);
    EXPECT_EQ(offerwalls->ConnectKey(), AppInfo::OfferwallConnectKey());
    EXPECT_TRUE(ads->IsOfferwallReady());
    engine::Destroy(ads);
    Step();

    auto connected = std::make_unique<platform::RecordingOfferwall>();
    connected->SetConnected(true);
    offerwalls = connected.get();
    platform::Offerwall::SetCurrent(std::move(connected));
    // The failed update still lets the manager start. The privacy call follows CanRequestAds and
    // the stored age instead, hence consent=0 and, at 30, belowAgeOfConsent=false.
    consents->SetOutcome(Outcome::UpdateError);
    consents->SetCanRequestAds(false);
    engine::PlayerPrefs::SetInt("user_age", 30);
    Start();
    expected = {"CreatePlacement Vx Android OW", "RequestContent Vx Android OW",
                "SetPrivacy consent=0 belowAgeOfConsent=false"};
    EXPECT_EQ(offerwalls->Calls(), expected);
}

// Measures each pause between connection attempts against a delay that doubles until it reaches
// the cap, then lets one attempt succeed and expects the delay back at 0.
TEST_F(AdManagerTest, Offerwall_FailedConnectionRetriesAfterADoublingDelayUpToTheCap) {
    // More failures than the eight attempts watched below, so none of them connects by accident.
    offerwalls->FailConnects(100);
    Start();
    double since = engine().unscaledTime();
    EXPECT_EQ(offerwalls->ConnectAttempts(), 1);
    StepFrames(5);
    EXPECT_EQ(offerwalls->ConnectAttempts(), 1) << "never again at once";
    EXPECT_TRUE(log.Contains("[Offerwall] Connection Failure. Retrying."));
    double expected = AdManager::kOfferwallRetryFirstSeconds;
    for (int attempt = 2; attempt <= 8; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_DOUBLE_EQ(ads->OfferwallRetryDelay(), expected);
        ASSERT_TRUE(StepUntil([this, attempt] { return offerwalls->ConnectAttempts() == attempt; }, 10000));
        // An attempt can only happen on a frame, so it comes slightly after the exact delay; the
        // tolerance of 0.05 seconds covers that.
        EXPECT_NEAR(engine().unscaledTime() - since, expected, 0.05);
        since = engine().unscaledTime();
        // The same rule worked out independently: twice the last delay, but not above the cap.
        expected = std::min(expected * 2, AdManager::kOfferwallRetryMaxSeconds);
    }
    EXPECT_DOUBLE_EQ(expected, AdManager::kOfferwallRetryMaxSeconds) << "the cap was reached";
    offerwalls->FailConnects(0);
    ASSERT_TRUE(StepUntil([this] { return offerwalls->IsConnected(); }, 10000));
    EXPECT_EQ(ads->OfferwallRetryDelay(), 0);
    EXPECT_TRUE(ads->IsOfferwallReady());
}

// Follows one piece of content through its life: showing it uses it up, a second opening only
// logs, and the dismissal requests the next, which makes the offerwall ready again.
TEST_F(AdManagerTest, SdkOfferwall_OpensOnlyWhenReadyAndRequestsAgainOnDismiss) {
    Start();
    ASSERT_TRUE(ads->IsOfferwallReady());
    ads->OpenSdkOfferwall();
    EXPECT_EQ(offerwalls->Calls().back(), "ShowContent Vx Android OW");
    EXPECT_EQ(crashKeys.back(), "last_placement=SdkOfferwall(Vx Android OW)");
    EXPECT_FALSE(ads->IsOfferwallReady()) << "shown content is used up";
    ads->OpenSdkOfferwall();
    EXPECT_TRUE(log.Contains("Placement wasn't ready"));
    offerwalls->Dismiss(AdManager::OFFERWALL_ANDROID_PLACEMENT);
    EXPECT_EQ(offerwalls->Calls().back(), "RequestContent Vx Android OW");
    EXPECT_TRUE(ads->IsOfferwallReady());

    // Content is ready at this point, so the refusal comes from the platform alone.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    log.Clear();
    EXPECT_FALSE(ads->IsOfferwallReady());
    EXPECT_TRUE(log.Contains("Offerwall is not supported on platform LinuxPlayer"));
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

// Each row stops at one check, and some would fail a later one as well, which fixes the order.
// Without consent the player is told so although a video is there; on the desktop the platform
// message wins although no video is available either. In every row the caller hears once that
// nothing is available, and no video starts.
TEST_F(AdManagerTest, StartRewardVideo_ChecksInOrderBeforeAnyVideo) {
    struct Case {
        const char* what;
        bool consent;
        bool video;
        engine::RuntimePlatform platform;
        const char* config;
        const char* message;
        // Tells whether the message is already up when the callback runs. That holds for missing
        // consent; in the other rows the callback comes first and the message after it.
        bool messageBeforeCallback;
    };
    for (const Case& c : {
             Case{"no consent", false, true, engine::RuntimePlatform::Android, "",
                  "This feature is unavailable until advertising consent is provided.", true},
             Case{"no video, no house ad", true, false, engine::RuntimePlatform::Android,
                  R"("web_ads_backfill_enabled":false)", "No videos available now. Check back later.", false},
             Case{"backfill on with an empty list", true, false, engine::RuntimePlatform::Android,
                  R"("web_ads_backfill_enabled":true,"backfill_ads":[])", "No videos available now. Check back later.",
                  false},
             Case{"backfill entry without image or bundle", true, false, engine::RuntimePlatform::Android,
                  R"("web_ads_backfill_enabled":true,"backfill_ads":[{"id":7,"time":2},{"id":8,"imageName":"x"}])",
                  "No videos available now. Check back later.", false},
             Case{"desktop player", true, false, engine::RuntimePlatform::LinuxPlayer, "",
                  "Videos ads not available this platform.", false},
         }) {
        SCOPED_TRACE(c.what);
        Config(c.config);
        Start();
        // Changed only after Start, so the consent is seen to be read at the moment of the request
        // and not remembered from start-up.
        consents->SetCanRequestAds(c.consent);
        videos->SetAvailable(c.video);
        // Also after Start, so that start-up runs as on Android in every row.
        engine::Application::SetPlatform(c.platform);
        int notAvailable = 0, before = 0, success = 0;
        // Differs from the empty text, so a callback that never ran is not mistaken for one that
        // found no message.
        std::string messageAtCallback = "<none>";
        ads->StartRewardVideo(
            "Test Popup", AdManager::SS_VIDEO_AD_DAILY_GIFT, [&success](RecordAdBoostResponse&) { ++success; },
            [&before] { ++before; },
            [&] {
                ++notAvailable;
                messageAtCallback = ShownMessage();
            });
        EXPECT_EQ(notAvailable, 1);
        EXPECT_EQ(before, 0);
        EXPECT_EQ(messageAtCallback.empty(), !c.messageBeforeCallback);
        EXPECT_EQ(ShownMessage(), c.message);
        StepFrames(3);
        EXPECT_TRUE(videos->Calls().empty());
        EXPECT_EQ(success, 0);
        EXPECT_EQ(Count("ad_start"), 0);
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        // Waits until the popups are really gone, as ShownMessage could otherwise read this row's
        // message in the next one.
        popups->HideAllPopups(true);
        ASSERT_TRUE(StepUntil([this] { return popups->visiblePopups().empty(); }));
        engine::Destroy(ads);
        StepFrames(2);
    }
}

// Checks both halves of a watched video. The callback before the video, the Show call and
// "ad_start" come within StartRewardVideo; the reward, "ad_end" and the "_complete" crash key
// follow with the next frame.
TEST_F(AdManagerTest, StartRewardVideo_WatchedVideoCallsBackWithNoResponseAndReportsStartAndEnd) {
    Start();
    int before = 0;
    std::vector<bool> replies;
    ads->StartRewardVideo(
        "Training Popup", AdManager::SS_VIDEO_AD_TRAINING,
        [&replies](RecordAdBoostResponse& reply) { replies.push_back(reply.Rewards != nullptr); },
        [&before] { ++before; });
    EXPECT_EQ(before, 1);
    EXPECT_EQ(videos->Calls().back(), "Show trainingAd");
    const SentEvent* start = Last("ad_start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Text(start->args, "is_optional"), "true");
    EXPECT_EQ(Text(start->args, "ad_type"), "Rewarded Video");
    EXPECT_EQ(Text(start->args, "context_of_offer"), "Training Popup");
    EXPECT_EQ(crashKeys.back(), "last_placement=trainingAd");
    Step();
    EXPECT_EQ(replies, std::vector<bool>{false}) << "no server reply for a placement of the table";
    const SentEvent* end = Last("ad_end");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Text(end->args, "reward"), "training");
    EXPECT_EQ(Text(end->args, "ad_type"), "Rewarded Video");
    EXPECT_EQ(Text(end->args, "context_of_offer"), "Training Popup");
    EXPECT_EQ(crashKeys.back(), "last_placement=trainingAd_complete");
}

// A caller waiting for a video must be released when no reward comes. The closed callback does
// that if one was given; otherwise the not-available callback takes its place, and never both.
TEST_F(AdManagerTest, StartRewardVideo_FailedOrUnrewardedVideoEndsTheCallerWait) {
    Start();
    struct Case {
        const char* what;
        bool failsToShow;
        bool closedCallback;
    };
    for (const Case& c : {Case{"fails to show", true, true}, Case{"fails to show, no closed callback", true, false},
                          Case{"closed early", false, true}}) {
        SCOPED_TRACE(c.what);
        log.Clear();
        if (c.failsToShow) {
            // The service loses its fill without saying so: the manager still thinks one is there.
            videos->SetAvailable(false);
            ads->AvailabilityChanged(true);
        } else {
            videos->SetAvailable(true);
            videos->SetRewarded(false);
        }
        int success = 0, notAvailable = 0, closed = 0;
        // Left empty in the row without a closed callback, which is how the manager recognises
        // that case.
        std::function<void()> closedCallback;
        if (c.closedCallback) closedCallback = [&closed] { ++closed; };
        ads->StartRewardVideo(
            "Ad Crate Popup", AdManager::SS_VIDEO_AD_CHEST, [&success](RecordAdBoostResponse&) { ++success; }, {},
            [&notAvailable] { ++notAvailable; }, closedCallback);
        Step();
        EXPECT_EQ(success, 0);
        // The sum catches both a caller told twice and one never told.
        EXPECT_EQ(closed + notAvailable, 1) << "the caller is told once";
        EXPECT_EQ(closed, c.closedCallback ? 1 : 0);
        EXPECT_EQ(log.Contains("Rewarded Video Failed with: [509] No ads to show"), c.failsToShow);
        // The events are not cleared between rows, so this covers the rows before as well.
        EXPECT_EQ(Count("ad_end"), 0);
    }
}

// The new level is the old one plus the amount, limited to the number of entries in the list: 2 +
// 2 stops at 3. The reported reward is the new level plus the amount, here 3 + 2 = 5. The end time
// is the game time plus the duration of the new level's last entry, so level 3 gets 14400 and not
// 600.
TEST_F(AdManagerTest, Boost_RaisesThePredictedLevelAndRecordsOnlyAnAmountAboveZero) {
    // Three entries, so three levels; level 2 has none and the last of level 3 counts.
    Config(R"("boost_reward":[{"level":1,"duration":3600},{"level":3,"duration":600},)"
           R"({"level":3,"duration":14400}])");
    Start();
    struct Case {
        int level;
        int amount;
        int newLevel;
        const char* reward;
        std::int64_t duration;
    };
    // Levels reached without an entry of their own get a duration of 0, as level 2 does in the
    // second and third rows.
    for (const Case& c : {Case{2, 2, 3, "5", 14400}, Case{1, 1, 2, "3", 0}, Case{2, 0, 2, "2", 0},
                          Case{3, 3, 3, "6", 14400}, Case{0, 1, 1, "2", 3600}}) {
        SCOPED_TRACE(std::to_string(c.level) + " + " + std::to_string(c.amount));
        // Set anew for each row, because the row before has raised it.
        player->SetBoostLevel(c.level);
        videos->SetPlacementAmount(AdManager::SS_VIDEO_AD_BOOST, c.amount);
        int called = 0;
        ads->StartRewardVideo("Home Screen", AdManager::SS_VIDEO_AD_BOOST, [&called](RecordAdBoostResponse&) { ++called; });
        Step();
        EXPECT_EQ(player->BoostLevel(), c.newLevel);
        EXPECT_EQ(player->BoostEndTime(), 1767225601 + c.duration) << "the game clock plus the last tier's duration";
        EXPECT_EQ(Text(Last("ad_end")->args, "reward"), c.reward);
        EXPECT_EQ(called, 0) << "the callback waits for the server's reply";
    }
}

// Incomplete entries still count towards the highest level, so 0 + 1 reaches level 1. No entry
// names that level, so the duration is 0 and the boost ends at the current game time. The reward
// is again level plus amount, 1 + 1 = 2.
TEST_F(AdManagerTest, Boost_ListWithMissingMembersGivesDefaultsAndALogLine) {
    Config(R"("boost_reward":[{"gold":0.5},null,{"level":2}])");
    Start();
    player->SetBoostLevel(0);
    videos->SetPlacementAmount(AdManager::SS_VIDEO_AD_BOOST, 1);
    ads->StartRewardVideo("Home Screen", AdManager::SS_VIDEO_AD_BOOST, {});
    Step();
    EXPECT_EQ(player->BoostLevel(), 1);
    EXPECT_EQ(player->BoostEndTime(), 1767225601);
    EXPECT_TRUE(log.Contains("No boost_reward entry for boost level 1"));
    EXPECT_EQ(Text(Last("ad_end")->args, "reward"), "2");
}

// A watched video is rewarded even when its placement is not in the table. Unlike the boost
// placement, the callback runs without waiting for a reply.
TEST_F(AdManagerTest, Reward_UnknownPlacementCallsBackAndReportsUnknown) {
    Start();
    for (const char* placement : {"RewardedBoost", "dailygift", "somethingElse"}) {
        SCOPED_TRACE(placement);
        log.Clear();
        int called = 0;
        ads->StartRewardVideo("Quests Popup", placement, [&called](RecordAdBoostResponse&) { ++called; });
        Step();
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Text(Last("ad_end")->args, "reward"), "unknown");
        EXPECT_TRUE(log.Contains(std::string("Unknown ad placement: ") + placement +
                                 ". Granting rewards regardless and logging as \"unknown\" for tracking."));
    }
}

// The stored value is the revenue times 1000 with the fraction cut off: 0.0237 gives 23.7 and is
// stored as 23, not 24. The later 0.5 would give 500 but changes nothing, as the flag is already
// set.
TEST_F(AdManagerTest, ImpressionRevenue_StoredOnceForTheProcess) {
    Start();
    // An impression without revenue leaves the flag unset, so a later one with revenue can still
    // be stored.
    videos->SetImpressionRevenue(std::nullopt);
    ads->StartRewardVideo("a", AdManager::SS_VIDEO_AD_TRAINING, {});
    Step();
    EXPECT_FALSE(AdManager::firstSessionEvent) << "an impression without revenue stores nothing";
    videos->SetImpressionRevenue(0.0237);
    ads->StartRewardVideo("a", AdManager::SS_VIDEO_AD_TRAINING, {});
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::MEDIATION_ECPM_PLAYER_PREF), 23);
    EXPECT_TRUE(AdManager::firstSessionEvent);
    videos->SetImpressionRevenue(0.5);
    ads->StartRewardVideo("a", AdManager::SS_VIDEO_AD_TRAINING, {});
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(AdManager::MEDIATION_ECPM_PLAYER_PREF), 23);
}

TEST_F(AdManagerTest, PauseState_PassedToTheMediation) {
    Start();
    ads->OnApplicationPause(true);
    ads->OnApplicationPause(false);
    const auto& calls = videos->SetupCalls();
    // Start-up has recorded calls of its own, so just the last two are compared. The size is
    // asserted first because the index below is counted back from the end.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "SetPauseState true");
    EXPECT_EQ(calls.back(), "SetPauseState false");
}

// The seconds that go into the hash also stand after the dash in sid3. Both must come from one
// reading of the clock, or the hash would not match the time sent with it.
TEST_F(AdManagerTest, WebOfferwall_SignedAddressCarriesTheSecondsOfTheSignature) {
    Start();
    ServiceStoreItemData item;
    item.RevUniverseURL = "https://offers.quobbly.test/wall";
    ads->OpenWebOfferwall(item);
    // An assertion rather than an expectation, as the next check reads the first element.
    ASSERT_EQ(browsers->OpenedLinks().size(), 1u);
    // md5("5" + "1767225601" + the build's web offerwall constant)
    EXPECT_EQ(browsers->OpenedLinks()[0],
              "https://offers.quobbly.test/wall?uid=5&sid3=d127c121a8b95027ea95756f669fff81-1767225601");
    EXPECT_EQ(crashKeys.back(), "last_placement=WebOfferwall");
    EXPECT_FALSE(log.Contains(AppInfo::WebOfferwallSecret()));

    // The count stays at one, so the second address never reached the browser.
    item.RevUniverseURL = "javascript:alert(1)";
    ads->OpenWebOfferwall(item);
    EXPECT_EQ(browsers->OpenedLinks().size(), 1u) << "only http and https addresses open";
    EXPECT_TRUE(log.Contains("scheme 'javascript'"));
}

// The house ad, in place of a missing video.
class HouseAdTest : public AdManagerTest {
  protected:
    void SetUp() override {
        // The base comes first, as it creates the player manager that Config feeds.
        AdManagerTest::SetUp();
        Config(R"("web_ads_backfill_enabled":true,"backfill_ads":[)"
               R"({"id":4,"imageName":"house_ad","bundle_id":3,"time":3,"url":"https://quobbly.test/brawl"}])");
        Start();
        // Switched off after Start, because the recording service reports a video during start-up.
        // From here on a request has to fall back to the house ad.
        videos->SetAvailable(false);
    }
    BackfillAdPopup* HouseAd() const { return engine::GameObject::FindObjectOfType<BackfillAdPopup>(); }
};

// Follows a house ad from the request to the reward. The caller sees the same order as with a
// video: the callback before it, "ad_start", then the reward once the popup has hidden.
TEST_F(HouseAdTest, StandsInForTheVideoAndItsHideRunsTheRewardWithAmountOne) {
    int before = 0, notAvailable = 0;
    std::vector<bool> replies;
    ads->StartRewardVideo(
        "Research Popup", AdManager::SS_VIDEO_AD_RESEARCH,
        [&replies](RecordAdBoostResponse& reply) { replies.push_back(reply.Rewards != nullptr); },
        [&before] { ++before; }, [&notAvailable] { ++notAvailable; });
    EXPECT_EQ(before, 1);
    EXPECT_EQ(notAvailable, 0);
    EXPECT_TRUE(videos->Calls().empty());
    ASSERT_NE(HouseAd(), nullptr);
    engine::Handle<BackfillAdPopup> popup(HouseAd());
    EXPECT_EQ(popup->AdData().Id, 4);
    EXPECT_EQ(Text(Last("ad_start")->args, "context_of_offer"), "Research Popup");
    ASSERT_TRUE(StepUntil([&popup] { return popup->State == Popup::TState::Visible; }));
    EXPECT_FALSE(popup->_closeButton->gameObject().activeSelf());
    EXPECT_TRUE(popup->_loadWheel->activeSelf()) << "no picture in this test's bundles";

    // A click on the ad opens its address but earns nothing; the reward still waits for the popup
    // to close.
    popup->_adButton->onClick.Invoke({0, 0});
    EXPECT_EQ(browsers->OpenedLinks(), std::vector<std::string>{"https://quobbly.test/brawl"});
    EXPECT_TRUE(replies.empty());
    // Just over the three seconds configured for this ad, after which the close button appears.
    AdvanceSeconds(3.1);
    ASSERT_TRUE(popup->_closeButton->gameObject().activeSelf());
    popup->_closeButton->onClick.Invoke({0, 0});
    // The reward comes with the end of the hiding and not with the click, so frames have to pass
    // first.
    ASSERT_TRUE(StepUntil([&replies] { return !replies.empty(); }));
    EXPECT_EQ(replies, std::vector<bool>{false});
    EXPECT_EQ(Text(Last("ad_end")->args, "reward"), "research");
}

// The close button must appear after the same real time whatever the game speed. Half a second is
// 30 frames here, and the rows at scale 0 and 4 expect the same 30, so a wait in scaled time would
// fail them.
TEST_F(HouseAdTest, CloseButtonAfterTheTimeInUnscaledTime) {
    struct Case {
        float time;
        double timeScale;
        int framesHidden;  // frames after the show on which the close button is still hidden
    };
    for (const Case& c : {Case{0, 1, 0}, Case{0.5f, 1, 30}, Case{0.5f, 0, 30}, Case{0.5f, 4, 30}}) {
        SCOPED_TRACE(std::to_string(c.time) + " at scale " + std::to_string(c.timeScale));
        engine::Time::SetTimeScale(c.timeScale);
        PopupManager* manager = Managers::Popup();
        // Loaded directly and not through the ad manager, so each row can give the popup its own
        // time. Init comes before Show and already sets the timer text.
        BackfillAdPopup* loaded = manager->Load<BackfillAdPopup>();
        ASSERT_NE(loaded, nullptr);
        engine::Handle<BackfillAdPopup> popup(loaded);
        ServiceBackfillAdData ad;
        ad.Id = 9;
        ad.ImageName = "house_ad";
        ad.AssetBundleID = 3;
        ad.Time = c.time;
        popup->Init(ad);
        EXPECT_EQ(popup->_timerText->text(), c.time > 0 ? "01" : "00");
        popup->Show();
        int hiddenFrames = 0;
        // The limit of 200 frames ends the loop if the button never appears; the count is then far
        // from the expected one and the row fails.
        while (!popup->_closeButton->gameObject().activeSelf() && hiddenFrames < 200) {
            Step();
            if (!popup->_closeButton->gameObject().activeSelf()) ++hiddenFrames;
        }
        EXPECT_NEAR(hiddenFrames, c.framesHidden, 1);
        EXPECT_FALSE(popup->_timerObject->activeSelf());
        // Back to 1 before hiding, so that the closing runs at normal speed after the rows at 0
        // and 4.
        engine::Time::SetTimeScale(1);
        popup->Hide();
        // Gives the popup time to finish hiding before the next row loads another.
        StepFrames(30);
    }
}

// Each show starts its own picture load with its own token. Showing the popup again, or destroying
// it, must cancel the load before, so that no late picture reaches a popup that has moved on.
TEST_F(HouseAdTest, SecondShowCancelsTheFirstLoadAndDestructionTheSecond) {
    BackfillAdPopup* loaded = popups->Load<BackfillAdPopup>();
    ASSERT_NE(loaded, nullptr);
    engine::Handle<BackfillAdPopup> popup(loaded);
    // Keeps the object after hiding; the second show needs the same popup.
    popup->DontDestroyOnHide = true;
    ServiceBackfillAdData ad;
    ad.ImageName = "house_ad";
    ad.AssetBundleID = 3;
    popup->Init(ad);
    popup->Show();
    // Kept from the first show, because LoadCancellation gives the token of the current load once
    // the popup is shown again.
    const engine::CancellationToken first = popup->LoadCancellation();
    EXPECT_FALSE(first.IsCancellationRequested());
    popup->Hide();
    ASSERT_TRUE(StepUntil([&popup] { return popup->State == Popup::TState::Hidden; }));
    popup->Init(ad);
    popup->Show();
    EXPECT_TRUE(first.IsCancellationRequested());
    const engine::CancellationToken second = popup->LoadCancellation();
    EXPECT_FALSE(second.IsCancellationRequested());
    engine::Destroy(&popup->gameObject());
    // The cancellation is checked after a frame, when the destruction has taken effect.
    Step();
    EXPECT_TRUE(second.IsCancellationRequested());
}

// Rounds to the nearest second and pads to at least two digits: 2.4 gives "02", 2.6 gives "03",
// and 125 keeps its three digits. Halves go up, as 9.5 shows here and 0.5, shown as "01", in the
// close button test.
TEST_F(HouseAdTest, FormatSeconds_RoundedWithTwoDigits) {
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {0, "00"}, {2.4f, "02"}, {2.6f, "03"}, {9.5f, "10"}, {125, "125"}}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(BackfillAdPopup::FormatSeconds(seconds), text);
    }
}

}  // namespace
