// The event list's order and the event button's countdown on frame time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "records/ServiceEventData.h"
#include "EventsFixture.h"
#include "engine/Renderer.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboMasteryToken.h"
#include "events/EventArt.h"
#include "events/EventBannerView.h"
#include "records/ServiceStoreItemData.h"
#include "state/ItemManager.h"
#include "store/StoreManager.h"
#include "assets/AssetPrefab.h"
#include "core/Managers.h"
#include "fixture/FixtureServer.h"
#include "engine/Engine.h"
#include "events/EventEntries.h"
#include "events/EventPopups.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"

namespace {

using EventPtr = EventNewsPopup::EventPtr;

// Type and ChallengeData are set for a locked challenge only; otherwise both keep their defaults,
// so the start and end times are what can set such events apart in a sort.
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

// Reduces a sorted list to its IDs, so that a failed comparison prints the order as numbers
// instead of shared pointers.
std::vector<int> Ids(const std::vector<EventPtr>& events) {
    std::vector<int> ids;
    for (const auto& event : events) ids.push_back(event->EventID);
    return ids;
}

// The lock weighs more than the end time: event 1 runs until 5000 but is locked, so it comes last,
// even behind event 2, which ended at 900. The two running events go by the nearer end, 2000
// before 3000.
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
    // In the second case "soon" and "locked" stand in both lists and still come out once. In the
    // third, event 5 ends at 1000, exactly now. An order by end alone would put event 2 (900)
    // first, so 5 in front shows that an end equal to now counts as running.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Ids(EventNewsPopup::SortedNews({}, c.challenges, c.island, now)), c.expected);
    }
}

TEST(EventNewsOrder, StartedUpcomingFirstThenTheRestByStart) {
    constexpr std::int64_t now = 1000;
    // Before the sort they stand started first, then by start; the sort keeps that among equals.
    const std::vector<EventPtr> upcoming = {Event(10, 1400, 5000), Event(11, 900, 5000), Event(12, 1200, 5000)};
    // The three events share the end 5000 and none is locked, so the sort's own keys tie and its
    // stability decides. At 1000 event 11 (start 900) has begun; 12 (1200) and 10 (1400) follow by
    // start. An unstable sort could break this order.
    EXPECT_EQ(Ids(EventNewsPopup::SortedNews(upcoming, {}, {}, now)), (std::vector<int>{11, 12, 10}));
}

// Adds nothing to the base fixture; it gives these button tests a suite name of their own.
class EventButtonCountdown : public eventstest::EventsManagerTest {};

TEST_F(EventButtonCountdown, OneSecondOfFrameTimePerStepHidingAtZero) {
    // The buttons are not handed an event; they find the events manager through Managers, so it
    // has to be registered before the first frame runs them.
    Managers::SetEvents(events, events->Watch());
    // The clock stands at 1000: the event map's event has 3 s left; the arena event is second choice.
    Send(R"({"active_events":[{"id":1,"type":5,"view_action":1,"start_time":0,"end_time":9000},)"
         R"({"id":2,"type":2,"view_action":2,"start_time":0,"end_time":1003,"campaign":[4]}]})");
    // A quarter second is exact in binary floating point, so four steps add up to precisely 1.0. A
    // step such as 0.1 would bring rounding into the "more than 1 s" comparison.
    engine().SetFixedDeltaTime(0.25);
    engine::GameObject& object = engine::GameObject::Create("EventButton");
    auto& button = object.AddComponent<EventButton>();
    engine::GameObject& label = engine::GameObject::Create("Time", &object);
    // The label is wired before the first Step, so it is in place when the button begins to write
    // the time.
    button.TimeRemainingText = &label.AddComponent<engine::Label>();
    Step();
    // Campaign 4 belongs to event 2, which shows that it was chosen over event 1 although it
    // stands second in the reply.
    EXPECT_EQ(button.campaignID(), 4);
    // 1003 - 1000 = 3 seconds. This is fatal because the step counts below all start from 3.
    ASSERT_EQ(button.eventTimeRemaining(), 3);
    // Four steps of 0.25 s make exactly 1 s, which is not more than 1 s.
    StepFrames(3);
    EXPECT_EQ(button.eventTimeRemaining(), 3);
    // The fifth step brings the sum to 1.25 s, which is more than 1 s, so one second comes off.
    Step();
    EXPECT_EQ(button.eventTimeRemaining(), 2);
    const std::string shown = button.TimeRemainingText->text();
    // Four steps are enough this time because the 0.25 s left over is carried: 0.25 + 4 * 0.25 =
    // 1.25. If the sum restarted at zero, four steps would reach just 1 s and the count would stay
    // at 2.
    StepFrames(4);
    EXPECT_EQ(button.eventTimeRemaining(), 1);
    // Compares with the text saved a second earlier instead of a fixed string, so the test does
    // not depend on the time format.
    EXPECT_NE(button.TimeRemainingText->text(), shown);
    StepFrames(3);
    // Three steps after the last change the sum is back at exactly 1 s, so the button still stands
    // at 1 and is visible. The next step takes it to 0, and the button deactivates its own object.
    EXPECT_TRUE(object.activeSelf());
    Step();
    EXPECT_EQ(button.eventTimeRemaining(), 0);
    EXPECT_FALSE(object.activeSelf());
}

// The second reply has to replace the events of the first: both go to the same manager, and the
// button hides only if the earlier event is gone.
TEST_F(EventButtonCountdown, NewsButtonHidesWithoutIslandEvents) {
    Managers::SetEvents(events, events->Watch());
    const struct {
        const char* events;
        bool shown;
    } cases[] = {
        {R"({"active_events":[{"id":2,"type":2,"start_time":0,"end_time":9000}]})", true},
        {R"({"active_events":[]})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        // The reply is sent before the button is created, so the button meets the new list in its
        // first frame.
        Send(c.events);
        engine::GameObject& object = engine::GameObject::Create("EventNewsButton");
        object.AddComponent<EventNewsButton>();
        Step();
        EXPECT_EQ(object.activeSelf(), c.shown);
        engine::Destroy(&object);
        // Gives the engine a frame after Destroy before the next case creates an object with the
        // same name.
        Step();
    }
}

// The event has the same view action as the one chosen in the countdown test, but it names no
// campaign and its end, 900, lies before the clock's 1000. The button is left without an event to
// count down.
TEST_F(EventButtonCountdown, HiddenWithoutACampaignEvent) {
    Managers::SetEvents(events, events->Watch());
    Send(R"({"active_events":[{"id":2,"type":2,"view_action":2,"start_time":0,"end_time":900}]})");
    engine::GameObject& object = engine::GameObject::Create("EventButton");
    auto& button = object.AddComponent<EventButton>();
    Step();
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(button.eventTimeRemaining(), 0);
}

// Fixture for the art helpers and the banner. They look up items through Managers and draw cards
// from the CardView templates, so both are set up before a test body runs.
class EventArtTest : public eventstest::EventsManagerTest {
  protected:
    void SetUp() override {
        // The base setup comes first; the objects created below rely on what it prepares.
        EventsManagerTest::SetUp();
        CardView::RegisterTemplates();
        engine::GameObject& object = engine::GameObject::Create("Items");
        // The component belongs to its game object; the fixture keeps a plain pointer to it, and
        // Managers gets a watch along with the pointer.
        items = &object.AddComponent<ItemManager>();
        Managers::SetItems(items, items->Watch());
        // Seven mastery shards (cards 101..107) and a plain item.
        std::string list = R"({"id":1001,"name":"Plain"})";
        // The item IDs run from 2000101 to 2000107. A shard's card is its ID minus 2000000, so
        // 2000103 stands for card 103.
        for (int i = 1; i <= 7; ++i) list += R"(,{"id":)" + std::to_string(2000100 + i) + R"(,"mastery":1})";
        auto tree = VyxCore::Data::JSONObject::FromText(R"({"item_data":[)" + list + "]}", false);
        items->OnAPIResponse(*tree);
    }
    static ServiceStoreItemData Item(const std::string& json) {
        return ServiceStoreItemData(VyxCore::Data::JSONObject::FromText(json, false));
    }
    // The chance pack's art as its template lays it out: five cycling slots.
    static engine::GameObject& ChancePack() {
        // Builds a new tree on each call, so the cases do not see one another's cards. The object
        // names are part of the contract: parts are found by path, such as
        // Chance_Pack_Parent/Pack/CardContainer.
        engine::GameObject& root = engine::GameObject::Create("Pack");
        engine::GameObject& parent = engine::GameObject::Create("Chance_Pack_Parent", &root);
        engine::GameObject& pack = engine::GameObject::Create("Pack", &parent);
        engine::GameObject::Create("CardContainer", &pack);
        engine::GameObject& box = engine::GameObject::Create("Box", &pack);
        engine::GameObject& cycler = engine::GameObject::Create("Cycler", &box);
        for (int i = 0; i < 5; ++i)
            engine::GameObject::Create("Card" + std::to_string(i), &cycler).AddComponent<ComboMasteryToken>();
        return root;
    }
    ItemManager* items = nullptr;
};

// Cards keep the order of the item list and stop at five, the number of slots: seven shards give
// 101 to 105. The number at the end of the state name is the count of cards actually cycled, not
// the count of shards offered.
TEST_F(EventArtTest, ChancePackCyclesUpToFiveMasteryShards) {
    // The plain item 1001 leads the list in each case and must be passed over. With zero shards it
    // is the sole entry, so the list is not empty and yet no card cycles.
    auto pool = [](int shards) {
        std::string list = R"({"id":1001})";
        for (int i = 1; i <= shards; ++i) list += R"(,{"id":)" + std::to_string(2000100 + i) + "}";
        return R"({"id":1070,"chance_pack":1,"item":[)" + list + "]}";
    };
    const struct {
        int shards;
        std::vector<int> cards;
        const char* state;
    } cases[] = {
        {7, {101, 102, 103, 104, 105}, "ChancePackCycle5"},
        {2, {101, 102}, "ChancePackCycle2"},
        {0, {}, "ChancePackCycle0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shards);
        const ServiceStoreItemData item = Item(pool(c.shards));
        EXPECT_EQ(eventart::CycledCards(item), c.cards);
        EXPECT_EQ(eventart::ChancePackArt(&ChancePack(), item), c.state);
    }
    // A chase card goes on the pack's container instead of cycling.
    engine::GameObject& chased = ChancePack();
    EXPECT_EQ(eventart::ChancePackArt(&chased, Item(R"({"id":1071,"chance_pack":1,"chase_card_id":101})")), "");
    // The chase card is built as a child of the container, so a child count above zero is enough
    // to show it was placed.
    EXPECT_GT(chased.Find("Chance_Pack_Parent/Pack/CardContainer")->childCount(), 0);
    // A null root is accepted even when the item has shards to cycle.
    EXPECT_EQ(eventart::ChancePackArt(nullptr, Item(pool(3))), "");
}

// The missing chase card is reported in the log, but the call carries on and still places a card
// container.
TEST_F(EventArtTest, GenericBoxWithoutChaseCardAssertsAndStillBuildsTheContainer) {
    engine::GameObject& loaded = engine::GameObject::Create("Box");
    engine::GameObject& first = engine::GameObject::Create("Art", &loaded);
    eventart::GenericBoxArt(&loaded, Item(R"({"id":1072,"generic_box":1})"));
    EXPECT_TRUE(log.Contains("Tried to handle a generic box without a valid ChaseCardID for the store item data."));
    // The container hangs under the first child of the loaded object, not under the loaded object
    // itself. The check after it is fatal because the following lines dereference the pointer.
    engine::GameObject* container = first.Find("CardContainer");
    ASSERT_NE(container, nullptr);
    EXPECT_FLOAT_EQ(container->transform().localPosition().z, 0.012f);
    EXPECT_FLOAT_EQ(container->transform().localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(container->transform().localScale().y, 0.35f);
    // The card is shrunk in x and y alone; its depth scale stays at 1.
    EXPECT_FLOAT_EQ(container->transform().localScale().z, 1.0f);
    EXPECT_GT(container->childCount(), 0);
}

TEST_F(EventArtTest, BannerOfACardGachaShowsItsPopupBannerAndAsManyFeaturedCardsAsItHasSlots) {
    // The store must be registered and have its reply before the banner is initialised, because
    // the event carries just the item's ID, 1080, and the banner looks the record up.
    StoreManager& store = engine::GameObject::Create("Store").AddComponent<StoreManager>();
    Managers::SetStore(&store, store.Watch());
    auto reply = VyxCore::Data::JSONObject::FromText(
        R"({"store_items":[{"id":1080,"item_type":2,"featuredCards":[101,102,103],)"
        R"("popup_banner_prefab":{"asset":"ChanceBanner"},"prefab":{"asset":"StoreArt"}}]})", false);
    store.OnAPIResponse(*reply);
    engine::GameObject& root = engine::GameObject::Create("Banner");
    auto& banner = root.AddComponent<EventBannerView>();
    banner.ShowFullSizedDetails = true;
    banner.NameText = &engine::GameObject::Create("Name", &root).AddComponent<engine::Label>();
    banner.DescriptionText = &engine::GameObject::Create("Desc", &root).AddComponent<engine::Label>();
    banner.StorePrefab = &engine::GameObject::Create("Store", &root).AddComponent<AssetPrefab>();
    banner.BannerPrefab = &engine::GameObject::Create("PopupBanner", &root).AddComponent<AssetPrefab>();
    // There is one slot fewer than featured cards, so filling has to stop at the slots and not run
    // through the card list.
    for (int i = 0; i < 2; ++i)
        banner.CardPrefabs.emplace_back(
            &engine::GameObject::Create("Card" + std::to_string(i), &root).AddComponent<AssetPrefab>());
    auto event = std::make_shared<ServiceEventData>();
    event->EventID = 8;
    event->StoreItem = 1080;
    banner.initialize(event);
    EXPECT_FALSE(banner.NameText->gameObject().activeSelf());
    EXPECT_TRUE(banner.BannerPrefab->gameObject().activeSelf());
    // The item has two pictures; with full details the popup banner is taken and the store art
    // stays hidden.
    EXPECT_EQ(banner.BannerPrefab->assetName(), "ChanceBanner");
    EXPECT_FALSE(banner.StorePrefab->gameObject().activeSelf());
    // Three featured cards, two slots: both slots show a card, the third card has none.
    for (const auto& slot : banner.CardPrefabs) {
        EXPECT_TRUE(slot->gameObject().activeSelf());
        EXPECT_EQ(slot->assetName(), "Card");
    }
    EXPECT_FLOAT_EQ(banner.DescriptionText->transform().localPosition().y, -1.2f);

    // Without the full details the same item shows its store art.
    banner.ShowFullSizedDetails = false;
    // The same view is initialised a second time, so it has to undo the first pass as well: the
    // popup banner and both card slots must be switched off again.
    banner.initialize(event);
    EXPECT_FALSE(banner.BannerPrefab->gameObject().activeSelf());
    EXPECT_TRUE(banner.StorePrefab->gameObject().activeSelf());
    EXPECT_EQ(banner.StorePrefab->assetName(), "StoreArt");
    for (const auto& slot : banner.CardPrefabs) EXPECT_FALSE(slot->gameObject().activeSelf());
    // Takes the store out of the global registry, so a later test does not find the one made here.
    Managers::SetStore(nullptr, {});
}

// The choice comes before the link check. A full picture that is set wins even if its scheme is
// refused: the file: case does not fall back to the valid https picture beside it. Both http and
// https pass.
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

// Runs banner downloads against a local HTTP server, so the requests, failures and decoding take
// the real path.
class EventBannerDownload : public eventstest::EventsManagerTest {
  protected:
    void SetUp() override {
        EventsManagerTest::SetUp();
        auto config = fixture::FixtureServerConfig::Defaults();
        // The content directory is the sibling of the replies directory: "data/replies" gives
        // "data/content". The macro must not end in a slash, or parent_path would strip just the
        // slash and give "data/replies/content".
        config.contentDir = std::filesystem::path(QUOBBLY_REPLIES_DIR).parent_path() / "content";
        config.checkSignatures = false;
        server = std::make_unique<fixture::FixtureServer>(config);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test asks a server
        // that did not start for its URL.
        ASSERT_TRUE(server->Start()) << server->StartError();
    }
    void TearDown() override {
        // The base class is torn down first, so the server outlives the engine objects that may
        // still be downloading from it.
        EventsManagerTest::TearDown();
        server.reset();
    }

    // Wires the child objects first and calls initialize last, because initialize reads them. The
    // returned reference lasts as long as the banner's game object.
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
        // Just the large picture is set; with the full one left at its default, the banner falls
        // back to this one despite ShowFullSizedDetails.
        event->LargeWebPicture = picture;
        banner.initialize(event);
        return banner;
    }
    // Steps with the clock moving one second a frame, so the countdown redraws every frame.
    bool StepWhileDownloading(EventBannerView& banner) {
        return StepUntil([this, &banner] {
            clock->updateTime(clock->seconds() + 1);
            // True means that the attempt is over, not that a picture arrived: the failing
            // pictures further down also end this wait.
            return banner.webImageLoaded();
        }, 3000);
    }

    std::unique_ptr<fixture::FixtureServer> server;
};

TEST_F(EventBannerDownload, OneDownloadAtATimeThenThePictureShows) {
    EventBannerView& banner = Banner(server->BaseUrl() + "images/event_banner.png");
    ASSERT_TRUE(StepWhileDownloading(banner));
    // The countdown redrew the banner throughout the download, and a redraw must not start a
    // second request while one is running.
    EXPECT_EQ(banner.downloadsStarted(), 1);
    EXPECT_TRUE(banner.WebImageBackground->gameObject().activeSelf());
    EXPECT_NE(banner.WebImageBackground->sprite(), nullptr);
    EXPECT_FALSE(banner.DefaultFrame->activeSelf());
    // More redraws after the picture has arrived must not fetch it again either.
    StepFrames(5);
    EXPECT_EQ(banner.downloadsStarted(), 1);
}

// The first two cases fail after a request, one because the file is absent and one because the
// JSON it gets is no image, so each counts one download. The file: link is turned down before a
// request, so its count stays at 0.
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
        // Frames after the failure give a retry the chance to show up in the count.
        StepFrames(3);
        EXPECT_EQ(banner.downloadsStarted(), c.downloads);
        EXPECT_FALSE(banner.WebImageBackground->gameObject().activeSelf());
        EXPECT_TRUE(banner.DefaultFrame->activeSelf());
        engine::Destroy(&banner.gameObject());
        Step();
    }
    // The messages are looked for after the loop, since the log gathers those of the three cases.
    EXPECT_TRUE(log.Contains("Failed to download texture"));
    EXPECT_TRUE(log.Contains("not an http or https link"));
}

}  // namespace
