// The initialization manager against the fixture server: "init" and the start-up it holds or
// completes, the forced upgrade, the refresh rule, the version check and the focus events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/AccountPrefs.h"
#include "core/Restart.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "session/InitializationFixture.h"
#include "ui/NewUpdatePopup.h"

namespace initializationtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using VyxCore::Data::JSONObject;

// The minimum equals the build's 4.12.0, so no upgrade is forced, and "1.9" is the version later
// checks compare with. There is no user_data block, so tests that count requests get none that
// depend on the user's record.
constexpr const char* kInitReply =
    R"({"result":true,"time":1767225601,"version":"1.9","message":"init","min_bundle_version":"4.12.0"})";

// A missing key reads as 0, so a start-up that never counted a session and a fresh install look
// the same.
int SessionCount() {
    return engine::PlayerPrefs::GetInt(InitializationManager::kSessionCountKey, 0);
}

// Runs the ordinary path from end to end with the server's default "init" reply. The tutorial
// event is sent after the reply has been accepted, hence the separate wait for it once the
// registry is ready.
TEST_F(InitializationTest, Init_AcceptedReplyStartsCountsASessionAndSendsTheTutorialStep) {
    AccountPrefs::SetCredentials("100001", "fx7Kp2Qw9Lm3");
    server_->SetReply("recordEvent", Reply::Text(R"({"result":true})"));
    std::vector<std::string> loading;
    // Declared after the vector, so it is destroyed before the vector its listener writes to.
    engine::Lifetime listener;
    Messenger::AddListener<std::string>("LOADING_EVENT", listener.Watch(),
                                        [&](std::string text) { loading.push_back(text); });
    CreateRegistry();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntilRequests("recordEvent", 1));

    EXPECT_THAT(loading, ElementsAre("Getting user data..."));
    // Exactly one request: the start-up must not send "init" again while it waits for the answer.
    ASSERT_EQ(server_->RequestsFor("init").size(), 1u);
    EXPECT_EQ(Init().Status(), TManagerStatus::Started);
    ASSERT_TRUE(Init().LastResponse());
    EXPECT_TRUE(Init().LastResponse()->UserData);
    EXPECT_EQ(Init().Version(), "412");  // the shipped reply's header
    EXPECT_EQ(SessionCount(), 1);
    const auto events = server_->RequestsFor("recordEvent");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].FormValue("category"), "tutorial");
    EXPECT_EQ(events[0].FormValue("sub_category"), "0");
    EXPECT_EQ(events[0].FormValue("item_id"), "10");
    EXPECT_THAT(refusals, IsEmpty());
}

// Runs the same start-up twice, with the sync flag as 1 and as 0. The reply lists two preference
// keys, of which just one is stored locally.
TEST_F(InitializationTest, Init_SyncsThePlayersPreferencesOnlyWhenTheRecordAsksForIt) {
    for (const bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // The server and the preferences outlive each pass. Without this reset, the request sent
        // in the first pass would be found in the second, where none is expected.
        server_->ClearRequests();
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt("deck_hint_seen", 3);
        server_->SetReply("setPlayerPrefs", Reply::Text(R"({"result":true})"));
        server_->SetReply(
            "init",
            Reply::Text(std::string(R"({"result":true,"version":"1.9",)") +
                        R"("user_data":{"user_id":7,"ftue_progress_sync_enable":)" + (enabled ? "1" : "0") +
                        R"(},"player_prefs_config":["deck_hint_seen","map_hint_seen"]})"));
        CreateRegistry();
        ASSERT_TRUE(RunUntilReady());
        // Being ready does not prove that nothing more will be sent. These frames give an unwanted
        // request time to arrive before its absence is checked.
        RunFrames(30);

        const auto sent = server_->RequestsFor("setPlayerPrefs");
        if (enabled) {
            // Only the listed key that exists here goes out, with its local value.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_THAT(*sent[0].FormValue("player_prefs_data"), HasSubstr(R"("deck_hint_seen":3)"));
            EXPECT_THAT(*sent[0].FormValue("player_prefs_data"), Not(HasSubstr("map_hint_seen")));
        } else {
            EXPECT_THAT(sent, IsEmpty());
        }
        // The registry of this pass has to be gone before the next pass creates its own.
        engine::DestroyImmediate(registryObject_.get());
    }
}

// A refusal is a reply that arrived with result false, which differs from a failed connection: the
// text goes to the message popup callback, no scene is loaded and the manager stays short of
// Started.
TEST_F(InitializationTest, Init_RefusedReplyShowsTheServersMessageAndTheStartupHolds) {
    server_->SetReply("init", Reply::Text(R"({"result":false,"result_message":["Account suspended."]})"));
    CreateRegistry();
    ASSERT_TRUE(RunUntilRequests("init", 1));
    // Extra frames, so that a start-up that wrongly went on after the refusal would have time to
    // become ready and be noticed.
    RunFrames(120);

    EXPECT_THAT(refusals, ElementsAre("Account suspended."));
    EXPECT_NE(Init().Status(), TManagerStatus::Started);
    EXPECT_FALSE(VyxCore::AbstractManagers::IsReady());
    EXPECT_EQ(readyBroadcasts, 0);
    EXPECT_EQ(SessionCount(), 0);
    EXPECT_THAT(scenes, IsEmpty());  // no lost-connection screen: the reply came
}

// Calls the check directly on a lone manager, without a registry or a request. The check also
// stores the reply it was given, which is why LastResponse and Version are examined here.
TEST_F(InitializationTest, NeedsForcedUpgrade_MinimumAboveTheBuildsContentVersion) {
    // The table below is built around this version, so a change of the build's version must stop
    // the test here and not show up as wrong rows.
    ASSERT_EQ(AppInfo::BundleVersion()->ToString(), "4.12.0");
    struct Case {
        const char* minimum;
        bool forced;
    };
    // Numbers are compared from the left and the first difference decides: 4.11.99 forces nothing,
    // because 11 is below 12 and the 99 is never reached, while 4.13 forces the upgrade at its
    // second number.
    const Case cases[] = {
        {"4.12.1", true},   {"4.13", true},  {"5.0", true}, {"4.12.0", false},
        {"4.11.99", false}, {"4.12", false},  // its missing third number is lower than the build's 0
        {"4.12.0.0", true},                   // the build's missing fourth number is lower than 0
    };
    InitializationManager& manager = engine::GameObject::Create("Init").AddComponent<InitializationManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minimum);
        const InitResponse reply(JSONObject::FromText(
            std::string(R"({"version":"7","min_bundle_version":")") + c.minimum + "\"}"));
        EXPECT_EQ(manager.NeedsForcedUpgrade(reply), c.forced);
        ASSERT_TRUE(manager.LastResponse());
        // The stored reply must be the one from this pass, not a leftover from the previous row.
        EXPECT_EQ(manager.LastResponse()->MinBundleVersion, reply.MinBundleVersion);
    }
    EXPECT_EQ(manager.Version(), "7");
}

// The minimum is one step above the build's 4.12.0. The reply's result is true, so the version
// alone is what holds the start-up.
TEST_F(InitializationTest, Init_ForcedUpgradeShowsTheUpdateNoticeAndTheStartupNeverCompletes) {
    server_->SetReply("init",
                      Reply::Text(R"({"result":true,"version":"1.9","min_bundle_version":"4.12.1"})"));
    CreateRegistry();
    ASSERT_TRUE(RunUntilRequests("init", 1));
    RunFrames(600);  // longer than a timed message lasts

    EXPECT_FALSE(VyxCore::AbstractManagers::IsReady());
    EXPECT_NE(Init().Status(), TManagerStatus::Started);
    EXPECT_EQ(SessionCount(), 0);
    // The update popup stays: it has no time-out.
    std::vector<NewUpdatePopup*> shown;
    for (Popup* popup : Managers::Popup()->visiblePopups())
        if (auto* update = dynamic_cast<NewUpdatePopup*>(popup)) shown.push_back(update);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_TRUE(shown[0]->Title && shown[0]->Message);
    EXPECT_EQ(shown[0]->Title->text(), "New Version!");
    EXPECT_EQ(shown[0]->Message->text(), "A new update is available!  Please update now.");
    // The notice has its own popup type, so nothing may appear among the ordinary message popups.
    EXPECT_TRUE(MessageTexts().empty());
}

// The limit is strict: at exactly 3600 seconds no update is due, at 3601 it is. The clock is moved
// by hand, so both sides of the limit can be hit exactly.
TEST_F(InitializationTest, Refresh_SendsUpdateOnlyPastTheHourAndOnlyOnce) {
    server_->SetReply("init", Reply::Text(kInitReply));
    server_->SetReply("update", Reply::Text(R"({"result":true,"version":"1.9","message":"update"})"));
    double fetchedAt = -1;  // the real time at which "init" went out
    engine::Lifetime listener;
    Messenger::AddListener<std::string>("LOADING_EVENT", listener.Watch(), [&](std::string) {
        // Keeps the first event's time only, since a later loading event would otherwise move the
        // reference point.
        if (fetchedAt < 0) fetchedAt = engine::Time::realtimeSinceStartup();
    });
    CreateRegistry();
    ASSERT_TRUE(RunUntilReady());
    const auto advanceTo = [&](double secondsSinceFetch) {
        // Takes a target measured from the fetch and advances by the difference, so time already
        // used up by stepped frames is not counted twice.
        engine().AdvanceRealtime(fetchedAt + secondsSinceFetch - engine::Time::realtimeSinceStartup());
    };

    advanceTo(3600);
    ASSERT_EQ(Init().SecondsSinceLastUpdate(), 3600);
    EXPECT_FALSE(Init().NeedsUpdate());
    engine::Forget(Init().Refresh());
    // Gives a request that should not exist the chance to reach the server before the empty list
    // is checked.
    RunFrames(10);
    EXPECT_THAT(server_->RequestsFor("update"), IsEmpty());

    // An "update" sent by another caller does not count as the manager's own fetch.
    engine::Forget(Init().UpdateGame());
    ASSERT_TRUE(RunUntilRequests("update", 1));
    advanceTo(3601);
    ASSERT_EQ(Init().SecondsSinceLastUpdate(), 3601);
    EXPECT_TRUE(Init().NeedsUpdate());
    // Read before the call, with no frame in between, so it can be compared exactly with the start
    // time that the refresh records.
    const double refreshedAt = engine::Time::realtimeSinceStartup();
    engine::Forget(Init().Refresh());
    engine::Forget(Init().Refresh());  // within the hour of the first: nothing
    ASSERT_TRUE(RunUntilRequests("update", 2));
    RunFrames(30);

    // One from UpdateGame and one from the first Refresh. A third would mean that the second
    // Refresh did not see the new start time, which has to be set when the request goes out and
    // not when its reply comes.
    EXPECT_EQ(server_->RequestsFor("update").size(), 2u);
    EXPECT_FALSE(Init().NeedsUpdate());
    EXPECT_DOUBLE_EQ(Init().StartTime(), refreshedAt);
}

// Three scripted replies are used up in order: the same version, a new one during a battle, and
// the new one again at home. Just the last may lead to a notice and a restart.
TEST_F(InitializationTest, CheckVersion_AChangeOutsideABattleShowsTheNoticeWhoseHidingRestartsOnce) {
    server_->SetReply("init", Reply::Text(kInitReply));
    server_->ScriptReplies("getVersionNumber",
                           {Reply::Text(R"({"version":"1.9"})"), Reply::Text(R"({"version":"2.0"})"),
                            Reply::Text(R"({"version":"2.0"})")});
    CreateRegistry();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_EQ(Init().Version(), "1.9");
    int versionUpdates = 0;
    engine::Lifetime listener;
    Messenger::AddListener<>("VERSION_UPDATED", listener.Watch(), [&]() { ++versionUpdates; });

    Init().GetVersion();
    ASSERT_TRUE(RunUntilRequests("getVersionNumber", 1));
    EXPECT_THAT(MessageTexts(), IsEmpty());

    // During a battle the change is neither acted on nor remembered.
    Managers::Screen()->NavigateTo(TScreen::Combat);
    Init().GetVersion();
    ASSERT_TRUE(RunUntilRequests("getVersionNumber", 2));
    EXPECT_THAT(MessageTexts(), IsEmpty());
    // Keeping "1.9" is what lets the next check still see a change. Had "2.0" been stored here,
    // the third reply would compare equal and no notice would appear.
    EXPECT_EQ(Init().Version(), "1.9");

    Managers::Screen()->NavigateTo(TScreen::Home);
    Init().GetVersion();
    ASSERT_TRUE(RunUntilRequests("getVersionNumber", 3));
    EXPECT_THAT(MessageTexts(), ElementsAre("Vexmoor has been updated and will refresh now."));
    EXPECT_EQ(Init().Version(), "2.0");
    // The event goes out for every version reply, including the unchanged one and the one received
    // in battle, hence 3.
    EXPECT_EQ(versionUpdates, 3);
    ASSERT_TRUE(Init().LastVersionResponse());
    EXPECT_EQ(Init().LastVersionResponse()->Response->Version, "2.0");
    // Showing the notice must not restart anything yet; the restart belongs to its hiding.
    EXPECT_FALSE(Restart::IsRestarting());

    AdvanceSeconds(4.5);  // the notice hides itself
    // Reaching the boot scene marks the end of the restart. The restart screen is counted
    // afterwards, so a second restart begun in the meantime would show up as 2.
    EXPECT_TRUE(RunUntil([&] { return std::count(scenes.begin(), scenes.end(), "BootLoader") > 0; }));
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "RestartScreen"), 1);
}

// The gate is held closed while the application is paused and resumed twice. The four events must
// wait, and each must keep the time at which it happened and not the time at which it was sent.
TEST_F(InitializationTest, FocusEvents_QueuedBeforeReadinessGoOutOnceReadyEachWithItsOwnTime) {
    server_->SetReply("ping", Reply::Text(R"({"result":true,"time":1767225601})"));
    server_->SetReply("init", Reply::Text(kInitReply));
    server_->SetReply("recordEvent", Reply::Status(500));  // failures must stay quiet
    CreateRegistry(/*gateOpen=*/false);
    ASSERT_TRUE(RunUntil([&] { return Gate().asked; }));
    // The ping's reply carries the server's time, which gives the game clock a value before "init"
    // has been sent. Without it the queued events would have no known time to be checked against.
    Transport().SendMessage("ping", std::nullopt, true);
    ASSERT_TRUE(RunUntilRequests("ping", 1));
    const std::int64_t t0 = VyxCore::AbstractManagers::GameTime()->seconds();
    ASSERT_GE(t0, 1767225601);

    const double launch = engine::Time::realtimeSinceStartup();
    engine().AdvanceRealtime(20);
    engine().SetPaused(true);  // played 20 s since launch
    engine().AdvanceRealtime(30);
    engine().SetPaused(false);  // 30 s away
    engine().AdvanceRealtime(7);
    engine().SetPaused(true);
    engine().AdvanceRealtime(2);
    engine().SetPaused(false);
    RunFrames(10);
    // Still nothing sent: the registry is not ready while the gate is closed.
    EXPECT_THAT(server_->RequestsFor("recordEvent"), IsEmpty());

    Gate().open = true;
    ASSERT_TRUE(RunUntilReady());
    ASSERT_TRUE(RunUntilRequests("recordEvent", 4));

    struct Expected {
        const char* key;
        const char* value;
        const char* lengthKey;
        std::int64_t length;
        std::int64_t time;
    };
    // Whole seconds are reported, so the launch time is cut before the 20 is added: a launch
    // reading of 1.7 gives 21.
    const std::int64_t played = static_cast<std::int64_t>(launch) + 20;
    // The second session_length is 37 because it runs from the first pause: 30 seconds away plus 7
    // played. The times add up in the same way: 20, then 50, 57 and 59 seconds after t0.
    const Expected expected[] = {{"focus", "0", "session_length", played, t0 + 20},
                                 {"focus", "1", "time_in_background", 30, t0 + 50},
                                 // Only a pause moves the start of the stretch, so the time away counts.
                                 {"focus", "0", "session_length", 37, t0 + 57},
                                 {"focus", "1", "time_in_background", 2, t0 + 59}};
    auto events = server_->RequestsFor("recordEvent");
    ASSERT_EQ(events.size(), 4u);
    // All four are in flight together; the server may see them in any order.
    std::sort(events.begin(), events.end(), [](const auto& a, const auto& b) {
        return std::stoll(*a.FormValue("client_time")) < std::stoll(*b.FormValue("client_time"));
    });
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].FormValue("category"), "app_event");
        EXPECT_EQ(events[i].FormValue(expected[i].key), expected[i].value);
        EXPECT_EQ(events[i].FormValue(expected[i].lengthKey), std::to_string(expected[i].length));
        EXPECT_EQ(events[i].FormValue("client_time"), std::to_string(expected[i].time));
    }
    RunFrames(30);
    // The server answers every one of these events with status 500, yet no connection error may be
    // broadcast, no scene loaded and no call left in the stored queue.
    EXPECT_THAT(broadcasts, IsEmpty());
    EXPECT_THAT(scenes, IsEmpty());
    EXPECT_FALSE(
        engine::PlayerPrefs::HasKey(DelayedServerMessageHandler::DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY));
}

// Pause length and local time are set independently, so each row shows which of the two decides.
// The boundary is 5 seconds by the local clock: 4 is not counted, 5 is.
TEST_F(InitializationTest, HandleNewSession_CountsByTheLocalClockNotByThePauseLength) {
    server_->SetReply("init", Reply::Text(kInitReply));
    CreateRegistry();
    ASSERT_TRUE(RunUntilReady());
    ASSERT_EQ(SessionCount(), 1);

    struct Case {
        const char* name;
        double pauseSeconds;
        int localSecondsSinceLastCount;
        int counted;
    };
    const Case cases[] = {{"long pause, 4 s by the local clock", 3600, 4, 0},
                          {"short pause, 5 s by the local clock", 1, 5, 1},
                          {"short pause, a minute by the local clock", 0.5, 60, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Anchor a counted session at a known local time.
        engine().SetNowLocal(engine().NowLocal() + std::chrono::hours(1));
        Init().HandleNewSession();
        const auto anchor = engine().NowLocal();
        const int before = SessionCount();

        engine().SetPaused(true);
        engine().AdvanceRealtime(c.pauseSeconds);
        // Set from the anchor after the real time has advanced, so the local clock shows exactly
        // the row's seconds whatever the pause length was.
        engine().SetNowLocal(anchor + std::chrono::seconds(c.localSecondsSinceLastCount));
        engine().SetPaused(false);
        EXPECT_EQ(SessionCount() - before, c.counted);
    }
}

// Adding one to the largest int would be signed overflow, which is undefined in C++, so the count
// has to stop at the maximum.
TEST_F(InitializationTest, HandleNewSession_ACountAtTheTopOfTheRangeStaysThere) {
    server_->SetReply("init", Reply::Text(kInitReply));
    CreateRegistry();
    ASSERT_TRUE(RunUntilReady());
    engine::PlayerPrefs::SetInt(InitializationManager::kSessionCountKey, std::numeric_limits<int>::max());
    // Moves past the 5-second limit. Otherwise the unchanged count could simply mean that no
    // session was due.
    engine().SetNowLocal(engine().NowLocal() + std::chrono::hours(1));
    Init().HandleNewSession();
    EXPECT_EQ(SessionCount(), std::numeric_limits<int>::max());
}

// On quitting, the event is written to the stored queue, so the test reads the preferences and not
// the server's requests.
TEST_F(InitializationTest, Quit_QueuesTheClosedEventWithTheSessionLength) {
    server_->SetReply("init", Reply::Text(kInitReply));
    CreateRegistry();
    ASSERT_TRUE(RunUntilReady());
    engine().AdvanceRealtime(90);
    const double now = engine::Time::realtimeSinceStartup();
    engine().BroadcastQuit();

    const auto queue = DelayedServerMessageHandler::ReadQueue(
        engine::PlayerPrefs::GetString(DelayedServerMessageHandler::DELAYED_SERVER_CALLS_PLAYER_PREFS_KEY));
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->Calls.size(), 1u);
    // The comparison covers value types too: the length and the time are 64-bit integers, the
    // other two are strings. Nothing was paused, so the session length is the whole time since
    // launch, cut to seconds.
    const DelayedServerMessageHandler::CallArgs expected = {
        {"category", std::string("app_event")},
        {"closed", std::string("1")},
        {"session_length", static_cast<std::int64_t>(now)},
        {"client_time", VyxCore::AbstractManagers::GameTime()->seconds()}};
    EXPECT_EQ(queue->Calls[0].Message, "recordEvent");
    EXPECT_EQ(queue->Calls[0].Args, expected);
}

}  // namespace
}  // namespace initializationtest
