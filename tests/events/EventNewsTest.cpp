// The event list's order and the event button's countdown on frame time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/ServiceEventData.h"
#include "EventsFixture.h"
#include "engine/Renderer.h"
#include "events/EventBannerView.h"
#include "fixture/FixtureServer.h"
#include "engine/Engine.h"
#include "events/EventEntries.h"
#include "events/EventPopups.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"

namespace {

using EventPtr = EventNewsPopup::EventPtr;

EventPtr Event(int id, std::int64_t start, std::int64_t end, bool lockedChallenge = false) {
    auto event = std::make_shared<ServiceEventData>();
    event->EventID = id;
    event->StartTime = start;
    event->EndTime = end;
    if (lockedChallenge) {
        event->Type = ServiceEventData::EVENT_TYPE_CHALLENGE;
        event->ChallengeData = std::make_shared<ServiceChallengeData>();
        event->ChallengeData->Locked = true;
    }
    return event;
}

std::vector<int> Ids(const std::vector<EventPtr>& events) {
    std::vector<int> ids;
    for (const auto& event : events) ids.push_back(event->EventID);
    return ids;
}

TEST(EventNewsOrder, UnlockedThenRunningThenByEnd) {
    constexpr std::int64_t now = 1000;
    const EventPtr locked = Event(1, 0, 5000, true);
    const EventPtr ended = Event(2, 0, 900);
    const EventPtr late = Event(3, 0, 3000);
    const EventPtr soon = Event(4, 0, 2000);
    const struct {
        const char* name;
        std::vector<EventPtr> challenges, island;
        std::vector<int> expected;
    } cases[] = {
        {"the four kinds", {locked}, {ended, late, soon}, {4, 3, 2, 1}},
        {"a listed event once", {locked, soon}, {soon, ended, late, locked}, {4, 3, 2, 1}},
        {"an event ending now still runs", {}, {Event(5, 0, now), ended}, {5, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(EventNewsPopup::SortedNews({}, c.challenges, c.island, now)), c.expected);
    }
}

TEST(EventNewsOrder, StartedUpcomingFirstThenTheRestByStart) {
    constexpr std::int64_t now = 1000;
    // Before the sort they stand started first, then by start; the sort keeps that among equals.
    const std::vector<EventPtr> upcoming = {Event(10, 1400, 5000), Event(11, 900, 5000), Event(12, 1200, 5000)};
    EXPECT_EQ(Ids(EventNewsPopup::SortedNews(upcoming, {}, {}, now)), (std::vector<int>{11, 12, 10}));
}

class EventButtonCountdown : public eventstest::EventsManagerTest {};

TEST_F(EventButtonCountdown, OneSecondOfFrameTimePerStepHidingAtZero) {
    Managers::SetEvents(events, events->Watch());
    // The clock stands at 1000: the event map's event has 3 s left; the arena event is second choice.
    Send(R"({"active_events":[{"id":1,"type":5,"view_action":1,"start_time":0,"end_time":9000},)"
         R"({"id":2,"type":2,"view_action":2,"start_time":0,"end_time":1003,"campaign":[4]}]})");
    engine().SetFixedDeltaTime(0.25);
    engine::GameObject& object = engine::GameObject::Create("EventButton");
    auto& button = object.AddComponent<EventButton>();
    engine::GameObject& label = engine::GameObject::Create("Time", &object);
    button.TimeRemainingText = &label.AddComponent<engine::Label>();
    Step();
    EXPECT_EQ(button.campaignID(), 4);
    ASSERT_EQ(button.eventTimeRemaining(), 3);
    // Four steps of 0.25 s make exactly 1 s, which is not more than 1 s.
    StepFrames(3);
    EXPECT_EQ(button.eventTimeRemaining(), 3);
    Step();
    EXPECT_EQ(button.eventTimeRemaining(), 2);
    const std::string shown = button.TimeRemainingText->text();
    StepFrames(4);
    EXPECT_EQ(button.eventTimeRemaining(), 1);
    EXPECT_NE(button.TimeRemainingText->text(), shown);
    StepFrames(3);
    EXPECT_TRUE(object.activeSelf());
    Step();
    EXPECT_EQ(button.eventTimeRemaining(), 0);
    EXPECT_FALSE(object.activeSelf());
}

TEST_F(EventButtonCountdown, HiddenWithoutACampaignEvent) {
    Managers::SetEvents(events, events->Watch());
    Send(R"({"active_events":[{"id":2,"type":2,"view_action":2,"start_time":0,"end_time":900}]})");
    engine::GameObject& object = engine::GameObject::Create("EventButton");
    auto& button = object.AddComponent<EventButton>();
    Step();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(button.eventTimeRemaining(), 0);
}

TEST(EventBannerPicture, TheFullPictureFirstAndOnlyWebLinks) {
    const struct {
        const char* full;
        const char* large;
        const char* expected;
    } cases[] = {
        {"https://cdn.example/full.png", "https://cdn.example/large.png", "https://cdn.example/full.png"},
        {"", "http://cdn.example/large.png", "http://cdn.example/large.png"},
        {"file:///etc/passwd", "https://cdn.example/large.png", ""},
        {"", "../../secret.png", ""},
        {"", "ftp://cdn.example/large.png", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        ServiceEventData event;
        event.FullWebPicture = c.full;
        event.LargeWebPicture = c.large;
        EXPECT_EQ(EventBannerView::PictureUrl(event), c.expected);
    }
}

class EventBannerDownload : public eventstest::EventsManagerTest {
  protected:
    void SetUp() override {
        EventsManagerTest::SetUp();
        auto config = fixture::FixtureServerConfig::Defaults();
        config.contentDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "content";
        config.checkSignatures = false;
        server = std::make_unique<fixture::FixtureServer>(config);
        ASSERT_TRUE(server->Start()) << server->StartError();
    }
    void TearDown() override {
        EventsManagerTest::TearDown();
        server.reset();
    }

    EventBannerView& Banner(const std::string& picture) {
        engine::GameObject& root = engine::GameObject::Create("Banner");
        auto& banner = root.AddComponent<EventBannerView>();
        banner.ShowFullSizedDetails = true;
        banner.DefaultFrame = &engine::GameObject::Create("DefaultFrame", &root);
        banner.WebImageBackground = &engine::GameObject::Create("Web", &root).AddComponent<engine::SpriteRenderer>();
        banner.TimerText = &engine::GameObject::Create("Timer", &root).AddComponent<engine::Label>();
        banner.NameText = &engine::GameObject::Create("Name", &root).AddComponent<engine::Label>();
        auto event = std::make_shared<ServiceEventData>();
        event->EventID = 5;
        event->EndTime = 5000;
        event->LargeWebPicture = picture;
        banner.initialize(event);
        return banner;
    }
    // Steps with the clock moving one second a frame, so the countdown redraws every frame.
    bool StepWhileDownloading(EventBannerView& banner) {
        return StepUntil([this, &banner] {
            clock->updateTime(clock->seconds() + 1);
            return banner.webImageLoaded();
        }, 3000);
    }

    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(EventBannerDownload, OneDownloadAtATimeThenThePictureShows) {
    EventBannerView& banner = Banner(server->BaseUrl() + "images/event_banner.png");
    ASSERT_TRUE(StepWhileDownloading(banner));
    EXPECT_EQ(banner.downloadsStarted(), 1);
    EXPECT_TRUE(banner.WebImageBackground->gameObject().activeSelf());
    EXPECT_NE(banner.WebImageBackground->sprite(), nullptr);
    EXPECT_FALSE(banner.DefaultFrame->activeSelf());
    StepFrames(5);
    EXPECT_EQ(banner.downloadsStarted(), 1);
}

TEST_F(EventBannerDownload, BadPicturesLeaveTheFrameAndAreNotFetchedAgain) {
    const struct {
        const char* name;
        std::string url;
        int downloads;
    } cases[] = {
        {"missing", server->BaseUrl() + "images/nothing.png", 1},
        {"not an image", server->BaseUrl() + "app.json", 1},
        {"not a web link", "file:///tmp/x.png", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventBannerView& banner = Banner(c.url);
        ASSERT_TRUE(StepWhileDownloading(banner));
        StepFrames(3);
        EXPECT_EQ(banner.downloadsStarted(), c.downloads);
        EXPECT_FALSE(banner.WebImageBackground->gameObject().activeSelf());
        EXPECT_TRUE(banner.DefaultFrame->activeSelf());
        engine::Destroy(&banner.gameObject());
        Step();
    }
    EXPECT_TRUE(log.Contains("Failed to download texture"));
    EXPECT_TRUE(log.Contains("not an http or https link"));
}

}  // namespace
