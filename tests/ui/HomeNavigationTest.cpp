// The home scene's strip and parallax, the islands' unlocks, and the ways from the islands and
// requests to the features with their locks and refusal messages.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Screen.h"
#include "records/TutorialStepData.h"
#include "engine/UiLabel.h"
#include "platform/QorvaneAPI.h"
#include "ui/COPPACompliancePopup.h"
#include "ui/CallToActionPopup.h"
#include "ui/HomePopups.h"
#include "core/Messenger.h"
#include "engine/Templates.h"
#include "ui/MessagePopup.h"
#include "ui/home/LimitedAdventureButton.h"

namespace hometest {
namespace {

// The items popup lives above this folder; the home screen loads it by its template name.
class KeptItemsPopup : public Popup {
  public:
    using Popup::Init;
    // Counts the call, then leaves the real preparation to Popup. Declaring this override would
    // hide the other Init overloads of the base, so the using line brings them back into view.
    Popup& Init() override {
        ++inits;
        return Popup::Init();
    }
    int inits = 0;
};

// The check makes a second call do nothing, so the name keeps its first registration. The builder
// puts a KeptItemsPopup on the root, which lets a test count how often the home screen prepares
// the popup it loads by this name.
void RegisterKeptItemsPopup() {
    if (engine::Templates::IsRegistered(HomeSceneController::kItemsPopupTemplate)) return;
    engine::Templates::Register(HomeSceneController::kItemsPopupTemplate,
                                [](engine::GameObject& root) { root.AddComponent<KeptItemsPopup>(); });
}

class HomeNavigation : public HomeSceneFixture {
  protected:
    // Brings the scene to the end of its start-up queue. The steps are in a fixed order: release
    // the routines, load, announce the initialized screen, then step until SceneReady. The check
    // is an EXPECT because gtest's fatal assertions cannot be used in a function that returns a
    // value, so after a timeout the caller still gets the controller.
    HomeSceneController* Ready() {
        // The strings must equal the names that the doubles pass to Step, including the filter in
        // "milestones -1". A started routine whose name is missing here would yield frame after
        // frame and the queue would stop at it.
        scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                          "announcements"});
        // This local hides the inherited member home. Tests that do the same reach the player's
        // data through this->home, as the guild and siege tests do.
        HomeSceneController* home = LoadHome();
        Initialized();
        EXPECT_TRUE(StepUntil([home] { return home->SceneReady(); }, 200));
        return home;
    }
    // The texts of the message popups shown or waiting, in order.
    std::vector<std::string> Messages() const {
        // Popups that exist but are neither visible nor queued are left out, as are those without
        // a Message label. The order is the one in which FindObjectsOfType returns them; nothing
        // is sorted here.
        std::vector<std::string> texts;
        // Shown or waiting in the queue.
        for (MessagePopup* message : engine::GameObject::FindObjectsOfType<MessagePopup>(true))
            if (message->Message && (message->IsVisible() || popups->IsQueued(message)))
                texts.push_back(message->Message->text());
        return texts;
    }
    // Feature lock levels above the level-12 player's: the islands of these features are locked.
    void LockAbovePlayer(const std::vector<std::string>& features) {
        // Builds the array entries with a comma before the second and later ones: {"shop",
        // "arena"} gives {"feature":"shop","level":50},{"feature":"arena","level":50}. The
        // parentheses make the right operand a std::string first, since two character pointers
        // cannot be added.
        std::string locks;
        for (const auto& feature : features)
            locks += (locks.empty() ? "" : ",") + ("{\"feature\":\"" + feature + "\",\"level\":50}");
        // The tail closes the array, config_data and the outer object. An empty list gives an
        // empty feature_lock array, which is still valid JSON.
        Reply(R"({"config_data":{"feature_lock":[)" + locks + "]}}");
    }
};

TEST_F(HomeNavigation, Strip_GrowsWhenItNearlyFits_IsPlacedAndCentred) {
    User();
    // With both guild islands the rows are wider than the screen: the strip scrolls.
    Reply(R"({"config_data":{"guild_island_enabled":true,"feature_lock":[]}})");
    HomeSceneController* home = LoadHome();
    const engine::ScrollArea& strip = *home->BackgroundScroller;
    // The world width of the screen is the distance between its left and right edges in world
    // units. Taking the difference cancels the position of the camera.
    const float width = engine::Camera::main()->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()), 0, 0}).x -
                        engine::Camera::main()->ScreenToWorldPoint({0, 0, 0}).x;
    EXPECT_FLOAT_EQ(strip.visibleLength(), 0.85f * width);
    // Both rows lie on the same strip, so the longer one decides how much there is to scroll.
    const float rows = std::max(home->_upperIslandRow->innerWidth(), home->_lowerIslandRow->innerWidth());
    // Rows within 2.5 of the visible length get 2.5 added, which makes the content longer than the
    // view. With a view of 17, rows of 15 differ by 2 and give 17.5, while rows of 14 differ by 3
    // and stay 14.
    const float expected = std::abs(rows - strip.visibleLength()) < 2.5f ? rows + 2.5f : rows;
    EXPECT_FLOAT_EQ(strip.contentLength(), expected);
    const float x = strip.gameObject().transform().localPosition().x;
    // A strip that fits stays at 0. A longer one is moved by half of its overflow: content 21 in a
    // view of 17 puts x at 2.
    if (strip.visibleLength() > strip.contentLength()) {
        EXPECT_FLOAT_EQ(x, 0);
    } else {
        EXPECT_FLOAT_EQ(x, (strip.contentLength() - strip.visibleLength()) / 2);
    }
    // The scroll value starts in the middle of its range of 0 to 1, so the same distance can be
    // scrolled to both sides.
    EXPECT_FLOAT_EQ(strip.value(), 0.5f);
}

TEST_F(HomeNavigation, Parallax_FollowsTheStripWithinItsLimits_AndStaysStillOnAnUltraWideScreen) {
    User();
    // With both guild islands the rows are wider than the screen: the strip scrolls.
    Reply(R"({"config_data":{"guild_island_enabled":true,"feature_lock":[]}})");
    HomeSceneController* home = LoadHome();
    engine::ScrollArea& strip = *home->BackgroundScroller;
    // Both ends and the middle are tried, because the clamp can take effect at the ends while the
    // middle shows the plain formula.
    for (const float value : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(value);
        strip.SetValue(value);
        const float contentX = strip.content()->transform().localPosition().x;
        // The background moves a third as far as the content, offset by a sixth of the overflow,
        // and stays within 1.5 of the centre. With an overflow of 6, a content x of -3 gives 1 - 1
        // = 0, and a content x of -9 gives 1 - 3 = -2, which is clamped to -1.5.
        const float expected =
            std::clamp((strip.contentLength() - strip.visibleLength()) / 6 + contentX / 3, -1.5f, 1.5f);
        EXPECT_FLOAT_EQ(home->ScrollBackground->transform().localPosition().x, expected);
    }
    // Holds the position left by the last pass, where the strip stood at 1.
    const float before = home->ScrollBackground->transform().localPosition().x;
    // The width is 2.4 times the height. The assertion after it makes sure that the screen manager
    // counts this as ultra-wide; otherwise the rest would test the ordinary case.
    engine::Screen::SetResolution(2400, 1000);
    ASSERT_TRUE(screens->IsUltraWide());
    strip.SetValue(0.2f);
    EXPECT_FLOAT_EQ(home->ScrollBackground->transform().localPosition().x, before);
}

TEST_F(HomeNavigation, Unlocks_IslandsOpenOneAfterAnotherHalfASecondApart_WithTouchOffMeanwhile) {
    // Level 3 is below both locks at level 5, so the islands start locked with no unlock pending.
    User({{"level", "3"}, {"xp", "200"}});
    Reply(R"({"config_data":{"feature_lock":[{"feature":"arena","level":5},{"feature":"shop","level":5}]}})");
    HomeSceneController* home = Ready();
    ASSERT_TRUE(home->_arenaIsland->IsLocked);
    ASSERT_FALSE(home->_arenaIsland->ShouldUnlock);
    // Level 5 equals the lock level, which is enough to open the features. The broadcast is what
    // makes the loaded scene compare the new player data with its islands.
    User({{"level", "5"}, {"xp", "400"}});
    Messenger::Broadcast("PLAYER_DATA_UPDATED");
    ASSERT_TRUE(home->NewFeaturesUnlocked());
    // The 2-second timer starts the unlock.
    ASSERT_TRUE(StepUntil([home] { return home->AreFeaturesUnlocking(); }, 200));
    EXPECT_FALSE(screens->TouchEnabled());
    EXPECT_TRUE(home->_shopIsland->ShouldUnlock);
    EXPECT_TRUE(home->_arenaIsland->ShouldUnlock);
    // Half a second is the gap between two islands, and the Step after it lets the scene act on
    // the advanced time.
    AdvanceSeconds(0.5);
    Step();
    // Islands in the scene's order: the shop (lower row) comes after the arena? the first found first.
    const bool shopFirst = !home->_shopIsland->ShouldUnlock;
    // Passes when exactly one of the two flags has been cleared, whichever island came first. If
    // both or neither had opened, the two sides would be equal.
    EXPECT_NE(shopFirst, !home->_arenaIsland->ShouldUnlock) << "one island at a time";
    AdvanceSeconds(0.5);
    Step();
    EXPECT_FALSE(home->_shopIsland->ShouldUnlock);
    EXPECT_FALSE(home->_arenaIsland->ShouldUnlock);
    // After the last island the unlocking state ends within a few steps, and touch must come back
    // with it, or the player could no longer use the screen.
    ASSERT_TRUE(StepUntil([home] { return !home->AreFeaturesUnlocking(); }, 20));
    EXPECT_TRUE(screens->TouchEnabled());
}

TEST_F(HomeNavigation, UnlockTimer_DoesNothingWhileAPopupIsOpenOrATutorialRuns) {
    User({{"level", "3"}, {"xp", "200"}});
    Reply(R"({"config_data":{"feature_lock":[{"feature":"arena","level":5}]}})");
    HomeSceneController* home = Ready();
    // The level rises once, before the loop. Both passes therefore hold back the same pending
    // unlock, which the end of the test lets through.
    User({{"level", "5"}, {"xp", "400"}});
    for (const char* blocker : {"popup", "tutorial"}) {
        SCOPED_TRACE(blocker);
        Popup* dialog = nullptr;
        // The string_view compares the characters. Comparing the two char pointers directly would
        // compare addresses.
        if (std::string_view(blocker) == "popup") {
            dialog = Dialog();
            dialog->Show();
            ASSERT_TRUE(StepUntilState(dialog, Popup::TState::Visible));
        } else {
            scene.tutorialActive = true;
        }
        Messenger::Broadcast("PLAYER_DATA_UPDATED");
        // Four advances of 2 seconds cover several periods of the unlock timer, so a check that
        // ignored the blocker would have had time to start the unlock.
        for (int i = 0; i < 4; ++i) {
            AdvanceSeconds(2.0);
            Step();
        }
        EXPECT_FALSE(home->AreFeaturesUnlocking());
        EXPECT_TRUE(home->NewFeaturesUnlocked()) << "kept for when the way is clear";
        if (dialog) {
            // Hiding may destroy the popup, so the raw pointer must not be read afterwards. The
            // handle becomes empty in that case, and the wait accepts either a destroyed or a
            // hidden popup.
            engine::Handle<Popup> shown(dialog);
            dialog->Hide();
            ASSERT_TRUE(StepUntil([&shown] { return !shown || shown->State == Popup::TState::Hidden; }, 120));
        }
        scene.tutorialActive = false;
    }
    // The way clear, the next check of the timer (one period at most) starts the unlocks.
    ASSERT_TRUE(StepUntil([home] { return home->AreFeaturesUnlocking(); }, 200));
}

TEST_F(HomeNavigation, LockedFeature_IsRefusedByTheLockMessageAlone) {
    User();
    // Level 50 is far above the player's 12, so the four requests below all meet a lock.
    LockAbovePlayer({"shop", "arena", "research", "deck"});
    HomeSceneController* home = Ready();
    // Taken after the start-up, so that clicks recorded earlier do not count. The four calls must
    // leave the number unchanged.
    const std::size_t before = scene.firstClicks.size();
    home->GoToShop();
    home->GoToPvP();
    home->GoToResearch();
    home->GoToEditDeck();
    Step();
    EXPECT_EQ(scene.firstClicks.size(), before) << "no first click on a refused feature";
    EXPECT_FALSE(popups->IsShopOpen());
    EXPECT_FALSE(screens->IsLoading());
}

TEST_F(HomeNavigation, Guild_WithoutAGuild_TheRequirementThenTheJoinPopup) {
    User();
    HomeSceneController* home = Ready();
    home->GoToGuildPopup();
    ASSERT_TRUE(StepUntil([this] { return !Messages().empty(); }, 60));
    EXPECT_EQ(Messages().front(), "Join a Guild to Participate in Rumbles and Sieges");
    // The join popup must not open together with the message. It follows once the message has been
    // hidden, which the next lines bring about.
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "joinGuild"), 0);
    popups->HideTopPopup();
    ASSERT_TRUE(StepUntil([this] { return std::count(scene.calls.begin(), scene.calls.end(), "joinGuild") == 1; }, 120));
    // The member of the fixture is meant, not the local controller of the same name. With a guild
    // the request goes straight to the guild events, without a message and without waiting for a
    // step.
    this->home.hasGuild = true;
    home->GoToGuildPopup();
    EXPECT_EQ(scene.calls.back(), "guildEvents");
}

TEST_F(HomeNavigation, Siege_MessagesForNoEventNoGuildAndASmallGuild) {
    User();
    Reply(R"({"config_data":{"guild_siege_enabled":true}})");
    HomeSceneController* home = Ready();
    // Neither an event nor a guild exists here, so one request produces two messages. The second
    // may still be waiting in the queue, which is why Messages also counts queued popups.
    scene.siegeEvent = false;
    Messenger::Broadcast("GO_TO_GUILD_SIEGE");
    ASSERT_TRUE(StepUntil([this] { return Messages().size() == 2; }, 60));
    EXPECT_EQ(Messages()[0], "Check back later for a new Siege event!");
    EXPECT_EQ(Messages()[1], "Join a Guild to Participate in Sieges");
    // Clears both messages and gives them frames to close. Otherwise the wait for exactly one
    // message below would start from the wrong number.
    popups->HideAllPopups(true);
    StepFrames(30);

    this->home.hasGuild = true;
    scene.siegeEvent = true;
    // Eleven members are one short of the minimum of 12. The number in the expected text comes
    // from this value.
    scene.siegeMinimum = 12;
    scene.members = 11;
    home->GoToGuildSiege();
    ASSERT_TRUE(StepUntil([this] { return Messages().size() == 1; }, 60));
    EXPECT_EQ(Messages()[0], "Your Guild must have at least 12 members to participate!");
    EXPECT_FALSE(screens->IsLoading());
}

TEST_F(HomeNavigation, TutorialMission_StartsBehindALoadingPopup_AndAFailureStaysHomeWithTheMessage) {
    User();
    scene.tutorialMissions = true;
    HomeSceneController* home = Ready();
    // With tutorial missions active the click starts the current mission, which is 3 in the
    // double, instead of opening the adventure popup.
    home->OnAdventureClick();
    EXPECT_EQ(scene.calls.back(), "startMission 3");
    EXPECT_FALSE(screens->TouchEnabled());
    // The double keeps the callback and does not call it, so the mission is still starting at this
    // point. Calling an empty std::function would throw, hence the fatal check before the call.
    ASSERT_TRUE(scene.missionDone);
    scene.missionDone(false, "Not enough energy");
    // Touch is back as soon as the callback returns, before another step. The message may take
    // some frames to appear.
    EXPECT_TRUE(screens->TouchEnabled());
    ASSERT_TRUE(StepUntil([this] { return !Messages().empty(); }, 60));
    EXPECT_EQ(Messages().back(), "Not enough energy");
    EXPECT_EQ(scene.firstClicks.back(), "pve_screen");
}

TEST_F(HomeNavigation, LimitedAdventure_AnEndedTrackIsRefused) {
    User();
    // The track has to be set before the load, so that the scene finds it and shows the island.
    scene.limitedTrack = "winter";
    HomeSceneController* home = Ready();
    ASSERT_TRUE(home->_limitedAdventureIsland->gameObject().activeSelf());
    auto* button = home->_limitedAdventureIsland->gameObject().GetComponentInChildren<LimitedAdventureButton>(true);
    ASSERT_NE(button, nullptr);
    // Ends the adventure while its island is still on the screen. The click must then be refused
    // even though the island can be clicked.
    button->AdventureEnded = true;
    home->OnLimitedAdventureClick();
    ASSERT_TRUE(StepUntil([this] { return !Messages().empty(); }, 60));
    EXPECT_EQ(Messages().back(), "This island is no longer available");
    EXPECT_FALSE(screens->IsLoading());
}

TEST_F(HomeNavigation, QuitDialog_PerPlatformAndSystemDescription) {
    User();
    ASSERT_NE(Ready(), nullptr);
    struct Case {
        engine::RuntimePlatform platform;
        const char* system;
        bool shown;
    };
    // Two boundaries are covered: on Android the dialog appears for API 31 but not for API 30, and
    // the description "Linux" gives different results for the web player and the desktop player.
    const Case cases[] = {
        {engine::RuntimePlatform::Android, "Android OS 11 / API-30 (RKQ1)", false},
        {engine::RuntimePlatform::Android, "Android OS 12 / API-31 (SP1A)", true},
        {engine::RuntimePlatform::WebGLPlayer, "Linux", false},
        {engine::RuntimePlatform::LinuxPlayer, "Linux", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // The scene was loaded before these values are set, so they have to be read when the back
        // button is pressed and not at the start.
        engine::Application::SetPlatform(c.platform);
        engine::Application::State().operatingSystem = c.system;
        Messenger::Broadcast("BACK_BUTTON_PRESSED");
        // A fixed number of frames is used because the cases without a dialog offer no condition
        // to wait for.
        StepFrames(30);
        auto* dialog = engine::GameObject::FindObjectOfType<CallToActionPopup>();
        EXPECT_EQ(dialog != nullptr && dialog->IsVisible(), c.shown);
        if (dialog) {
            EXPECT_EQ(dialog->Title->text(), "Quit Game?");
            EXPECT_EQ(dialog->Message->text(), "Leaving so soon?");
            // Removes the dialog so that the next case does not find the one of this case.
            popups->HideAllPopups(true);
            StepFrames(30);
        }
    }
}

TEST_F(HomeNavigation, TutorialActions_LeadToTheirFeatures) {
    User();
    HomeSceneController* home = Ready();
    // Drops what the start-up recorded, since the list is compared as a whole below.
    scene.calls.clear();
    for (const char* name : {"openQuests", "showGuildPopup", "showJoinGuildTab", "showGuildPerksTab", "showQuestsPrompt"}) {
        Quobbly::Data::TutorialAction action;
        action.Entries["name"] = name;
        Messenger::Broadcast<Quobbly::Data::TutorialAction>("TUTORIAL_ACTION", action);
    }
    // The comparison is exact, so an extra call fails it as much as a missing one. Five action
    // names lead to four calls on the double.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"quests -1", "guildPopup", "joinTab 0", "joinTab 2"}));
    (void)home;
}

TEST_F(HomeNavigation, PublisherPanel_OpensWithAKnownAge_ElseTheAgeGate_AndTheSceneHidesItsFloatingButton) {
    auto sdk = std::make_unique<platform::LocalQorvaneAPI>();
    // The pointer is taken before the move. Moving the unique_ptr hands over ownership but leaves
    // the object where it is, so the pointer stays usable until SetCurrent replaces the object at
    // the end.
    platform::LocalQorvaneAPI* local = sdk.get();
    // Must come before the load, because the scene asks for the floating button to be hidden
    // during its start-up and that call has to reach this object.
    platform::QorvaneAPI::SetCurrent(std::move(sdk));
    User();
    HomeSceneController* home = Ready();
    EXPECT_NE(std::find(local->Calls().begin(), local->Calls().end(), "HideFloatingButton"), local->Calls().end());
    Messenger::Broadcast("DISPLAY_QORV_PANEL");
    ASSERT_TRUE(StepUntil([local] { return local->Calls().back() == "OpenQorvaneWindow()"; }, 30));
    EXPECT_EQ(scene.firstClicks.back(), "qorv_panel");

    // An age of 0 counts as unknown, so the same request now leads to the age gate instead of the
    // panel.
    scene.age = 0;
    home->ShowQorvPopup();
    ASSERT_TRUE(StepUntil([] {
        auto* gate = engine::GameObject::FindObjectOfType<COPPACompliancePopup>();
        return gate && gate->IsVisible();
    }, 60));
    EXPECT_EQ(engine::GameObject::FindObjectOfType<COPPACompliancePopup>()->trackOrigin, "game_load");
    platform::QorvaneAPI::SetCurrent(nullptr);
}

TEST_F(HomeNavigation, AgeGate_DuringTheFirstTutorialsHidesItsOverlayUntilItCloses) {
    User();
    HomeSceneController* home = Ready();
    // Set after Ready, so that the start-up queue ran without an active tutorial.
    scene.tutorialActive = true;
    scene.incompleteTutorials = {2};
    scene.calls.clear();
    home->ShowCOPPACompliancePopup();
    EXPECT_EQ(scene.calls, std::vector<std::string>{"disableContainer"});
    auto* gate = engine::GameObject::FindObjectOfType<COPPACompliancePopup>();
    ASSERT_TRUE(StepUntil([gate] { return gate->State == Popup::TState::Visible; }, 60));
    gate->Hide();
    // Three calls are the one from opening plus two from closing. Waiting for the count also makes
    // the two index accesses below valid. The completion event has to come before the overlay
    // returns.
    ASSERT_TRUE(StepUntil([this] { return scene.calls.size() == 3; }, 60));
    EXPECT_EQ(scene.calls[1], "tutorialEvent coppaComplianceComplete");
    EXPECT_EQ(scene.calls[2], "enableContainer");
}

TEST_F(HomeNavigation, StoreItemRequest_OpensThatItemsPurchasePrompt) {
    User();
    Ready();
    scene.storeItem = std::make_shared<ServiceStoreItemData>();
    scene.storeItem->ItemID = 44;
    scene.displayItem.Invoke(44, StoreNavigationData{"mail", "", -1});
    // The double knows item 44 alone and returns null for 45. No prompt may open for the unknown
    // item, so the last call is still the one for 44 and it occurs once.
    scene.displayItem.Invoke(45, StoreNavigationData{"mail", "", -1});
    EXPECT_EQ(scene.calls.back(), "purchasePrompt 44 mail");
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "purchasePrompt 44 mail"), 1);
}

TEST_F(HomeNavigation, DailyRewards_OpenOnTheEventTabWhileAnEventCalendarRuns_ElseMonthly) {
    User();
    HomeSceneController* home = Ready();
    // Tab 1 is the monthly calendar and tab 0 the event one. The flag is changed between two
    // openings of the same scene, so it has to be read at each opening.
    home->ShowDailyRewardsPopup();
    EXPECT_EQ(scene.calls.back(), "dailyRewards 1");
    scene.eventLoginBonus = true;
    home->ShowDailyRewardsPopup();
    EXPECT_EQ(scene.calls.back(), "dailyRewards 0");
}

TEST_F(HomeNavigation, SideMenuButtons_OpenTheirPopups_TheKeptOnesOnceLoaded) {
    User();
    Ready();
    // The template must be registered before the first request, because that request loads the
    // popup.
    RegisterKeptItemsPopup();
    // A failed assertion inside the lambda leaves the lambda but not the test. The path in the
    // message tells which button was missing.
    auto click = [](const char* path) {
        engine::GameObject* object = engine::GameObject::FindByPath(path, true);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::Button>()->onClick.Invoke(engine::Vector2{});
    };
    // The inventory button's own component opens its popups; the home screen keeps the one it
    // opens on request, prepared again before each showing.
    Messenger::Broadcast("SHOW_INVENTORY_POPUP");
    auto* items = engine::GameObject::FindObjectOfType<KeptItemsPopup>();
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(StepUntilState(items, Popup::TState::Visible));
    items->Hide();
    ASSERT_TRUE(StepUntilState(items, Popup::TState::Hidden)) << "kept when hidden";
    Messenger::Broadcast("SHOW_INVENTORY_POPUP");
    // One object after two requests shows that the hidden popup was used again, and two Init calls
    // show that it was prepared for both showings.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<KeptItemsPopup>(true).size(), 1u);
    EXPECT_EQ(items->inits, 2);
    ASSERT_TRUE(StepUntilState(items, Popup::TState::Visible));
    items->Hide();
    ASSERT_TRUE(StepUntilState(items, Popup::TState::Hidden));

    click("/UIContainer/SlidingMenu/Container/InnerFrame/SlotMachineButton");
    click("/UIContainer/SlidingMenu/Container/InnerFrame/DailyRewardsButton");
    // Searched in the whole list, because the click on the daily rewards came later and holds the
    // last place.
    EXPECT_NE(std::find(scene.calls.begin(), scene.calls.end(), "slotMachine"), scene.calls.end());
    EXPECT_EQ(scene.calls.back(), "dailyRewards 1");
}

}  // namespace
}  // namespace hometest
