// Screen navigation in the running client against the fixture server: the boot's way to the home
// screen, the refresh after a long time, the quit scene, the popups a screen change releases and
// the main camera's touch switch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CrashReports.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "net/JSONObject.h"
#include "services/PerformanceManager.h"
#include "session/AppManager.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using Strings = std::vector<std::string>;

// Each test boots through BootHome, causes one or more screen changes and lets RunUntil step the
// client until the state it needs is reached, before it asserts. Listen is hooked up during the
// boot and appends the load events to the shared events list in order of arrival. Nothing empties
// that list by itself, so a test that looks at a later load clears it first. Managers are reached
// through the static Managers accessors, which is why the process must be started before a helper
// touches them.
class NavigationClient : public ClientFixture {
  protected:
    // Each callback copies the event pointer, which stays valid because it points to a string
    // literal. The subscriptions hang on listening_, so they end with the fixture object that owns
    // the list they write to.
    void Listen() {
        for (const char* event : {"SCREEN_TRANSITION_OUT", "SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED",
                                  "SCREEN_TRANSITION_IN", "SCREEN_LOADED"})
            Messenger::AddListener<>(event, listening_.Watch(), [this, event] { events.push_back(event); });
    }

    // Listen comes between the process start and the boot, so the very first load is recorded too.
    // A failed boot returns false without the second wait, which covers a load still running when
    // the first screen is reported.
    bool BootHome() {
        StartProcess();
        Listen();
        return BootToFirstScreen() && RunUntil([] { return !Managers::Screen()->IsLoading(); });
    }

    // A refused navigation returns false at once. Otherwise the result tells whether the load
    // ended within RunUntil's limit, so callers wrap it in ASSERT_TRUE.
    bool Load(TScreen screen, bool instant = true) {
        return Managers::Screen()->NavigateTo(screen, instant) &&
               RunUntil([] { return !Managers::Screen()->IsLoading(); });
    }

    Strings events;
    // Listeners of this test, gone with it.
    engine::Lifetime listening_;
};

TEST_F(NavigationClient, Boot_NavigatesHomeThroughTheWholeLoad) {
    // The custom keys are static state. Clearing them first makes the check further down that
    // "last_screen" has no value independent of earlier tests in the process.
    engine::CrashReports::Reset();
    ASSERT_TRUE(BootHome());
    EXPECT_EQ(FirstScreen(), "HomeScreen");
    // The whole list is compared, so a second load during the boot, or a repeated event, would
    // fail here as well as a wrong order.
    EXPECT_EQ(events, (Strings{"SCREEN_TRANSITION_OUT", "SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED",
                               "SCREEN_TRANSITION_IN", "SCREEN_LOADED"}));
    ScreenManager& screens = *Managers::Screen();
    EXPECT_EQ(screens.PreviousScreen(), TScreen::Start);
    EXPECT_EQ(screens.CurrentScreen(), TScreen::Home);
    EXPECT_EQ(engine::CrashReports::CustomKey("current_screen"), "HomeScreen");
    EXPECT_EQ(engine::CrashReports::CustomKey("next_screen"), "HomeScreen");
    // No key is set here although PreviousScreen() is Start.
    EXPECT_EQ(engine::CrashReports::CustomKey("last_screen"), std::nullopt);
    // The performance manager measures the screen's segment.
    const PerformanceManager::SegmentData* home = Managers::Performance()->FindSegment("HomeScreen");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->state, PerformanceManager::SegmentState::Active);
    EXPECT_EQ(home->loadTimeCount, 1);
    // The overlay stays across the load, hidden again; the new scene has its main camera.
    ASSERT_NE(screens.TransitionOverlay(), nullptr);
    // The persistent scene is not replaced by a screen load, so the overlay outlives it, while the
    // camera checked below belongs to the active scene.
    EXPECT_EQ(screens.TransitionOverlay()->gameObject().scene(), &engine::SceneManager::PersistentScene());
    EXPECT_FALSE(screens.TransitionOverlay()->Overlay->gameObject().activeSelf());
    ASSERT_NE(engine::Camera::main(), nullptr);
    EXPECT_EQ(engine::Camera::main()->gameObject().scene(), &engine::SceneManager::GetActiveScene());
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
    EXPECT_TRUE(engine::Input::uiInputEnabled());

    // A scene load more than an hour after "init" sends "update".
    const auto updates = [this] {
        const Strings sent = Messages();
        return std::count(sent.begin(), sent.end(), "update");
    };
    EXPECT_EQ(updates(), 0);
    ASSERT_TRUE(Load(TScreen::Map));
    EXPECT_EQ(updates(), 0);
    // Leaving a screen keeps its segment on record and only changes its state.
    EXPECT_EQ(Managers::Performance()->FindSegment("HomeScreen")->state, PerformanceManager::SegmentState::Dormant);
    // 3601 is one second past the hour of 3600. The Map load before it shows that a screen change
    // alone sends nothing.
    Engine().AdvanceRealtime(3601);
    ASSERT_TRUE(Load(TScreen::Home));
    ASSERT_TRUE(RunUntil([&] { return updates() == 1; }));
}

TEST_F(NavigationClient, QuitScene_EndsTheApplicationAfterItsOwnScreenLoad) {
    ASSERT_TRUE(BootHome());
    auto config =
        VyxCore::Data::JSONObject::FromText(R"({"config_data":{"delayed_quit_optimization":true}})", false);
    // The flag reaches the managers as a server reply would, and has to be in place before
    // DelayedQuit is called.
    VyxCore::AbstractManagers::DispatchAPIResponse(*config);
    events.clear();
    Managers::App()->DelayedQuit();
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(RunUntil([] { return engine::Application::quitRequested(); }, 600));
    // Unlike the boot's five events, this load raises neither of the two transition events.
    EXPECT_EQ(events, (Strings{"SCREEN_NAVIGATING_AWAY", "SCREEN_INITIALIZED", "SCREEN_LOADED"}));
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "QuitScreen");
    EXPECT_EQ(Managers::Screen()->CurrentScreen(), TScreen::Quit);
}

TEST_F(NavigationClient, Restart_CancelsALoadUnderWayWithItsWarning) {
    ASSERT_TRUE(BootHome());
    engine::LogCapture log;
    // Load would wait for the end and leave nothing to cancel, so the navigation is only started
    // here and given ten frames.
    ASSERT_TRUE(Managers::Screen()->NavigateTo(TScreen::Map));
    Engine().StepFrames(10);
    events.clear();
    Restart::RestartGame();
    ASSERT_TRUE(RunUntil([] { return !Restart::IsRestarting(); }));
    EXPECT_TRUE(log.Contains("Loading of screen Map canceled."));
    // Checked before the wait for the new boot, whose way home is a load of its own.
    EXPECT_EQ(std::count(events.begin(), events.end(), "SCREEN_NAVIGATING_AWAY"), 0);
    EXPECT_NE(engine::SceneManager::activeSceneName(), "MapScreen");
    // The new boot reaches its first screen with the screens' input on.
    ASSERT_TRUE(RunUntil([] {
        // The manager is asked for again on each pass and tested for null, because a restart
        // replaces the managers and an older pointer could dangle.
        const ScreenManager* screens = Managers::Screen();
        return screens && screens->CurrentScreen() == TScreen::Home && !screens->IsLoading();
    }));
    EXPECT_TRUE(engine::Input::uiInputEnabled());
}

TEST_F(NavigationClient, ShopItemLink_ReachesTheStoresListenersOnly) {
    ASSERT_TRUE(BootHome());
    ScreenManager& screens = *Managers::Screen();
    // The home screen listens: its purchase prompt presents the item by its kind; the starter
    // bundle has no price, so it is bought at once.
    server_->ClearRequests();
    screens.GoToLink({"mail", "", -1}, ScreenManager::LINK_SHOP_ITEM, -1, 302);
    ASSERT_TRUE(RunUntil([this] { return !server_->RequestsFor("buyStoreItem").empty(); }));
    EXPECT_EQ(server_->RequestsFor("buyStoreItem").front().FormValue("item_id"), "302");
    EXPECT_FALSE(Managers::Popup()->IsShopOpen());
    std::vector<std::pair<int, std::string>> shown;
    // Declared after shown and so destroyed before it, which ends the subscription while the
    // vector it writes to still exists.
    engine::Lifetime listener;
    Managers::Store()->OnDisplayStoreItem.AddListener(listener,
                                                      [&shown](int id, const StoreNavigationData& from) {
                                                          shown.emplace_back(id, from.NavElement());
                                                      });
    screens.GoToLink({"mail", "", -1}, ScreenManager::LINK_SHOP_ITEM, -1, 302);
    // No frame is stepped after the link, so the listener must have run inside GoToLink, once,
    // with the id 302 and the link's first field, "mail".
    EXPECT_EQ(shown, (std::vector<std::pair<int, std::string>>{{302, "mail"}}));
}

TEST_F(NavigationClient, ScreenChange_ReleasesThePopupsThatAreNotPersistent) {
    ASSERT_TRUE(BootHome());
    PopupManager& popups = *Managers::Popup();
    // The handle turns empty when its popup is destroyed, so it can be tested after the screen
    // change, where a plain pointer would dangle.
    engine::Handle<Popup> message(popups.Message("Hello"));
    ASSERT_TRUE(message);
    ASSERT_TRUE(RunUntil([&] { return message && message->State == Popup::TState::Visible; }));
    ASSERT_TRUE(Load(TScreen::Map, false));
    EXPECT_FALSE(message);
    EXPECT_FALSE(popups.popupIsOpen());
}

TEST_F(NavigationClient, TouchOff_OnTheMainCameraStopsTapsOnTheScreen) {
    ASSERT_TRUE(BootHome());
    // A screen without controls of its own (the home screen's islands and its start-up popups
    // would take the taps), its popups released by the change.
    ASSERT_TRUE(Load(TScreen::EventMap));
    engine::GameObject& object = engine::GameObject::Create("Play");
    auto& button = object.AddComponent<engine::Button>();
    button.SetSize({200, 80});
    button.SetRaycastTarget(true);
    int clicks = 0;
    // The button's own object is the listener's owner, and clicks is a local, so both are gone by
    // the end of the test.
    button.onClick.AddListener(object, [&clicks](engine::Vector2) { ++clicks; });
    ScreenManager& screens = *Managers::Screen();

    ASSERT_TRUE(engine::Ui::Tap(object));
    Engine().StepFrames(engine::Ui::kTapFrames);
    EXPECT_EQ(clicks, 1);

    screens.TouchEnabled(false);
    EXPECT_FALSE(screens.TouchEnabled());
    EXPECT_FALSE(engine::Camera::main()->gameObject().GetComponent<engine::UICamera>()->enabled());
    // The result of this tap is left unchecked, as only the click count matters while touch is
    // off. One frame more than for the other taps is stepped, so a late click would still be
    // counted.
    engine::Ui::Tap(object);
    Engine().StepFrames(engine::Ui::kTapFrames + 1);
    EXPECT_EQ(clicks, 1);

    screens.TouchEnabled(true);
    ASSERT_TRUE(engine::Ui::Tap(object));
    Engine().StepFrames(engine::Ui::kTapFrames);
    // Two and not three: the tap made while touch was off is dropped, not delivered once touch is
    // on again.
    EXPECT_EQ(clicks, 2);
}

}  // namespace
