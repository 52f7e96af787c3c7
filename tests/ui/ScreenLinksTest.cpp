/*
 * Checks how links turn into screen changes, broadcasts or an open shop, and how the screen
 * manager measures the display and shifts edge anchors. The tests share a fixture that collects
 * events, log lines and shown store items, and these pile up until a test clears them. Start()
 * comes before navigation, while the camera size and the scene-building hook are set ahead of it.
 * Table cases run in one session, so each begins on the screen the last one left.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "engine/CameraAnchor.h"
#include "engine/Screen.h"
#include "ui/ShopPopup.h"

namespace {

using navtest::NavigationTest;
using Strings = std::vector<std::string>;
using Params = std::map<std::string, std::string>;

// Links to a view inside Home work in two ways. On Home the name is broadcast at once; from
// elsewhere Home is loaded and the same name travels as a parameter. SHOW_CHALLENGES, for example,
// is an event on Home and a parameter key from Map. A link to a screen that is already open does
// nothing, and so do LINK_NONE and an unknown number.
TEST_F(NavigationTest, GoToLink_OnAndOffEachScreenItNames) {
    const struct {
        const char* name;
        int link;
        TScreen on;
        Strings events;  // broadcast on the screen, no load
        TScreen goesTo;  // None: stays
        // The key alone carries the request; its value is an empty string in these cases.
        Params params;   // of the navigation
    } cases[] = {
        {"arena on PvP", ScreenManager::LINK_ARENA, TScreen::PvP, {}, TScreen::None, {}},
        {"arena elsewhere", ScreenManager::LINK_ARENA, TScreen::Home, {}, TScreen::PvP, {}},
        {"challenge on Home",
         ScreenManager::LINK_CHALLENGE,
         TScreen::Home,
         {"SHOW_CHALLENGES 0"},
         TScreen::None,
         {}},
        {"challenge elsewhere",
         ScreenManager::LINK_CHALLENGE,
         TScreen::Map,
         {},
         TScreen::Home,
         {{"SHOW_CHALLENGES", ""}}},
        {"adventure on Map", ScreenManager::LINK_ADVENTURE, TScreen::Map, {}, TScreen::None, {}},
        {"adventure elsewhere", ScreenManager::LINK_ADVENTURE, TScreen::Home, {}, TScreen::Map, {}},
        {"deck on EditDeck", ScreenManager::LINK_DECK, TScreen::EditDeck, {}, TScreen::None, {}},
        {"deck elsewhere", ScreenManager::LINK_DECK, TScreen::Home, {}, TScreen::EditDeck, {}},
        {"research on Research", ScreenManager::LINK_RESEARCH, TScreen::Research, {}, TScreen::None, {}},
        {"research elsewhere", ScreenManager::LINK_RESEARCH, TScreen::Map, {}, TScreen::Research, {}},
        {"quests on Home",
         ScreenManager::LINK_QUESTS,
         TScreen::Home,
         {"DISPLAY_ACHIEVEMENTS_POPUP -1"},
         TScreen::None,
         {}},
        {"quests elsewhere",
         ScreenManager::LINK_QUESTS,
         TScreen::PvP,
         {},
         TScreen::Home,
         {{"DISPLAY_ACHIEVEMENTS_POPUP", ""}}},
        {"rumble on GuildWar", ScreenManager::LINK_RUMBLE, TScreen::GuildWar, {}, TScreen::None, {}},
        {"rumble on Home", ScreenManager::LINK_RUMBLE, TScreen::Home, {"GO_TO_GUILD_WAR"}, TScreen::None, {}},
        {"rumble elsewhere",
         ScreenManager::LINK_RUMBLE,
         TScreen::Map,
         {},
         TScreen::Home,
         {{"GO_TO_GUILD_WAR", ""}}},
        {"items on Home",
         ScreenManager::LINK_ITEMS,
         TScreen::Home,
         {"SHOW_INVENTORY_POPUP"},
         TScreen::None,
         {}},
        {"items elsewhere",
         ScreenManager::LINK_ITEMS,
         TScreen::Research,
         {},
         TScreen::Home,
         {{"SHOW_INVENTORY_POPUP", ""}}},
        {"none", ScreenManager::LINK_NONE, TScreen::Map, {}, TScreen::None, {}},
        {"unknown", 42, TScreen::Home, {}, TScreen::None, {}},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Skipped when the last case already ended on the wanted screen.
        if (screens->CurrentScreen() != c.on) GoTo(c.on);
        screens->GoToLink({"mail", "", -1}, c.link, -1, -1);
        if (c.goesTo == TScreen::None) {
            EXPECT_EQ(events, c.events);
            EXPECT_FALSE(screens->IsLoading());
            // Events add up over the cases, so leftovers would spoil the next comparison.
            events.clear();
            continue;
        }
        // Not instant: the clouds come first.
        EXPECT_EQ(events, Strings{"SCREEN_TRANSITION_OUT"});
        EXPECT_TRUE(screens->IsLoading());
        // Compared while the load is still running, before any frame is stepped.
        EXPECT_EQ(*screens->ScreenParams(), c.params);
        // The load has to finish here, or the next case would start in the middle of it.
        ASSERT_TRUE(StepUntilLoaded());
        EXPECT_EQ(screens->CurrentScreen(), c.goesTo);
        events.clear();
    }
}

TEST_F(NavigationTest, GoToLink_ShopAndShopItem) {
    Start();
    GoTo(TScreen::Home);
    // The two numbers are the shop tab and the item, with -1 for none. Given item 77, the store
    // shows that item directly, the tab goes unused and the shop popup stays closed.
    screens->GoToLink({"banner", "", -1}, ScreenManager::LINK_SHOP_ITEM, 2, 77);
    EXPECT_EQ(store.shown, (std::vector<std::pair<int, std::string>>{{77, "banner"}}));
    EXPECT_FALSE(popups->IsShopOpen());

    // Without an item: a warning, then as the shop link, on its tab.
    screens->GoToLink({"banner", "", -1}, ScreenManager::LINK_SHOP_ITEM, 2, -1);
    EXPECT_TRUE(log.Contains("\"subtype\" value was not assigned, redirecting to the Shop"));
    ASSERT_TRUE(popups->IsShopOpen());
    ShopPopup* shop = engine::GameObject::FindObjectOfType<ShopPopup>(true);
    ASSERT_NE(shop, nullptr);
    // Tab number 2 from the link arrives as Currency, so the redirect keeps the tab although the
    // item is missing.
    EXPECT_EQ(shop->Tab, ShopTab::Currency);
    EXPECT_EQ(shop->Navigation.NavElement(), "banner");
    EXPECT_FALSE(shop->FullScreen);
    EXPECT_TRUE(shop->AnimateScroll);
    EXPECT_EQ(shop->ScrollTo, nullptr);
}

// Home, PvP and Research open the shop over the current screen, with no load. Map has to go to
// Home first and sends the request along as a parameter.
TEST_F(NavigationTest, LinkToShop_InPlaceOrThroughHome) {
    Start();
    for (TScreen on : {TScreen::Home, TScreen::PvP, TScreen::Research}) {
        SCOPED_TRACE(ToString(on));
        GoTo(on);
        // With -1 as the tab, the shop opens on Featured.
        screens->GoToLink({"hud", "", -1}, ScreenManager::LINK_SHOP, -1, -1);
        EXPECT_FALSE(screens->IsLoading());
        ShopPopup* shop = engine::GameObject::FindObjectOfType<ShopPopup>(true);
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->Tab, ShopTab::Featured);
        // The popup is fully shown before it is hidden, so hiding does not cut into its opening.
        ASSERT_TRUE(StepUntil([&] { return shop->State == Popup::TState::Visible; }));
        popups->HideAllPopups(true);
        // Gives the hidden popup time to settle before the next round changes screen and looks for
        // a shop again.
        StepFrames(60);
    }
    GoTo(TScreen::Map);
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)["SHOW_CHALLENGES"] = "";
    screens->LinkToShop({"hud", "", -1}, 3, params);
    EXPECT_TRUE(screens->IsLoading());
    // Compares the pointers, not the contents: LinkToShop adds its "shop" key to the caller's own
    // map and keeps the entries already there.
    EXPECT_EQ(screens->ScreenParams(), params);
    EXPECT_EQ(*params, (Params{{"SHOW_CHALLENGES", ""}, {"shop", ""}}));
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(screens->CurrentScreen(), TScreen::Home);
    // Arriving on Home with the "shop" key does not open the popup by itself here; the test covers
    // just the hand-over.
    EXPECT_FALSE(popups->IsShopOpen());
}

TEST_F(NavigationTest, GetNavigationOrigin_NamesEachScreenAndLogsTheOthers) {
    const std::pair<TScreen, const char*> cases[] = {
        {TScreen::Home, "home_screen"},
        {TScreen::EditDeck, "deck_screen"},
        {TScreen::Combat, "combat_screen"},
        {TScreen::PvP, "arena_screen"},
        {TScreen::Map, "adventure_screen"},
        {TScreen::EventMap, "event_map_screen"},
        {TScreen::Research, "research_screen"},
        {TScreen::GuildWar, "rumble_screen"},
        {TScreen::GuildSiege, "siege_screen"},
        {TScreen::HeroSquad, "swole_club_screen"},
        {TScreen::Intro, ""},
        {TScreen::FrippleBoss, ""},
    };
    Start();
    // Before the first navigation there is no screen to name, so the origin is empty.
    EXPECT_EQ(screens->GetNavigationOrigin(), "");
    for (const auto& [screen, origin] : cases) {
        SCOPED_TRACE(ToString(screen));
        GoTo(screen);
        // Cleared after the navigation, so the check below sees just what GetNavigationOrigin()
        // logs.
        log.Clear();
        EXPECT_EQ(screens->GetNavigationOrigin(), origin);
        // Works in both directions: an unnamed screen must log the message, and a named one must
        // not.
        EXPECT_EQ(log.Contains("Unspecified origin track."), std::string(origin).empty());
    }
}

// World width is 10 * width / height, so 1920 x 1080 gives 17.7778. The heights of 1000 make 100
// pixels to a world unit, which keeps the offsets easy to work out.
TEST_F(NavigationTest, Metrics_OverScreenSizes) {
    const struct {
        int width, height;
        float screenWidth;  // world units; the height is always 10 (orthographic size 5)
        // Half of the width beyond the 20.05 maximum, in pixels. At 2400 x 1000 that is (24 -
        // 20.05) / 2 * 100 = 197.5; at 2005 x 1000 the width just meets the maximum and the offset
        // is 0.
        float offset;
        // Ultra-wide starts at a ratio of exactly 2: 2000 x 1000 counts and 1999 x 1000 does not.
        // Square holds at 4:3 but no longer at 1.51.
        bool ultraWide, square;
    } cases[] = {
        {1920, 1080, 17.7778f, 0, false, false}, {1024, 768, 13.3333f, 0, false, true},
        {1510, 1000, 15.1f, 0, false, false},    {2000, 1000, 20, 0, true, false},
        {2005, 1000, 20.05f, 0, true, false},    {2400, 1000, 24, 197.5f, true, false},
        {3000, 1000, 30, 497.5f, true, false},   {1999, 1000, 19.99f, 0, false, false},
    };
    orthographicSize = 5;
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        // The resolution has changed since Start(), so the values are measured again for each
        // case.
        screens->MeasureScreen();
        EXPECT_NEAR(screens->ScreenHeight(), 10, 1e-4);
        EXPECT_NEAR(screens->ScreenWidth(), c.screenWidth, 1e-3);
        EXPECT_NEAR(screens->MaxScreenWidth(), 20.05f, 1e-4);
        EXPECT_NEAR(screens->CameraAnchorOffset(), c.offset, 1e-2);
        EXPECT_EQ(screens->IsUltraWide(), c.ultraWide);
        EXPECT_EQ(screens->IsSquare(), c.square);
    }
}

TEST_F(NavigationTest, LoadScreen_MovesEdgeAnchorsInwardsOnAWideScreen) {
    const struct {
        const char* name;
        engine::CameraAnchor::Anchor anchor;
        // At 2400 x 1000 the camera offset is 197.5, so left anchors go to 10 + 197.5 = 207.5 and
        // right ones to 10 - 197.5 = -187.5. Centred anchors keep their 10.
        float x;  // pixel offset after the load, from 10
    } cases[] = {
        {"LowerLeft", engine::CameraAnchor::Anchor::LowerLeft, 207.5f},
        {"MiddleLeft", engine::CameraAnchor::Anchor::MiddleLeft, 207.5f},
        {"UpperLeft", engine::CameraAnchor::Anchor::UpperLeft, 207.5f},
        {"LowerRight", engine::CameraAnchor::Anchor::LowerRight, -187.5f},
        {"MiddleRight", engine::CameraAnchor::Anchor::MiddleRight, -187.5f},
        {"UpperRight", engine::CameraAnchor::Anchor::UpperRight, -187.5f},
        {"UpperCenter", engine::CameraAnchor::Anchor::UpperCenter, 10},
        {"MiddleCenter", engine::CameraAnchor::Anchor::MiddleCenter, 10},
    };
    orthographicSize = 5;
    engine::Screen::SetResolution(2400, 1000);
    onBuild = [&](const std::string& scene) {
        // The hook is called with a scene name, and the anchors belong to the map scene alone.
        if (scene != "MapScreen") return;
        engine::GameObject& hud = engine::GameObject::Create("Hud");
        // The hud stays inactive, so the shift has to reach anchors on inactive objects too.
        hud.SetActive(false);
        for (const auto& c : cases) {
            auto& anchor = engine::GameObject::Create(c.name, &hud).AddComponent<engine::CameraAnchor>();
            anchor.anchor = c.anchor;
            anchor.AnchorOffsetPixels = {10, 0};
        }
    };
    Start();
    GoTo(TScreen::Map);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = Find(std::string("/Hud/") + c.name);
        ASSERT_NE(object, nullptr);
        // Also shows that the shift is applied once per load; twice would put the left anchors at
        // 405.
        EXPECT_FLOAT_EQ(object->GetComponent<engine::CameraAnchor>()->AnchorOffsetPixels.x, c.x);
    }
}

}  // namespace
