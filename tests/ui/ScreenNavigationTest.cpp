/*
 * Drives the screen manager through whole scene loads, frame by frame, and checks what it
 * broadcasts, records, refuses and cancels on the way. The tests call Start, reach a first screen
 * with GoTo where they need one, then ask for a screen with NavigateTo, which returns before the
 * load has ended, and step frames to see the rest. The events and loaded lists collect what was
 * announced; GoTo has to leave them empty, since several tests compare whole lists after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NavigationFixture.h"
#include "engine/CameraAnchor.h"
#include "engine/CrashReports.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "store/ShopPopup.h"

namespace {

using navtest::NavigationTest;
using Strings = std::vector<std::string>;

TEST_F(NavigationTest, LoadScreen_BroadcastsItsEventsInOrderWithAndWithoutTransitions) {
    const struct {
        const char* name;
        bool instant;
        Strings events;
    } cases[] = {
        {"with transitions",
         false,
         {"SCREEN_TRANSITION_OUT", "SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED", "SCREEN_TRANSITION_IN",
          "SCREEN_LOADED"}},
        {"instant", true, {"SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED", "SCREEN_LOADED"}},
    };
    Start();
    GoTo(TScreen::Home);
    screens->OnAboutToLoadScene.AddListener(
        owner, [this](const std::string& scene) { events.push_back("about to load " + scene); });
    // The rounds build on each other: Home to Map with transitions, then Map to Home at once, so
    // the target is never the screen already current.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TScreen target = c.instant ? TScreen::Home : TScreen::Map;
        const TScreen from = screens->CurrentScreen();
        engine::CrashReports::Reset();
        log.Clear();
        ASSERT_TRUE(screens->NavigateTo(target, nullptr, c.instant, c.instant));
        EXPECT_TRUE(screens->IsLoading());
        EXPECT_FALSE(engine::Input::uiInputEnabled());
        EXPECT_TRUE(log.Contains("current level: " + engine::SceneManager::activeSceneName() +
                                 ", loading level: " + ToString(target)));
        // The overlay covers the screen while the old scene leaves, unless instant.
        StepFrames(20);
        EXPECT_EQ(screens->TransitionOverlay()->Overlay->gameObject().activeSelf(), !c.instant);
        ASSERT_TRUE(StepUntilLoaded());
        Strings expected = c.events;
        const auto away = std::find(expected.begin(), expected.end(), "SCREEN_NAVIGATING_AWAY");
        // The listener's entry falls between the old scene's leaving and the new scene's start.
        // For Map the list becomes OUT, NAVIGATING_AWAY, about to load MapScreen, INITIALIZED, IN,
        // LOADED. Both case lists must hold SCREEN_NAVIGATING_AWAY, since stepping past the end
        // with away + 1 would be undefined.
        expected.insert(away + 1, "about to load " + *TScreenNames::Get(target));
        EXPECT_EQ(events, expected);
        EXPECT_EQ(loaded, Strings{*TScreenNames::Get(target)});
        EXPECT_EQ(screens->PreviousScreen(), from);
        EXPECT_EQ(screens->CurrentScreen(), target);
        // A finished load leaves no next screen behind, while the crash key next_screen below
        // keeps the target.
        EXPECT_EQ(screens->NextScreen(), TScreen::None);
        EXPECT_TRUE(engine::Input::uiInputEnabled());
        EXPECT_FALSE(screens->TransitionOverlay()->Overlay->gameObject().activeSelf());
        const std::string left = *TScreenNames::Get(from);
        EXPECT_EQ(engine::CrashReports::CustomKey("last_screen"), left);
        EXPECT_EQ(engine::CrashReports::CustomKey("next_screen"), *TScreenNames::Get(target));
        EXPECT_EQ(engine::CrashReports::CustomKey("current_screen"), *TScreenNames::Get(target));
        const std::string scene = *TScreenNames::Get(target);
        EXPECT_EQ(segments.marks, (Strings{"dormant " + left, "loading " + scene, "active " + scene}));
        EXPECT_TRUE(log.Contains("Loading screen " + scene + " took "));
        events.clear();
        loaded.clear();
        segments.marks.clear();
    }
    // One refresh for the GoTo to Home and one for each of the two rounds; the count is not
    // cleared in between.
    EXPECT_EQ(refresh.refreshes, 3);
}

TEST_F(NavigationTest, NavigateTo_RefusesTheCurrentScreenALoadUnderWayAndAnUnreadyRegistry) {
    Start(false);
    // Before readiness: refused, kept, and carried out 1000 ms after the registry is ready.
    EXPECT_FALSE(screens->NavigateTo(TScreen::Map));
    EXPECT_TRUE(log.Contains("waiting for screen load..."));
    EXPECT_EQ(screens->NextScreen(), TScreen::Map);
    ASSERT_TRUE(StepUntil([] { return VyxCore::AbstractManagers::IsReady(); }));
    const double readyAt = engine().time();
    ASSERT_TRUE(StepUntil([this] { return screens->IsLoading(); }, 120));
    // Readiness and the start of the load are both seen only at frame steps, hence a tolerance of
    // two frames at 60 a second.
    EXPECT_NEAR(engine().time() - readyAt, 1.0, 2.0 / 60);
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(screens->CurrentScreen(), TScreen::Map);
    EXPECT_EQ(loaded, Strings{"MapScreen"});

    // The current screen: refused without force, loaded again with it.
    loaded.clear();
    EXPECT_FALSE(screens->NavigateTo(TScreen::Map));
    StepFrames(5);
    EXPECT_TRUE(loaded.empty());
    EXPECT_TRUE(screens->NavigateTo(TScreen::Map, nullptr, true, true));
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(loaded, Strings{"MapScreen"});

    // A load under way: refused; the screen being loaded is the one made current.
    loaded.clear();
    ASSERT_TRUE(screens->NavigateTo(TScreen::Home));
    log.Clear();
    EXPECT_FALSE(screens->NavigateTo(TScreen::PvP));
    EXPECT_TRUE(log.Contains("waiting for screen load..."));
    // The late request overwrites NextScreen while Home is still loading, so the finished load
    // must take its current screen from what it loaded and not from NextScreen.
    EXPECT_EQ(screens->NextScreen(), TScreen::PvP);
    ASSERT_TRUE(StepUntilLoaded());
    EXPECT_EQ(screens->CurrentScreen(), TScreen::Home);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "HomeScreen");
    // Two seconds of frames, twice the wait after readiness, show that the PvP request is dropped
    // and not carried out later.
    StepFrames(120);
    EXPECT_EQ(loaded, Strings{"HomeScreen"});
    EXPECT_EQ(screens->GetNavigationOrigin(), "home_screen");
}

TEST_F(NavigationTest, NavigateTo_WithoutParametersEmptiesTheMapHandedOverBefore) {
    Start();
    auto params = std::make_shared<ScreenManager::ScreenParameters>();
    (*params)["SHOW_CHALLENGES"] = "";
    ASSERT_TRUE(screens->NavigateTo(TScreen::Home, params, false, true));
    EXPECT_EQ(screens->ScreenParams(), params);
    ASSERT_TRUE(StepUntilLoaded());
    // No map is passed, so the manager keeps the one it has and empties it in place. The caller
    // holds the same shared map and sees SHOW_CHALLENGES vanish from it.
    ASSERT_TRUE(screens->NavigateTo(TScreen::Map));
    EXPECT_EQ(screens->ScreenParams(), params);
    EXPECT_TRUE(params->empty());
}

TEST_F(NavigationTest, NavigateTo_PlaysTheMusicOfTheScreen) {
    const struct {
        TScreen screen;
        const char* track;  // none: stopped
    } cases[] = {
        {TScreen::Combat, "stg_qorvane_quobbly_battle_theme"},
        {TScreen::Map, "stg_qorvane_quobbly_battle_theme"},  // unchanged
        {TScreen::Home, "stg_qorvane_quobbly_main_theme"},
        {TScreen::Quit, nullptr},
        {TScreen::Intro, "stg_qorvane_quobbly_main_theme"},
        {TScreen::Combat, "stg_qorvane_quobbly_battle_theme"},
        {TScreen::Transition, "stg_qorvane_quobbly_main_theme"},
    };
    Start();
    // Order matters: a row starts from the music the row before left behind. Map must keep the
    // battle theme of Combat, and Intro must start the main theme again after Quit stopped it.
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.screen));
        GoTo(c.screen);
        StepFrames(200);  // past the cross-fade
        const engine::AudioSource* music = audio->ActiveMusicSource();
        ASSERT_NE(music, nullptr);
        if (c.track) {
            EXPECT_TRUE(music->isPlaying());
            ASSERT_NE(music->clip(), nullptr);
            EXPECT_EQ(music->clip()->name, c.track);
        } else {
            EXPECT_FALSE(music->isPlaying());
        }
    }
}

TEST_F(NavigationTest, Shutdown_CancelsALoadWithItsWarningAndRunsNoMoreOfIt) {
    Start();
    GoTo(TScreen::Home);
    ASSERT_TRUE(screens->NavigateTo(TScreen::Map));
    // Ten frames end before SCREEN_NAVIGATING_AWAY; with many more the old scene would already be
    // leaving and the single event below would not hold.
    StepFrames(10);  // covering the screen
    EXPECT_EQ(events, Strings{"SCREEN_TRANSITION_OUT"});
    screens->Shutdown();
    StepFrames(120);
    EXPECT_TRUE(log.Contains("Loading of screen Map canceled."));
    EXPECT_EQ(events, Strings{"SCREEN_TRANSITION_OUT"});
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(screens->IsLoading());
    // NavigateTo had switched UI input off; a cancelled load has to give it back, or the UI would
    // stay dead.
    EXPECT_TRUE(engine::Input::uiInputEnabled());
    EXPECT_EQ(screens->CurrentScreen(), TScreen::None);
    EXPECT_EQ(screens->PreviousScreen(), TScreen::None);
    EXPECT_EQ(screens->NextScreen(), TScreen::None);
    EXPECT_EQ(screens->Status(), TManagerStatus::Shutdown);
}

TEST_F(NavigationTest, TransitionOverlay_SurvivesLoadsWhileTheNavigatorIsEnabled) {
    Start();
    // The handle turns false once its object is destroyed, so it can still be asked after the
    // overlay is gone, where a plain pointer would dangle.
    engine::Handle<ScreenTransition> overlay(screens->TransitionOverlay());
    GoTo(TScreen::Map);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->gameObject().scene(), &engine::SceneManager::PersistentScene());
    screens->SetEnabled(false);
    Step();
    EXPECT_FALSE(overlay);
}

TEST_F(NavigationTest, LoadScreen_OfAScreenWithoutASceneLogsAndLoadsNothing) {
    Start();
    GoTo(TScreen::Home);
    // True means here that the request was accepted, not that a load began: Start has no scene
    // name, and only the log tells.
    EXPECT_TRUE(screens->NavigateTo(TScreen::Start));
    EXPECT_TRUE(log.Contains("No name defined for Start"));
    StepFrames(60);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(loaded.empty());
    EXPECT_FALSE(screens->IsLoading());
    EXPECT_EQ(screens->CurrentScreen(), TScreen::Home);
    // The failed load must leave nothing locked: the next request is taken at once.
    EXPECT_TRUE(screens->NavigateTo(TScreen::Map, true));
}

// The key goes to the first taker. A load under way or an active tutorial swallows it, a visible
// tutorial step turns it into a tap, an open popup closes, and just the plain case broadcasts
// BACK_BUTTON_PRESSED. In the third row both tutorial flags and the popup are set, yet no tap
// arrives and the popup stays, so the active tutorial comes first.
TEST_F(NavigationTest, BackKey_GoesToTheTutorialThePopupOrTheScreen) {
    const struct {
        const char* name;
        bool loading, tutorialActive, tutorialVisible, popupOpen, touch;
        int backBroadcasts;
        Strings tutorialEvents;
        bool popupStays;
    } cases[] = {
        {"plain", false, false, false, false, true, 1, {}, false},
        {"load under way", true, false, false, false, true, 0, {}, false},
        {"tutorial active", false, true, true, true, true, 0, {}, true},
        {"tutorial step visible", false, false, true, true, true, 0, {"tap"}, true},
        {"popup open", false, false, false, true, true, 0, {}, false},
        {"touch off", false, false, false, false, false, 0, {}, false},
    };
    Start();
    GoTo(TScreen::Home);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        tutorial.active = c.tutorialActive;
        tutorial.visible = c.tutorialVisible;
        tutorial.events.clear();
        screens->TouchEnabled(c.touch);
        Popup* popup = c.popupOpen ? popups->Message("Hello") : nullptr;
        if (popup) {
            ASSERT_TRUE(StepUntil([&] { return popup->State == Popup::TState::Visible; }));
        }
        if (c.loading) {
            ASSERT_TRUE(screens->NavigateTo(TScreen::Home, nullptr, true, true));
        }
        events.clear();
        engine::Ui::PressBack();
        Step();
        Step();
        // Counted, not compared as a whole list, because the load case puts its own broadcasts
        // into events during the same frames.
        EXPECT_EQ(std::count(events.begin(), events.end(), "BACK_BUTTON_PRESSED"), c.backBroadcasts);
        EXPECT_EQ(tutorial.events, c.tutorialEvents);
        if (popup) {
            StepFrames(60);
            EXPECT_EQ(popups->popupIsOpen(), c.popupStays);
            popups->HideAllPopups(true);
            StepFrames(60);
        }
        ASSERT_TRUE(StepUntilLoaded());
        screens->TouchEnabled(true);
    }
}

}  // namespace
