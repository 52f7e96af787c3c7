// The shop's parts on their own: the list's sort keys, the body stretch, the tile's countdown
// and name frame, and the scrolling list's filtering and scrolling.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/IOfferStyleCatalog.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "state/PlayerManager.h"
#include "store/BaseShopTab.h"
#include "store/SaleBundleListView.h"
#include "store/ScrollingShopTab.h"
#include "store/ShopItemView.h"
#include "support/EngineTest.h"
#include "store/StoreManager.h"
#include "ui/MessagePopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopCostDisplay.h"

namespace {

// The fixture sets the game clock to this moment, and the start and end times in the item JSON
// below are written relative to it: 1799999999 is one second past, 1800000030 is 30 seconds ahead.
constexpr std::int64_t kNow = 1800000000;

// A tile whose template is never registered.
struct NoTemplate : ShopItemView {
    static constexpr const char* PrefabName = "ShopItemMissing";
};

std::shared_ptr<ServiceStoreItemData> Item(const std::string& json) {
    return std::make_shared<ServiceStoreItemData>(
        VyxCore::Data::JSONObject::FromText(nlohmann::json::parse(json).dump(), false));
}

// Reduces a sorted list to its ids, so a failed comparison prints the order itself.
std::vector<int> Ids(const std::vector<std::shared_ptr<ServiceStoreItemData>>& items) {
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->ItemID);
    return ids;
}

// Sets up only what the shop parts read: a player manager for the configuration, a game clock and
// the cost and tile templates. The full store is left out, and the one test that needs it adds it.
class ShopTabsTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetPlayer(&player, player.Watch());
        VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
        // The player manager also serves as the catalogue of offer styles, so a Configure call
        // with "offer_styles" changes what the tiles and the sorting find there.
        IOfferStyleCatalog::SetCurrent(&player);
        clock.updateTime(kNow);
        ShopCostDisplay::RegisterTemplates();
        ShopItemView::RegisterTemplate();
    }
    void TearDown() override {
        // What SetUp registered is withdrawn before the engine teardown, so no registry keeps
        // pointing at a manager whose object is gone.
        IOfferStyleCatalog::SetCurrent(nullptr);
        Managers::SetPlayer(nullptr, {});
        VyxCore::AbstractManagers::SetGameTime(nullptr, {});
        EngineTest::TearDown();
    }
    // Wraps the given object as "config_data" and passes it to the player manager like a server
    // response. The text must therefore be a complete JSON object, even if it is just {}.
    void Configure(const std::string& config) {
        player.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(
            nlohmann::json::parse(R"({"config_data":)" + config + "}").dump(), false));
    }
    // A list body with its row and scroll area, as the shop's template builds it.
    ScrollingShopTab& ListBody() {
        engine::GameObject& root = engine::GameObject::Create("List");
        auto& tab = root.AddComponent<ScrollingShopTab>();
        auto& area = engine::GameObject::Create("Scroll", &root).AddComponent<engine::ScrollArea>(engine::ScrollAxis::Horizontal);
        engine::GameObject& row = engine::GameObject::Create("Items", &area.gameObject());
        auto& layout = row.AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
        layout.SetRect({0, -4.8f, 10, 4.8f});
        area.SetContent(&row);
        tab.scrollArea = &area;
        tab.itemsContainer = &layout;
        tab.itemContainer = root.handle();
        tab.noItemsMessage = engine::GameObject::Create("NoItems", &root).handle();
        return tab;
    }

    // Both managers are created along with the fixture, before SetUp runs, so SetUp can register
    // them straight away. They are references to components owned by their game objects.
    PlayerManager& player = engine::GameObject::Create("Player").AddComponent<PlayerManager>();
    TimeManager& clock = engine::GameObject::Create("Clock").AddComponent<TimeManager>();
};

// Each configuration switches on one more key over the same six items. Lower priority numbers come
// first, and pairs with equal priority show whether the sort keeps the catalogue order.
TEST_F(ShopTabsTest, Sorted_PinnedThenStylePriorityThenLimitedStartThenPriority_TiesInCatalogueOrder) {
    const std::vector<std::shared_ptr<ServiceStoreItemData>> items = {
        Item(R"({"id": 1, "priority": 5, "offer_style": "gold"})"),
        Item(R"({"id": 3, "priority": 9})"),
        Item(R"({"id": 5, "priority": 1, "end_time": 1900000000, "start_time": 1800000500})"),
        Item(R"({"id": 7, "priority": 9, "offer_style": "silver"})"),
        Item(R"({"id": 9, "priority": 1, "end_time": 1900000000, "start_time": 1800000100, "offer_style": "gold"})"),
        Item(R"({"id": 11, "priority": 5})"),
    };
    // Items 3, 5 and 11 name no style and count as the default one, with sorting priority 3. Gold
    // (1) and silver (2) therefore go ahead of them.
    const std::string styles =
        R"("offer_styles": [{"name": "plain", "sorting_priority": 3, "is_default": true},
                            {"name": "gold", "sorting_priority": 1}, {"name": "silver", "sorting_priority": 2}])";
    struct Case {
        std::string config;
        std::vector<int> order;
    } cases[] = {
        {"{}", {5, 9, 1, 11, 3, 7}},
        {R"({"store_pinned_bundles": [7, 3]})", {7, 3, 5, 9, 1, 11}},
        {"{" + styles + R"(, "use_offer_styles_sorting": true})", {9, 1, 7, 5, 11, 3}},
        {R"({"store_sort_limited_bundles_by_most_recent": true})", {9, 5, 1, 11, 3, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        Configure(c.config);
        EXPECT_EQ(Ids(ScrollingShopTab::Sorted(items, player.ConfigData().get())), c.order);
    }
}

// The body is stretched to a wide screen twice and then to a narrow one. The sizes must be worked
// out from the template's own sizes each time, or the second call would stretch what is already
// stretched.
TEST_F(ShopTabsTest, Stretch_RepeatedWithTheSameScreenAgrees_ANarrowerPanelMovesNothing) {
    engine::GameObject& root = engine::GameObject::Create("Body");
    auto& tab = root.AddComponent<BaseShopTab>();
    auto& frame = engine::GameObject::Create("Frame", &root).AddComponent<engine::SlicedSprite>();
    frame.SetDimensions({1000, 500});
    auto& panel = engine::GameObject::Create("Panel", &root).AddComponent<engine::SlicedSprite>();
    panel.SetDimensions({900, 480});
    auto& bar = engine::GameObject::Create("Bar", &root).AddComponent<engine::TiledSprite>();
    bar.SetDimensions({300, 10});
    auto& plain = engine::GameObject::Create("Plain", &root).AddComponent<engine::LayoutContainer>();
    // This element is sized in world units and not in pixels, which is why its expected width
    // below is divided by PixelsPerMeter.
    plain.SetSize({2, 1});
    engine::GameObject& left = engine::GameObject::Create("Left", &root);
    left.AddComponent<engine::SpriteView>();
    left.transform().SetLocalPosition({-4, 0, 0});
    // Has no sprite or other drawn component, unlike "Left", so the stretch finds nothing to shift
    // although it is listed in movedRight.
    engine::GameObject& bare = engine::GameObject::Create("Bare", &root);
    bare.transform().SetLocalPosition({4, 1, 0});
    tab.frame = &frame;
    tab.mainPanel = &panel;
    tab.proportionalElements = {engine::Handle<engine::Component>(&bar)};
    tab.stretchElements = {engine::Handle<engine::Component>(&plain)};
    tab.movedLeft = {left.handle()};
    tab.movedRight = {bare.handle()};
    const float units = BaseShopTab::PixelsPerMeter();

    // The panel becomes 2000 * 0.9 = 1800 wide, twice its base of 900, so the bar doubles from 300
    // to 600. The frame takes the full 2000, and its height grows by the 40 passed in, from 500 to
    // 540.
    tab.UpdateDimensions(2000, 0.9f, 40, 20, 0.9f);
    EXPECT_EQ(frame.dimensions().x, 2000);
    EXPECT_EQ(frame.dimensions().y, 540);
    EXPECT_FLOAT_EQ(panel.dimensions().x, 1800);
    EXPECT_FLOAT_EQ(bar.dimensions().x, 600) << "proportional to the panel";
    EXPECT_FLOAT_EQ(plain.size().x, 1800 / units);
    // The panel grows equally to both sides, so an element at its edge moves by half of the added
    // width, converted from pixels to units.
    const float shift = (1800 - 900) / units * 0.5f;
    EXPECT_FLOAT_EQ(left.transform().localPosition().x, -4 - shift);
    EXPECT_FLOAT_EQ(bare.transform().localPosition().x, 4) << "nothing drawn under it: not moved";
    tab.UpdateDimensions(2000, 0.9f, 40, 20, 0.9f);
    EXPECT_EQ(frame.dimensions().y, 540) << "every stretch starts from the base sizes";
    EXPECT_FLOAT_EQ(bar.dimensions().x, 600);
    EXPECT_FLOAT_EQ(left.transform().localPosition().x, -4 - shift);
    // Narrower than the template: the panel shrinks, nothing moves.
    tab.UpdateDimensions(800, 0.9f, 0, 8, 0.9f);
    // Here 800 * 0.9 = 720, which is 0.8 of the base width, and the bar follows to 240. The shift
    // would be negative and pull the side elements inwards, so it is held at zero and "Left"
    // returns to -4.
    EXPECT_FLOAT_EQ(panel.dimensions().x, 720);
    EXPECT_FLOAT_EQ(bar.dimensions().x, 240);
    EXPECT_FLOAT_EQ(left.transform().localPosition().x, -4);
}

// Covers the two parts of the countdown: first the colour for a given share of time left, then how
// the shown time follows the clock and ends.
TEST_F(ShopTabsTest, TileCountdown_CriticalAtAQuarterLeft_EndedHidesThePanel_RefreshedOncePerRealSecond) {
    // A span of 400 s: 100 s left is exactly a quarter; a server share of 0 is never critical
    // while time is left, and one of a half is critical at 200 s.
    struct Case {
        std::int64_t left;
        const char* share;
        bool critical;
    } cases[] = {{100, "", true}, {101, "", false}, {300, "", false}, {1, "0", false},
                 {100, "0", false}, {200, "0.5", true}, {201, "0.5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " share " + c.share);
        // An empty share leaves the field out of the JSON altogether, so the tile falls back to
        // its own quarter. A share of "0" is sent as a value and must not be mistaken for a
        // missing one.
        const std::string share = *c.share ? std::string(R"(, "critical_time_percentage": )") + c.share : "";
        // Start and end move together with the time left, so the span is 400 seconds in each case.
        // With 100 left, the start is 300 seconds ago and the end 100 seconds ahead.
        const std::string json = R"({"id": 20, "name": "Timed", "sc_cost": 10, "start_time": )" +
                                 std::to_string(kNow + c.left - 400) + R"(, "end_time": )" +
                                 std::to_string(kNow + c.left) + share + "}";
        ShopItemView* view = ShopItemView::Instantiate<ShopItemView>(Item(json), {"shop", "", 0});
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->TimePanel->activeSelf());
        // The critical colour is recognised by its green channel being exactly 0; the normal one
        // has some green in it.
        EXPECT_EQ(view->TimeRemainingText->color().g == 0.0f, c.critical);
        engine::Destroy(&view->gameObject());
    }
    // Ended at the first refresh; the refresh waits a second of real time.
    ShopItemView* view = ShopItemView::Instantiate<ShopItemView>(
        Item(R"({"id": 21, "name": "Ending", "sc_cost": 10, "start_time": 1799999000, "end_time": 1800000002})"),
        {"shop", "", 0});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->RemainingTime(), 2);
    // The clock jumps 3 seconds past the end, but the tile keeps the value of its last refresh.
    // The 30 frames pass in less than a second of real time, so the old 2 must still stand.
    clock.updateTime(kNow + 5);
    StepFrames(30);
    EXPECT_EQ(view->RemainingTime(), 2) << "not yet a second";
    AdvanceSeconds(1.0);
    EXPECT_LE(view->RemainingTime(), 0);
    EXPECT_EQ(view->TimeRemainingText->text(), "Ended");
    EXPECT_FALSE(view->TimePanel->activeSelf());
    // Without an end time the panel stays hidden.
    ShopItemView* open = ShopItemView::Instantiate<ShopItemView>(Item(R"({"id": 22, "name": "Open", "sc_cost": 1})"),
                                                                 {"shop", "", 0});
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->TimePanel->activeSelf());
}

// The frame follows the width of the name between two limits. One letter tests the lower limit and
// a very long name the upper one.
TEST_F(ShopTabsTest, TileNameFrame_AtLeastTheMinimum_NeverWiderThanTheTemplate) {
    ShopItemView* shortName =
        ShopItemView::Instantiate<ShopItemView>(Item(R"({"id": 30, "name": "X", "sc_cost": 1})"), {"shop", "", 0});
    ShopItemView* longName = ShopItemView::Instantiate<ShopItemView>(
        Item(R"({"id": 31, "name": "An Extraordinarily Long Bundle Name Of Many Words", "sc_cost": 1})"),
        {"shop", "", 0});
    ASSERT_TRUE(shortName && longName);
    const float templateWidth = 280;
    // The factor 100 turns the label's width in units into the pixels of the frame. The result is
    // capped at 280 first and raised to the minimum last.
    EXPECT_EQ(shortName->ItemNameFrame->dimensions().x,
              std::max(ShopItemView::kMinNameFrameWidth,
                       std::min(templateWidth, shortName->ItemNameText->preferredWidth() * 100)));
    EXPECT_GE(shortName->ItemNameFrame->dimensions().x, ShopItemView::kMinNameFrameWidth);
    EXPECT_EQ(longName->ItemNameFrame->dimensions().x, templateWidth);
    EXPECT_EQ(shortName->ItemNameFrame->dimensions().y, 50) << "the height is kept";
}

// A tile that cannot be built is reported in the log under its item id and given back as null.
// With no item at all the report uses the id 0.
TEST_F(ShopTabsTest, Instantiate_WithoutATemplateOrItem_ReportsAndGivesNone) {
    EXPECT_EQ(ShopItemView::Instantiate<NoTemplate>(Item(R"({"id": 40})"), {"shop", "", 0}), nullptr);
    EXPECT_TRUE(log.Contains("Exception when instantiating store item 40. Message:"));
    EXPECT_EQ(ShopItemView::Instantiate<ShopItemView>(nullptr, {"shop", "", 0}), nullptr);
    EXPECT_TRUE(log.Contains("Exception when instantiating store item 0. Message:"));
    // One step runs before the search so that objects marked for destruction are really gone. The
    // search includes inactive objects, so a half-built tile that was merely hidden would be
    // found.
    Step();
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<ShopItemView>(true).size(), 0u) << "the object is destroyed";
    // With offer variants asked for and no variant template, the plain tile is used.
    Configure(R"({"use_offer_ui_variant": true})");
    EXPECT_NE(ShopItemView::Instantiate<ShopItemView>(Item(R"({"id": 41, "sc_cost": 1})"), {"shop", "", 0}), nullptr);
}

// First fills the list and walks through the sub-tabs, then scrolls the Packs tab in its direct
// and animated forms. The second half depends on the tiles built in the first.
TEST_F(ShopTabsTest, List_FiltersByTabKey_LeavesExpiredOut_AndScrollsClampedAndCancellable) {
    ScrollingShopTab& tab = ListBody();
    // Item 50 has two tab keys and so appears in two tabs. Item 54 has a key that none of the tabs
    // below shows, yet its tile is built and can be found by id. Item 55 ended a second before the
    // clock's time and gets no tile.
    const std::vector<std::shared_ptr<ServiceStoreItemData>> items = {
        Item(R"({"id": 50, "priority": 1, "sc_cost": 1, "tabs": {"featured": 1, "cards": 1}, "banner": 1})"),
        Item(R"({"id": 51, "priority": 2, "sc_cost": 1, "tabs": {"cards": 1}})"),
        Item(R"({"id": 52, "priority": 3, "sc_cost": 1, "tabs": {"gems": 1}})"),
        Item(R"({"id": 53, "priority": 4, "sc_cost": 1, "tabs": {"mastery": 1}})"),
        Item(R"({"id": 54, "priority": 5, "sc_cost": 1, "tabs": {"attic": 1}})"),
        Item(R"({"id": 55, "priority": 6, "sc_cost": 1, "tabs": {"cards": 1}, "end_time": 1799999999})"),
        Item(R"({"id": 56, "priority": 7, "sc_cost": 1, "tabs": {"cards": 1}})"),
    };
    tab.Init(&items, {"shop", "", 0}, {});
    EXPECT_TRUE(tab.HasFeaturedItems);
    EXPECT_EQ(tab.GetShopItemByID(55), nullptr) << "expired";
    ASSERT_NE(tab.GetShopItemByID(54), nullptr);
    EXPECT_EQ(tab.GetShopItemByID(54)->gameObject().name(), "ShopItem 54");
    struct Case {
        ShopTab tab;
        std::vector<int> shown;
    } cases[] = {{ShopTab::Featured, {50}},   {ShopTab::Packs, {50, 51, 56}}, {ShopTab::Currency, {52}},
                 {ShopTab::Mastery, {53}},    {ShopTab::BlackMarket, {}},     {ShopTab::Adventure, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tab));
        tab.ChangeSubTab(c.tab, false);
        std::vector<int> shown;
        // Views holds the tiles of the whole list, and changing the sub-tab only switches them on
        // or off. The ids are therefore collected from the active ones, in list order.
        for (ShopItemView* view : tab.Views())
            if (view->gameObject().activeSelf()) shown.push_back(view->Model->ItemID);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(tab.noItemsMessage->activeSelf());
    }

    // Scrolling along every built tile: the first gives 0, the last stops at content - visible.
    tab.ChangeSubTab(ShopTab::Packs, false);
    // The area is made narrow so that the three Packs tiles do not fit. The assertion on content
    // and visible length guards this, since without an overflow no scroll could be seen.
    tab.UpdateDimensions(800, 1, 0, 8, 1);
    tab.RefreshScrollers(true);
    const float visible = tab.scrollArea->visibleLength();
    const float content = tab.scrollArea->contentLength();
    ASSERT_GT(content, visible);
    engine::Transform& row = tab.itemsContainer->transform();
    const float start = row.position().x;
    tab.ScrollToItem(50, false);
    EXPECT_FLOAT_EQ(row.position().x, start);
    tab.ScrollToItem(56, false);
    // The last tile cannot be brought to the left edge, because that would leave empty space after
    // it. The row moves by content minus visible length at most; with a content of 10 and 8
    // visible that would be 2 units.
    EXPECT_FLOAT_EQ(row.position().x, start - (content - visible));
    // The place of an item does not hang on where the row stands: twice in a row lands where once
    // does, without animation or with it, and from the far end back to the first tile.
    for (const bool animate : {false, true}) {
        SCOPED_TRACE(animate);
        tab.RefreshScrollers(true);
        tab.ScrollToItem(51, animate);
        // Long enough for an animated scroll to finish; the same wait does no harm after a direct
        // one, so both modes share the code.
        StepFrames(70);
        const float once = row.position().x;
        // Scrolling forward moves the row to the left, so its x falls below the start. This also
        // makes sure the repeated scroll is compared with a position that really changed.
        EXPECT_LT(once, start);
        tab.ScrollToItem(51, animate);
        StepFrames(70);
        EXPECT_FLOAT_EQ(row.position().x, once);
        tab.ScrollToItem(50, animate);
        StepFrames(70);
        EXPECT_NEAR(row.position().x, start, 1e-4f);
    }
    // An animated scroll cancelled by a new one stops where it stood; the new one ends on its target.
    tab.RefreshScrollers(true);
    // Puts the row back at the start exactly, since the animated return above is only checked to
    // within a small tolerance.
    row.SetPosition({start, row.position().y, row.position().z});
    tab.ScrollToItem(56, true);
    // Stops part of the way: the two checks below require the row to have left the start and not
    // yet reached the far end.
    StepFrames(20);
    const float midway = row.position().x;
    EXPECT_LT(midway, start);
    EXPECT_GT(midway, start - (content - visible));
    tab.ScrollToItem(50, true);
    // If the first animation were still running, it would pull the row towards the far end during
    // these frames, and the check at the start position would fail.
    StepFrames(70);
    EXPECT_NEAR(row.position().x, start, 1e-4f) << "back to the first tile from midway";
    EXPECT_EQ(tab.GetShopItemByID(99), nullptr);
    tab.ScrollToItem(99, false);
    EXPECT_NEAR(row.position().x, start, 1e-4f) << "an unknown item changes nothing";
}

// Drives the panel without a host popup, as the null passed to Init shows. The panel is built by
// hand with just the labels and frames it writes to.
TEST_F(ShopTabsTest, BundlePanel_LimitBanner_NoTimerWithoutAnEnd_EndedOnceTheEndPasses) {
    engine::GameObject& root = engine::GameObject::Create("Panel");
    auto& panel = root.AddComponent<SaleBundleListView>();
    // Creates a named child with a label and returns its address; the component belongs to the
    // child object, so nothing has to be freed here.
    const auto label = [&root](const char* name) { return &engine::GameObject::Create(name, &root).AddComponent<engine::Label>(); };
    panel.ItemNameText = label("Name");
    panel.TimerText = label("Timer");
    panel.LimitedText = label("Limit");
    panel.TimerFrame = engine::GameObject::Create("TimerFrame", &root).handle();
    panel.LimitedBanner = engine::GameObject::Create("LimitedBanner", &root).handle();
    struct Case {
        const char* json;
        bool banner;
        const char* limit;
    } cases[] = {
        {R"({"id": 60, "name": "Plain", "hc_cost": 5})", false, "Limit 0 Per Player"},
        {R"({"id": 61, "name": "Three", "hc_cost": 5, "num_available": 3})", true, "Limit 3 Per Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        panel.Init(nullptr, Item(c.json), {}, false);
        panel.RefreshCountdownDisplay();
        EXPECT_EQ(panel.LimitedBanner->activeSelf(), c.banner);
        EXPECT_EQ(panel.LimitedText->text(), c.limit);
        EXPECT_FALSE(panel.TimerFrame->activeSelf()) << "no end time: no timer";
        EXPECT_EQ(panel.TimerText->text(), "");
    }
    panel.Init(nullptr, Item(R"({"id": 62, "name": "Ending", "hc_cost": 5, "end_time": 1800000030})"), {}, false);
    panel.RefreshCountdownDisplay();
    EXPECT_TRUE(panel.TimerFrame->activeSelf());
    EXPECT_NE(panel.TimerText->text(), "Ended");
    clock.updateTime(kNow + 31);
    // Slightly more than the one second between refreshes. RefreshCountdownDisplay is not called
    // again, so the text can only change through the panel's own update.
    AdvanceSeconds(1.1);
    EXPECT_EQ(panel.TimerText->text(), "Ended") << "the panel's own once-a-second refresh";
}

// Follows an offer to its end with a real popup and store around it. Two counters record the
// effects: how often the store announces its items and how often the popup is hidden.
TEST_F(ShopTabsTest, BundlePanel_AtItsEnd_ChecksTheCatalogueOnceAndClosesItsPopupWithinTheSecond) {
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    auto& popups = registry.AddComponent<PopupManager>();
    auto& store = registry.AddComponent<StoreManager>();
    Managers::SetPopup(&popups, popups.Watch());
    Managers::SetStore(&store, store.Watch());
    popups.Startup();
    // The template must be there before Message is called, as the popup is created from it.
    MessagePopup::RegisterTemplate();
    int checks = 0, hides = 0;
    store.OnItemsUpdated.AddListener(registry, [&checks] { ++checks; });
    MessagePopup* host = popups.Message("Offer", {}, [&hides](Popup&) { ++hides; }, 0.0f);
    ASSERT_NE(host, nullptr);
    // The popup takes some frames to open. Waiting for Visible makes sure that a later hide comes
    // from the end of the offer and not from an unfinished opening.
    ASSERT_TRUE(StepUntil([host] { return host->State == Popup::TState::Visible; }));

    engine::GameObject& root = engine::GameObject::Create("Panel");
    auto& panel = root.AddComponent<SaleBundleListView>();
    panel.TimerText = &engine::GameObject::Create("Timer", &root).AddComponent<engine::Label>();
    panel.TimerFrame = engine::GameObject::Create("TimerFrame", &root).handle();
    panel.Init(host, Item(R"({"id": 63, "name": "Closing", "hc_cost": 5, "end_time": 1800000030})"), {}, false);
    panel.RefreshCountdownDisplay();
    // The first refresh runs with 30 seconds left, and neither the catalogue check nor the close
    // may happen yet.
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(host->State, Popup::TState::Visible) << "not before the end";

    // Set to the end time itself and not past it: with exactly 0 seconds left the offer already
    // counts as ended.
    clock.updateTime(kNow + 30);
    AdvanceSeconds(1.1);
    EXPECT_EQ(panel.TimerText->text(), "Ended");
    EXPECT_EQ(checks, 1) << "the catalogue is checked at the end";
    ASSERT_TRUE(StepUntil([&hides] { return hides == 1; }, 60)) << "its popup closes within the second";
    // The fixture's TearDown withdraws only the managers it registered itself, so the two added by
    // this test are withdrawn here.
    Managers::SetStore(nullptr, {});
    Managers::SetPopup(nullptr, {});
}

}  // namespace
