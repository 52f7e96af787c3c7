/*
 * Checks how client performance is measured and reported. Named segments go from loading to active
 * to dormant, by explicit marks or by following popups, and collect load times, active time, frame
 * samples and memory. A flush turns the finished ones into reports, which are queued as delayed
 * calls on pause and on quit. Server settings can switch the measuring off or exclude names. Much
 * depends on which marks fall within one frame, so the tests step frames explicitly.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/Managers.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "net/JSONObject.h"
#include "platform/PerformanceUtility.h"
#include "services/PerformanceManager.h"
#include "support/EngineTest.h"
#include "ui/PopupManager.h"

namespace {

using Segment = PerformanceManager::SegmentData;
using SegmentState = PerformanceManager::SegmentState;

// An empty popup type whose class name serves as both the template name and the segment id while
// loading.
class SegmentPopup : public Popup {};

class PerformanceManagerTest : public testsupport::EngineTest {
  protected:
    PerformanceManagerTest() {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        popups = &registry.AddComponent<PopupManager>();
        performance = &registry.AddComponent<PerformanceManager>();
        Managers::SetPopup(popups, popups->Watch());
        popups->Startup();
        // The template path ends in the popup's class name, so that Load can find it by type.
        engine::Templates::Register("Prefabs/Popups/SegmentPopup",
                                    [](engine::GameObject& root) { root.AddComponent<SegmentPopup>(); });
    }
    // Returns a shared empty segment when the id is unknown, so a failed check is reported without
    // dereferencing null. The reference otherwise points at the manager's own data and shows later
    // marks; it should not be kept across a flush, which removes segments.
    const Segment& At(const std::string& id) {
        static const Segment none;
        const Segment* s = performance->FindSegment(id);
        EXPECT_NE(s, nullptr) << id;
        return s ? *s : none;
    }

    PopupManager* popups = nullptr;
    PerformanceManager* performance = nullptr;
};

TEST_F(PerformanceManagerTest, PopupSegments_LoadOnLoadingActiveWhenShownDormantWhenHidden) {
    performance->Startup();
    Step();
    EXPECT_EQ(At("startup").state, SegmentState::Loading);
    EXPECT_EQ(At("full_session").state, SegmentState::Loading);

    SegmentPopup* popup = popups->Load<SegmentPopup>();
    ASSERT_NE(popup, nullptr);
    // The name is changed between loading and showing on purpose. Loading is marked under the
    // type's name and showing under the object's, so two different segments result.
    popup->gameObject().SetName("Segment Popup(clone)");
    EXPECT_EQ(At("SegmentPopup").state, SegmentState::Loading);
    popup->Init();
    // The popup must survive hiding, because it is shown a second time at the end of the test.
    popup->DontDestroyOnHide = true;
    const double shownAt = engine::Time::realtimeSinceStartup();
    popup->Show();
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Visible; }));
    // Named after the object: spaces become "_" and "(clone)" goes.
    const Segment& shown = At("Segment_Popup");
    EXPECT_EQ(shown.state, SegmentState::Active);
    EXPECT_EQ(shown.eventCount, 1);
    EXPECT_EQ(shown.loadTimeCount, 1);
    // The load time runs from the call to Show until the popup is visible, not from Load, since
    // that belongs to the other segment.
    EXPECT_NEAR(shown.loadTimeSum, engine::Time::realtimeSinceStartup() - shownAt, 1e-9);

    AdvanceSeconds(1);
    popup->Hide();
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Hidden; }));
    EXPECT_EQ(At("Segment_Popup").state, SegmentState::Dormant);
    // Longer than the second that was waited, because the segment stays active until the popup is
    // hidden.
    EXPECT_GT(At("Segment_Popup").duration, 1.0);

    // Once shut down the popups are no longer followed.
    performance->Shutdown();
    popup->Show();
    ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Visible; }));
    // The popup is visible again, yet its segment keeps the state it had at shutdown.
    EXPECT_EQ(At("Segment_Popup").state, SegmentState::Dormant);
}

TEST_F(PerformanceManagerTest, Marks_KeepTheFirstBeginOfAFrameAndIgnoreUnknownDormancy) {
    StepFrames(10);
    performance->MarkSegmentLoading("HomeScreen");
    const double begun = At("HomeScreen").beginTime;
    // This moves real time but not the frame, so the second mark would bring a later begin time if
    // the same frame were not recognised.
    engine().AdvanceRealtime(0.5);
    performance->MarkSegmentLoading("HomeScreen");
    EXPECT_EQ(At("HomeScreen").beginTime, begun) << "marked twice in one frame";
    Step();
    performance->MarkSegmentActive("HomeScreen");
    performance->MarkSegmentActive("HomeScreen");
    // Both marks count as events, but the load is closed by the first, leaving nothing for the
    // second to measure.
    EXPECT_EQ(At("HomeScreen").eventCount, 2);
    EXPECT_EQ(At("HomeScreen").loadTimeCount, 1);

    // Never marked loading: one load from the start of the application.
    performance->MarkSegmentActive("MapScreen");
    EXPECT_NEAR(At("MapScreen").loadTimeSum, engine::Time::realtimeSinceStartup(), 1e-9);

    performance->MarkSegmentDormant("Nowhere");
    // Going dormant never creates a segment; a name that was not marked before is ignored.
    EXPECT_EQ(performance->FindSegment("Nowhere"), nullptr);

    // Dormant, then active again: the active time adds up.
    performance->MarkSegmentDormant("HomeScreen");
    const double first = At("HomeScreen").duration;
    AdvanceSeconds(2);
    performance->MarkSegmentActive("HomeScreen");
    AdvanceSeconds(1);
    performance->MarkSegmentDormant("HomeScreen");
    // The two seconds spent dormant are not counted: the duration grows by the one second after
    // the second activation. No loading mark came in between, so the load count stays at 1.
    EXPECT_NEAR(At("HomeScreen").duration, first + 1, 1e-6);
    EXPECT_EQ(At("HomeScreen").loadTimeCount, 1);
}

// Parses a reply and reads its settings node the way a server answer would supply it; a reply
// without that node fails the test.
ServicePerformanceSettings SettingsFrom(const std::string& reply) {
    auto doc = VyxCore::Data::JSONObject::FromText(reply);
    VyxCore::Data::JSONObjectPtr node;
    EXPECT_TRUE(doc->TryGetField("client_performance", node));
    return ServicePerformanceSettings::FromJson(*node);
}

TEST_F(PerformanceManagerTest, Settings_ReadFromTheReplyWithDefaultsForWhatIsMissingOrMistyped) {
    struct Case {
        const char* reply;
        bool enabled;
        int interval;
        std::vector<std::string> excluded;
        bool logged;
    };
    // An empty object means switched off with interval 0. Strings in place of a flag, a number or
    // a list fall back to those same values and are logged. The number 1 counts as true, -5
    // becomes 0, and the 3 is dropped from the list while "MapScreen" is kept.
    const Case cases[] = {
        {R"({"client_performance":{}})", false, 0, {}, false},
        {R"({"client_performance":{"enabled":true,"send_interval":10,"segment":["ShopPopup","MapScreen"]}})", true, 10,
         {"ShopPopup", "MapScreen"}, false},
        {R"({"client_performance":{"enabled":"yes","send_interval":"ten","segment":"ShopPopup"}})", false, 0, {}, true},
        {R"({"client_performance":{"enabled":1,"send_interval":-5,"segment":[3,"MapScreen"]}})", true, 0,
         {"MapScreen"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // Cleared for each row, or a message from an earlier one would satisfy the log check.
        log.Clear();
        const ServicePerformanceSettings settings = SettingsFrom(c.reply);
        EXPECT_EQ(settings.enabled, c.enabled);
        EXPECT_EQ(settings.sendInterval, c.interval);
        EXPECT_EQ(settings.segments, c.excluded);
        EXPECT_EQ(log.Contains("client_performance"), c.logged);
    }
    // Never received: measured, every 30 s.
    const ServicePerformanceSettings never;
    // Defaults of an object that no reply has filled, and the opposite of what an empty settings
    // node gives.
    EXPECT_TRUE(never.enabled);
    EXPECT_EQ(never.sendInterval, 30);

    // {} switches the per-frame work off and no segment is measured any more.
    auto reply = VyxCore::Data::JSONObject::FromText(R"({"client_performance":{}})");
    performance->OnAPIResponse(*reply);
    // Disabling the component stops its frame work; the marks are calls from outside and have to
    // check the setting themselves.
    EXPECT_FALSE(performance->enabled());
    performance->MarkSegmentLoading("HomeScreen");
    EXPECT_EQ(performance->FindSegment("HomeScreen"), nullptr);
}

TEST_F(PerformanceManagerTest, PopupSegmentNames_DropTheCloneSuffixAndPoolExcludedPopups) {
    auto reply = VyxCore::Data::JSONObject::FromText(
        R"({"client_performance":{"enabled":true,"send_interval":30,"segment":["Shop_Popup"]}})");
    performance->OnAPIResponse(*reply);
    // The name is cleaned before it is compared with the excluded list: "Shop Popup(Clone)"
    // becomes "Shop_Popup", which is excluded and so falls into the shared "popup" segment. The
    // suffix is matched in any letter case and removed repeatedly.
    const std::pair<const char*, const char*> cases[] = {
        {"Reward Popup(Clone)", "Reward_Popup"},
        {"Reward Popup(clone)", "Reward_Popup"},
        {"RewardPopup(CLONE)(Clone)", "RewardPopup"},
        {"Shop Popup(Clone)", "popup"},
        {"Shop_Popup", "popup"},
    };
    for (const auto& [name, id] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(performance->GetPopupSegmentName(name), id);
    }
    performance->MarkSegmentLoading("Shop_Popup");
    // Pooling applies to popup names. Marking an excluded id directly records nothing at all.
    EXPECT_EQ(performance->FindSegment("Shop_Popup"), nullptr);
}

// Finds a waiting report by its event name and parses its dumped text, so the checks see what
// would be sent. With no match it fails the test and returns a null value. Call it after a flush,
// since the reports are made there.
nlohmann::json ReportOf(PerformanceManager& performance, const std::string& id) {
    for (const PerformanceData& report : performance.WaitingReports())
        if (report.eventName == id) return nlohmann::json::parse(report.ToJson().dump());
    ADD_FAILURE() << "no report for " << id;
    return {};
}

TEST_F(PerformanceManagerTest, FrameSampling_CountsSpikesOverTheRunningMeanWithTheCurrentFrame) {
    Step();
    performance->MarkSegmentActive("Sampled");
    performance->MarkSegmentActive("Idle");
    // The two sampled frames last 10 ms and 30 ms. The mean includes the current frame, so at the
    // second it is 20 ms: 30 is over 25 and counts as a 25 percent spike, but it is not over 30.
    engine().SetFixedDeltaTime(0.010);
    Step();
    engine().SetFixedDeltaTime(0.030);
    Step();
    performance->MarkSegmentDormant("Sampled");
    performance->MarkSegmentDormant("Idle");
    // The idle one was active in no frame: dormant at once before a frame ran for it.
    const Segment& sampled = At("Sampled");
    EXPECT_EQ(sampled.frameCount, 2);
    EXPECT_EQ(sampled.fpsSpike25Count, 1);  // 30 ms over 1.25 x 20 ms
    EXPECT_EQ(sampled.fpsSpike50Count, 0);  // exactly 1.5 x 20 ms is no spike
    // The sum covers three frames, the first being the ordinary 1/60 s step, yet it is divided by
    // 25: the average is over a fixed window whose unfilled places count as zero. That gives 56.67
    // / 25, about 2.27 ms.
    EXPECT_NEAR(performance->FrameTime(), (10.0 + 30.0 + 1000.0 / 60.0) / 25.0, 1e-6);

    // All three marks fall between two frames, so no frame is sampled and the frame-rate members
    // are left out of the report, while the load time is still there.
    performance->MarkSegmentLoading("Unsampled");
    performance->MarkSegmentActive("Unsampled");
    performance->MarkSegmentDormant("Unsampled");
    performance->FlushData(false);
    const nlohmann::json report = ReportOf(*performance, "Sampled");
    // Two frames in 40 ms make 50 per second.
    EXPECT_EQ(report["avg_fps"], 50.0);
    EXPECT_EQ(report["fps_spike_25"], 1);
    EXPECT_EQ(report["fps_spike_50"], 0);
    const nlohmann::json unsampled = ReportOf(*performance, "Unsampled");
    for (const char* member : {"avg_fps", "fps_spike_25", "fps_spike_50"}) EXPECT_FALSE(unsampled.contains(member)) << member;
    EXPECT_TRUE(unsampled.contains("load_time_avg"));
    // Loading segments stay for a later flush.
    EXPECT_NE(performance->FindSegment("startup"), nullptr);
    EXPECT_EQ(performance->FindSegment("Sampled"), nullptr);
}

TEST(PerformanceDataTest, Report_KeepsItsKeyOrderAndRoundsHalvesToEven) {
    PerformanceData report;
    report.playerID = "u1";
    report.deviceType = "Linux";
    report.clientVersion = 412;
    report.graphicsDeviceType = "Null";
    report.graphicsDeviceVersion = "NULL 1.0";
    report.buildRevision = 77;
    report.eventName = "HomeScreen";
    report.eventCount = 2;
    // Rounding goes by hundredths, with halves to the even neighbour: 0.125 is 12.5 hundredths and
    // becomes 0.12, while 0.375 is 37.5 and becomes 0.38. The battery drain of 2.5 becomes 2 in
    // the same way.
    report.avgFPS = PerformanceData::Round2(59.995);
    report.fpsSpike25 = 3;
    report.fpsSpike50 = 1;
    report.loadTimeAvg = PerformanceData::Round2(0.125);
    report.loadTimeMax = PerformanceData::Round2(0.375);
    report.duration = PerformanceData::Round2(12.5);
    report.sessionDuration = PerformanceData::Round2(100.0);
    report.maxMemory = PerformanceData::Round2(3.0);
    report.batteryDrain = PerformanceData::RoundEven(2.5);
    // The whole text is compared, so adding, renaming or reordering a member breaks this check.
    // Members that were not set, such as the memory readings, do not appear.
    EXPECT_EQ(report.ToJson().dump(),
              R"({"player_id":"u1","device_type":"Linux","client_version":412,"graphics_device_type":"Null",)"
              R"("graphics_device_version":"NULL 1.0","build_revision":77,"event_name":"HomeScreen","event_count":2,)"
              R"("avg_fps":60.0,"fps_spike_25":3,"fps_spike_50":1,"load_time_avg":0.12,"load_time_max":0.38,)"
              R"("duration":12.5,"session_duration":100.0,"max_memory":3.0,"battery_drain":2})");
    // A negative half also goes to the even side, and a value that is already whole stays as it
    // is.
    const std::pair<double, double> halves[] = {{0.125, 0.12}, {0.135, 0.14}, {1.005, 1.0}, {-0.125, -0.12}, {2.0, 2.0}};
    for (const auto& [value, rounded] : halves) EXPECT_DOUBLE_EQ(PerformanceData::Round2(value), rounded) << value;
    EXPECT_EQ(PerformanceData::RoundEven(3.5), 4);
    // 3.5 and 4.5 meet at 4; rounding halves up would give 5 for the second.
    EXPECT_EQ(PerformanceData::RoundEven(4.5), 4);
}

TEST_F(PerformanceManagerTest, Memory_OnlyAndroidReportsCountAndBadReportsAreIgnored) {
    Step();
    // The platform is switched after the first segment is finished, so one run covers a desktop
    // segment and the Android ones.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    performance->MarkSegmentActive("Desktop");
    performance->MarkSegmentDormant("Desktop");
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Step();
    // Before the first report the reading is 0: no "max_memory" either.
    performance->MarkSegmentActive("Early");
    performance->MarkSegmentDormant("Early");
    Step();
    performance->AndroidMemoryCallback("3145728");
    // Text with trailing letters and empty text are both rejected, and the reading of 3145728
    // stays in force.
    performance->AndroidMemoryCallback("12abc");
    performance->AndroidMemoryCallback("");
    EXPECT_TRUE(log.Contains("12abc"));
    AdvanceSeconds(0.5);
    performance->MarkSegmentActive("Phone");
    // The segment began at 3 MB (3145728 bytes) and now reads 5 MB (5242880). Its report therefore
    // has a maximum of 5.0, an average change of 2.0 and two readings.
    performance->AndroidMemoryCallback("5242880");
    Step();
    performance->MarkSegmentDormant("Phone");
    performance->FlushData(false);
    EXPECT_FALSE(ReportOf(*performance, "Desktop").contains("max_memory"));
    EXPECT_FALSE(ReportOf(*performance, "Early").contains("max_memory"));
    const nlohmann::json phone = ReportOf(*performance, "Phone");
    EXPECT_EQ(phone["max_memory"], 5.0);
    EXPECT_EQ(phone["avg_delta_memory"], 2.0);
    EXPECT_EQ(phone["memory_readings_count"], 2);
}

TEST_F(PerformanceManagerTest, PauseAndQuit_QueueTheReportsAsDelayedCalls) {
    std::vector<std::pair<std::string, std::string>> queued;
    // The hook is shared by the whole process and captures a local vector by reference, so it has
    // to be cleared before this test ends.
    PerformanceManager::DelayedCallHook().Set(
        [&queued](const std::string& message, const std::string& field, const std::string& value) {
            EXPECT_EQ(field, "performance_data");
            queued.emplace_back(message, value);
        });
    performance->Startup();
    Step();
    performance->MarkSegmentActive("startup");
    performance->MarkSegmentDormant("startup");
    performance->MarkSegmentActive("full_session");
    StepFrames(3);
    // Pausing makes one delayed call whose value is an array of both reports. The session was
    // still active at this point and is reported all the same.
    engine().SetPaused(true);
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].first, "recordPerformanceData");
    const auto sent = nlohmann::json::parse(queued[0].second);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["event_name"], "startup");
    EXPECT_EQ(sent[1]["event_name"], "full_session");
    EXPECT_EQ(sent[1]["event_count"], 1);
    // Queued reports leave the waiting list, so they are not sent again on quit.
    EXPECT_TRUE(performance->WaitingReports().empty());

    // Resuming marks the session active again; quitting reports it once more.
    engine().SetPaused(false);
    EXPECT_EQ(At("full_session").state, SegmentState::Active);
    StepFrames(2);
    engine().BroadcastQuit();
    ASSERT_EQ(queued.size(), 2u);
    // Quitting makes a second call, and its first report is the session, measured afresh since the
    // resume.
    EXPECT_EQ(nlohmann::json::parse(queued[1].second)[0]["event_name"], "full_session");
    PerformanceManager::DelayedCallHook().Clear();
}

TEST_F(PerformanceManagerTest, MemoryUtility_ReportsTheReadingOncePerSecondOnAndroid) {
    std::string reading = "7340032";
    // The source captures a local by reference, so changing the string below changes the next
    // reading. It is static and must be reset before the string goes out of scope.
    platform::PerformanceUtility::SetReading([&reading] { return reading; });
    Step();
    ASSERT_NE(Find("/PerformanceUtility"), nullptr);
    AdvanceSeconds(0.5);
    // Half a second is less than the interval, so nothing has been reported yet; the next 0.6 s
    // brings the total to 1.1 s.
    EXPECT_EQ(performance->GetRealMemoryUsageBytes(), 0);
    AdvanceSeconds(0.6);
    Step();
    EXPECT_EQ(performance->GetRealMemoryUsageBytes(), 7340032);
    reading = "7 MB";
    AdvanceSeconds(1.1);
    Step();
    // A reading that is not a plain number is logged, and the last good value is kept.
    EXPECT_EQ(performance->GetRealMemoryUsageBytes(), 7340032);
    EXPECT_TRUE(log.Contains("7 MB"));
    platform::PerformanceUtility::SetReading(nullptr);
}

}  // namespace
