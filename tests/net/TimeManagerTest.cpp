#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/ManagerTable.h"
#include "core/Restart.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;

class FixedConfig : public engine::Component, public IClockConfig {
  public:
    std::optional<int> threshold = 60;
    std::optional<int> TimeHackThreshold() const override { return threshold; }
};

class RecordingNotice : public engine::Component, public IClockNotice {
  public:
    std::vector<bool> touch;
    std::vector<std::string> messages;
    std::function<void()> onHide;
    void SetTouchEnabled(bool enabled) override { touch.push_back(enabled); }
    void ShowMessage(const std::string& text, std::function<void()> hide) override {
        messages.push_back(text);
        onHide = std::move(hide);
    }
};

// A ready registry (of no managers) carrying the clock, as the game's registry carries it, plus
// the configuration and notice providers and stand-in scenes that count restarts.
class TimeManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        VyxCore::AbstractManagers::SetManagerTable(&table_);
        Restart::RegisterScenes();
        engine::SceneManager::Register("BootLoader", [](engine::Scene&) {});
        engine::SceneManager::AddSceneLoaded(
            [this](engine::Scene& scene, engine::LoadSceneMode) { loaded.push_back(scene.name()); });
        engine::GameObject& services = engine::GameObject::Create("Services");
        engine::DontDestroyOnLoad(&services);
        config = &services.AddComponent<FixedConfig>();
        notice = &services.AddComponent<RecordingNotice>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        VyxCore::AbstractManagers::SetManagerTable(nullptr);
    }

    TimeManager& Clock(bool ready = true) {
        engine::GameObject& registry = engine::GameObject::Create("Managers");
        registry.AddComponent<VyxCore::AbstractManagers>();
        TimeManager& clock = registry.AddComponent<TimeManager>();
        clock.SetConfigSource(config, config->Watch());
        clock.SetNotice(notice, notice->Watch());
        if (ready) {
            EXPECT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
        }
        clock_ = &clock;
        return clock;
    }

    void Reply(const std::string& json) {
        auto tree = VyxCore::Data::JSONObject::FromText(json);
        clock_->OnAPIResponse(*tree);
    }

    int Restarts() const {
        return static_cast<int>(std::count(loaded.begin(), loaded.end(), "RestartScreen"));
    }

    std::vector<std::string> loaded;
    FixedConfig* config = nullptr;
    RecordingNotice* notice = nullptr;

  private:
    ManagerTable table_;
    engine::Handle<TimeManager> clock_;
};

TEST_F(TimeManagerTest, Seconds_ZeroBeforeAnyReplyThenReplyTimePlusTruncatedElapsed) {
    TimeManager& clock = Clock();
    EXPECT_EQ(clock.seconds(), 0);
    engine().AdvanceRealtime(5);
    EXPECT_EQ(clock.seconds(), 0);

    Reply(R"({"time":1000.9})");
    EXPECT_EQ(clock.seconds(), 1000);
    engine().AdvanceRealtime(2.9);
    EXPECT_EQ(clock.seconds(), 1002);

    // A reply without "time" leaves the clock alone.
    Reply(R"({"result":1})");
    EXPECT_EQ(clock.seconds(), 1002);
}

TEST_F(TimeManagerTest, ServerTimeBeyond64Bits_IsLoggedAndLeavesTheClock) {
    TimeManager& clock = Clock();
    Reply(R"({"time":1000})");
    for (const char* time : {"1e30", "-1e30", "123456789012345678901", "9.3e18"}) {
        SCOPED_TRACE(time);
        log.Clear();
        Reply(std::string(R"({"time":)") + time + "}");
        EXPECT_EQ(clock.seconds(), 1000);
        EXPECT_EQ(log.CountContaining("is out of range"), 1u);
    }
}

TEST_F(TimeManagerTest, UpdateTime_OlderIgnoredEqualTaken) {
    TimeManager& clock = Clock();
    clock.updateTime(2000);
    engine().AdvanceRealtime(10);
    clock.updateTime(1500);
    EXPECT_EQ(clock.seconds(), 2010);
    EXPECT_EQ(clock.refServerTime(), 2000);
    // An equal time is taken: the estimate starts again from it.
    clock.updateTime(2000);
    EXPECT_EQ(clock.seconds(), 2000);
}

TEST_F(TimeManagerTest, ClockCheck_NothingAtThresholdNoticeAndOneRestartBeyondIt) {
    const struct {
        int movedBy;
        bool detected;
    } cases[] = {{60, false}, {-60, false}, {61, true}, {-61, true}, {600, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.movedBy);
        loaded.clear();
        notice->messages.clear();
        notice->touch.clear();
        TimeManager& clock = Clock();
        clock.updateTime(1'000'000);
        engine().AdvanceWallClock(std::chrono::seconds(c.movedBy));
        clock.updateTime(1'000'000);

        if (!c.detected) {
            EXPECT_TRUE(notice->messages.empty());
            AdvanceSeconds(5);
            EXPECT_EQ(Restarts(), 0);
            engine::Destroy(&clock.gameObject());
            Step();
            continue;
        }
        EXPECT_EQ(notice->touch, std::vector<bool>{false});
        EXPECT_EQ(notice->messages, std::vector<std::string>{"Device clock change detected. Restarting..."});
        AdvanceSeconds(3.9);
        EXPECT_EQ(Restarts(), 0);
        AdvanceSeconds(0.2);
        StepFrames(5);
        EXPECT_EQ(Restarts(), 1);
        // The notice hides after the restart began: the torn-down clock restarts nothing more.
        notice->onHide();
        AdvanceSeconds(5);
        EXPECT_EQ(Restarts(), 1);
        EXPECT_EQ(std::count(loaded.begin(), loaded.end(), "BootLoader"), 1);
    }
}

TEST_F(TimeManagerTest, ClockCheck_NoticeClosedEarlyRestartsOnceAndStopsTheRoutine) {
    TimeManager& clock = Clock();
    clock.updateTime(5000);
    engine().AdvanceWallClock(600s);
    clock.updateTime(5010);
    ASSERT_TRUE(notice->onHide);
    AdvanceSeconds(1);
    notice->onHide();
    StepFrames(5);
    EXPECT_EQ(Restarts(), 1);
    AdvanceSeconds(6);
    EXPECT_EQ(Restarts(), 1);
}

TEST_F(TimeManagerTest, ClockCheck_OffWhileStartingWithoutConfigOrWithZeroTolerance) {
    const struct {
        const char* name;
        bool ready;
        bool configured;
        int threshold;
    } cases[] = {{"registry not ready", false, true, 60},
                 {"no configuration", true, false, 60},
                 {"zero tolerance", true, true, 0},
                 {"negative tolerance", true, true, -5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        config->threshold = c.configured ? std::optional<int>(c.threshold) : std::nullopt;
        TimeManager& clock = Clock(c.ready);
        clock.updateTime(1000);
        engine().AdvanceWallClock(3600s);
        clock.updateTime(1000);
        EXPECT_TRUE(notice->messages.empty());
        EXPECT_EQ(clock.seconds(), 1000);
        engine::Destroy(&clock.gameObject());
        Step();
    }
    AdvanceSeconds(5);
    EXPECT_EQ(Restarts(), 0);
}

TEST_F(TimeManagerTest, ClockCheck_TimeZoneChangeAloneIsNoJump) {
    TimeManager& clock = Clock();
    clock.updateTime(1000);
    engine().AdvanceRealtime(30);
    engine().SetUtcOffset(std::chrono::hours(5));
    engine().SetNowLocal(engine().NowLocal() + std::chrono::hours(1));
    EXPECT_EQ(clock.seconds(), 1030);
    clock.updateTime(1030);
    EXPECT_TRUE(notice->messages.empty());
    AdvanceSeconds(5);
    EXPECT_EQ(Restarts(), 0);
}

}  // namespace
