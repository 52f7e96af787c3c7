// The home screen's side menu and buttons: the buttons each rule hides and the gaps closed, the
// inventory button coming and going, the frame width, both slide chains with the blocker, the dot
// only while closed, the collapsed state kept across visits, the event countdown, the limited
// adventure's end, the guild button and the game-services button per platform and sign-in state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "HomeFixture.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CrashReports.h"
#include "engine/PlayerPrefs.h"
#include "engine/Templates.h"
#include "platform/RecordingGameServices.h"
#include "ui/home/GuildButton.h"
#include "ui/home/HomeTemplates.h"
#include "ui/home/LTEButton.h"
#include "ui/home/LimitedAdventureButton.h"
#include "ui/home/SlidingMenu.h"
#include "ui/home/SocialButton.h"

namespace {

using engine::GameObject;

// The tests steer the widgets through config replies, the fields of home, PlayerPrefs and the
// current platform. The platform and the game services are set globally, so a test that changes
// them puts them back at its end.
class HomeMenu : public hometest::HomeFixture {
  protected:
    HomeMenu() { HomeTemplates::Register(); }

    // The menu comes back before its first frame. Callers step or advance time before they read
    // the layout, because the first refresh still hides buttons and moves others.
    SlidingMenu& MakeMenu() {
        GameObject* object = engine::Templates::Instantiate(HomeTemplates::kSlidingMenu);
        return *object->GetComponent<SlidingMenu>();
    }
    // Finds hidden buttons as well, which Shown relies on to ask for their state. The name must
    // exist under the inner frame, as the result is dereferenced unchecked.
    static GameObject& Button(SlidingMenu& menu, const char* name) {
        return *menu.InnerFrame->gameObject().Find(name);
    }
    // The x each button stands at in the template, right to left from -0.5 in steps of 0.9.
    static float TemplateX(const char* name) {
        float x = -0.5f;
        for (const char* button : HomeTemplates::kMenuButtons) {
            if (std::string(button) == name) return x;
            x -= 0.9f;
        }
        // Zero marks an unknown name: no button stands there, as the first is at -0.5 and the rest
        // lie further left.
        return 0;
    }
    // The buttons shown, right to left.
    static std::vector<std::string> Shown(SlidingMenu& menu) {
        // The order is that of kMenuButtons, so the expected lists have to be written in the same
        // order to compare equal.
        std::vector<std::string> out;
        for (const char* name : HomeTemplates::kMenuButtons)
            if (Button(menu, name).activeSelf()) out.push_back(name);
        return out;
    }
    // The local x that the slide moves: 0 when closed, _sliderOnXPosition when open.
    float ContainerX(SlidingMenu& menu) const { return menu.Container->transform().localPosition().x; }
};

TEST_F(HomeMenu, SideMenu_HidesTheButtonsEachRuleHides_AndClosesTheGaps) {
    // The shown list holds the buttons left after set-up, before the first refresh. It therefore
    // names the inventory button in each row although that one goes a frame later; the loop takes
    // it out for the comparison but needs it for the gaps.
    struct Case {
        const char* label;
        const char* config;
        int level;
        bool mail, weekly, ads, autoBattle;
        std::vector<std::string> shown;
    };
    // A fragment without outer braces, since the loop wraps each config itself. The rows keep only
    // its c_str pointer, so the string must outlive them.
    const std::string all =
        R"("slot_machine_enabled":1,"multi_auto_battle_enabled":1,"auto_battle_enabled":1,)"
        R"("feature_lock":[{"feature":"autobattle","level":1}])";
    // Ads decide between two buttons: WatchAdsButton is expected in the rows with ads,
    // LootBoosterButton only in the last one, without them. The guild button goes for two
    // different reasons, at level 4 under an unlock level of 5 and when the guilds island is
    // enabled.
    const Case cases[] = {
        {"everything on",
         all.c_str(),
         12,
         true,
         true,
         true,
         true,
         {"Mailbox Button", "DailyRewardsButton", "GuildButton", "Inventory Button", "SlotMachineButton",
          "WatchAdsButton", "AutoBattleButton"}},
        {"level 2: no daily rewards",
         all.c_str(),
         2,
         true,
         true,
         true,
         true,
         {"Mailbox Button", "GuildButton", "Inventory Button", "SlotMachineButton", "WatchAdsButton",
          "AutoBattleButton"}},
        {"no weekly bonus, no mail",
         all.c_str(),
         12,
         false,
         false,
         true,
         true,
         {"GuildButton", "Inventory Button", "SlotMachineButton", "WatchAdsButton", "AutoBattleButton"}},
        {"no feature locks, below the guild level",
         R"("slot_machine_enabled":1,"guild_unlock_level":5)",
         4,
         true,
         true,
         true,
         false,
         {"Mailbox Button", "DailyRewardsButton", "Inventory Button", "SlotMachineButton", "WatchAdsButton"}},
        {"the guilds island stands in",
         R"("guild_island_enabled":1,"feature_lock":[])",
         12,
         true,
         true,
         true,
         false,
         {"Mailbox Button", "DailyRewardsButton", "Inventory Button", "WatchAdsButton"}},
        {"no ads on this platform",
         R"("feature_lock":[],"multi_auto_battle_enabled":0,"auto_battle_enabled":1)",
         12,
         true,
         true,
         false,
         false,
         {"Mailbox Button", "DailyRewardsButton", "GuildButton", "Inventory Button", "LootBoosterButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Reply(std::string(R"({"config_data":{)") + c.config + "}}");
        User({{"level", std::to_string(c.level)}});
        home.mailEnabled = c.mail;
        // Having no cycle at all is what hides the daily rewards here, even at level 12.
        home.weeklyCycle = c.weekly ? std::optional<int>(1001) : std::nullopt;
        engine::Application::SetPlatform(c.ads ? engine::RuntimePlatform::Android
                                               : engine::RuntimePlatform::WindowsPlayer);
        // The ad manager's answer, as the running client registers it.
        struct Ads : IAdSupport {
            bool ads;
            bool PlatformSupportsAds() const override { return ads; }
        } adSupport;
        adSupport.ads = c.ads;
        // The registered pointer leads to a local of this pass, so it is cleared again right after
        // the menu's first frame and before the local goes out of scope.
        IAdSupport::SetCurrent(&adSupport);
        // The inventory button stands in the template but goes at the first refresh: nothing is held.
        SlidingMenu& menu = MakeMenu();
        Step();
        IAdSupport::SetCurrent(nullptr);
        std::vector<std::string> shown = Shown(menu);
        std::vector<std::string> expected = c.shown;
        // Leaves the expected list without the button that the first refresh takes away.
        std::erase(expected, "Inventory Button");
        EXPECT_EQ(shown, expected);
        // Every shown button moved right by the spacing times the hidden buttons to its right,
        // the inventory button counted hidden as it went at the first refresh.
        int hiddenToTheRight = 0;
        // Walks from right to left, so the counter holds the hidden buttons already passed. With
        // two hidden to its right, a button moves by 2 * 0.9 = 1.8, and one that is also left of
        // the inventory button by 2.7.
        for (const char* name : HomeTemplates::kMenuButtons) {
            GameObject& button = Button(menu, name);
            // Asks the list and not the button: the inventory button is inactive by now but
            // listed, so it is not counted here and its 0.9 is not added twice.
            const bool hiddenAtSetUp = std::find(c.shown.begin(), c.shown.end(), name) == c.shown.end();
            if (button.activeSelf()) {
                SCOPED_TRACE(name);
                // The inventory button's going closed its gap too.
                const bool leftOfInventory = TemplateX(name) < TemplateX("Inventory Button");
                const float expectedX =
                    TemplateX(name) + 0.9f * float(hiddenToTheRight) + (leftOfInventory ? 0.9f : 0.0f);
                EXPECT_NEAR(button.transform().localPosition().x, expectedX, 1e-4);
            }
            // Raised only after the button's own check, so a button never counts itself.
            if (hiddenAtSetUp) ++hiddenToTheRight;
        }
        engine::Destroy(&menu.gameObject());
        Step();
    }
    // Later tests expect Android, and the last row leaves the desktop platform set.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
}

TEST_F(HomeMenu, SideMenu_InventoryButtonComesAndGoes_TheFrameFollowsTheVisibleButtons) {
    // The button needs both: the inventory enabled in the config and at least one item held, which
    // the next reply brings.
    Reply(R"({"config_data":{"inventory_enabled":1,"slot_machine_enabled":1,"feature_lock":[]}})");
    Reply(R"({"user_items":[{"id":1,"number":2}]})");
    User();
    home.weeklyCycle = 1001;
    SlidingMenu& menu = MakeMenu();
    Step();
    GameObject& inventory = Button(menu, "Inventory Button");
    ASSERT_TRUE(inventory.activeSelf());
    // Falls back to 100 pixels per metre when there is no main camera.
    const float ppm = engine::Camera::main() ? engine::Camera::main()->pixelsPerMeter() : 100.0f;
    // Each button takes 0.8 m and neighbours are 20 pixels apart, so n buttons have n - 1 gaps.
    // Five buttons at 100 pixels per metre come to 5 * 80 + 4 * 20 = 480 pixels.
    auto expectedWidth = [&](int buttons) {
        return float(buttons) * 0.8f * ppm + 20.0f * float(buttons - 1);
    };
    const int visible = int(Shown(menu).size());
    EXPECT_NEAR(menu._innerFrameWidth, expectedWidth(visible), 1e-3);
    EXPECT_NEAR(menu.InnerFrame->dimensions().x, expectedWidth(visible), 1e-3);
    // The open position is the frame width in metres plus 0.5, so a frame of 480 pixels at 100 per
    // metre gives 5.3.
    EXPECT_NEAR(menu._sliderOnXPosition, expectedWidth(visible) / ppm + 0.5f, 1e-4);
    // One button from each side of the inventory button: the slot machine to its left must move,
    // the mailbox to its right must not.
    const float slotX = Button(menu, "SlotMachineButton").transform().localPosition().x;
    const float mailX = Button(menu, "Mailbox Button").transform().localPosition().x;

    // No frame is stepped after this reply, so the button, the gap, the width and the container
    // must have changed before it returns.
    Reply(R"({"user_items":[]})");  // the item manager broadcasts the inventory change
    EXPECT_FALSE(inventory.activeSelf());
    EXPECT_NEAR(Button(menu, "SlotMachineButton").transform().localPosition().x, slotX + 0.9f, 1e-4)
        << "a button left of the inventory button closes its gap";
    EXPECT_NEAR(Button(menu, "Mailbox Button").transform().localPosition().x, mailX, 1e-4)
        << "one to its right stays";
    EXPECT_NEAR(menu._innerFrameWidth, expectedWidth(visible - 1), 1e-3);
    EXPECT_NEAR(ContainerX(menu), menu._sliderOnXPosition, 1e-4)
        << "an open menu moves to its new open position";

    // The way back has to restore the exact earlier places; a gap closed but not opened again
    // would leave the slot machine 0.9 too far right.
    Reply(R"({"user_items":[{"id":1,"number":1}]})");
    EXPECT_TRUE(inventory.activeSelf());
    EXPECT_NEAR(Button(menu, "SlotMachineButton").transform().localPosition().x, slotX, 1e-4);
    EXPECT_NEAR(menu._innerFrameWidth, expectedWidth(visible), 1e-3);
}

TEST_F(HomeMenu, SideMenu_SlidesInThreeStepsEachWay_TheBlockerAndDotOnlyWhileClosed) {
    Reply(R"({"config_data":{"feature_lock":[]}})");
    User();
    // Gives the dot a reason to show, so that its absence on the open menu comes from the menu
    // being open.
    home.newMail = true;
    SlidingMenu& menu = MakeMenu();
    // Half a second lets the menu settle, so the open position read next is the final one.
    AdvanceSeconds(0.5);
    const float open = menu._sliderOnXPosition;
    EXPECT_NEAR(ContainerX(menu), open, 1e-4);
    EXPECT_FALSE(menu.Blocker->enabled());
    EXPECT_FALSE(menu.Notification->activeSelf()) << "no dot while open";

    struct Sample {
        double at;  // seconds since the tap
        float x;
        bool frameShown;
    };
    // Millisecond frames: the samples land within a few milliseconds of the steps' ends.
    engine().SetFixedDeltaTime(0.001);
    // Counts from zero on each call, so the sample times of the second chain run from its own tap.
    // The position may be off by 0.05, which leaves room for the few milliseconds between a sample
    // and the end of its step.
    auto follow = [&](const Sample* samples, std::size_t count) {
        double elapsed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const Sample& s = samples[i];
            SCOPED_TRACE(s.at);
            AdvanceSeconds(s.at - elapsed);
            elapsed = s.at;
            EXPECT_NEAR(ContainerX(menu), s.x, 0.05);
            EXPECT_EQ(menu.InnerFrame->gameObject().activeSelf(), s.frameShown);
        }
    };
    // Closing: out to the open position, in past the edge (the frame hides at that step's end),
    // settle at 0.
    ASSERT_TRUE(menu.Tab->Click());
    // The state is stored at the tap, before the slide has run. The default of -1 tells a missing
    // value from a stored 0 or 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SlidingMenu::kCollapsedKey, -1), 1);
    EXPECT_TRUE(menu.Blocker->enabled());
    EXPECT_TRUE(menu.Notification->activeSelf()) << "the dot shows once closed";
    // The steps end near 0.1 s and 0.3 s, and by 0.45 s the container rests. The first leaves it
    // at the open position, the second carries it 0.3 past the closed one, and the frame is hidden
    // from then on.
    const Sample closing[] = {{0.102, open, true}, {0.302, -0.3f, false}, {0.45, 0.0f, false}};
    follow(closing, std::size(closing));
    // Opening: out past the edge, the frame shows as the long step begins, then to the open
    // position twice.
    ASSERT_TRUE(menu.Tab->Click());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SlidingMenu::kCollapsedKey, -1), 0);
    EXPECT_FALSE(menu.Blocker->enabled());
    EXPECT_FALSE(menu.Notification->activeSelf());
    // The first two samples lie on either side of 0.1 s with the container still near -0.3, so
    // only the frame's visibility differs between them. That pins the moment it appears to the
    // start of the long step.
    const Sample opening[] = {
        {0.098, -0.3f, false}, {0.104, -0.3f, true}, {0.302, open, true}, {0.45, open, true}};
    follow(opening, std::size(opening));
}

TEST_F(HomeMenu, SideMenu_KeepsItsCollapsedStateAcrossVisits) {
    Reply(R"({"config_data":{"feature_lock":[]}})");
    User();
    // Stored before the menu exists, as a former visit would have left it; the new menu has to
    // come up closed without a tap.
    engine::PlayerPrefs::SetInt(SlidingMenu::kCollapsedKey, 1);
    SlidingMenu& menu = MakeMenu();
    AdvanceSeconds(0.5);
    EXPECT_FALSE(menu.Tab->isOn());
    EXPECT_NEAR(ContainerX(menu), 0.0f, 1e-4);
    EXPECT_FALSE(menu.InnerFrame->gameObject().activeSelf());
    EXPECT_TRUE(menu.Blocker->enabled());
    // Changing the flag tells the menu nothing. The mail event is what makes it look again, and
    // the dot must be there at once, without a frame.
    home.jackpotSeen = false;
    home.mailUpdated.Invoke();
    EXPECT_TRUE(menu.Notification->activeSelf()) << "an unseen jackpot needs attention";
    engine::Destroy(&menu.gameObject());
    Step();
    // Written only after the first menu is gone, so the second one starts from this value.
    engine::PlayerPrefs::SetInt(SlidingMenu::kCollapsedKey, 0);
    SlidingMenu& again = MakeMenu();
    AdvanceSeconds(0.5);
    EXPECT_TRUE(again.Tab->isOn());
    EXPECT_NEAR(ContainerX(again), again._sliderOnXPosition, 1e-4);
}

TEST_F(HomeMenu, EventButton_CountsDownAndHidesAtTheEnd_AnEventWithoutTimeHidesAtOnce) {
    auto event = std::make_shared<ServiceEventData>();
    // Two ids tie the data together: 41 is the key under which home keeps the time left, and 7
    // leads from the event to its campaign, whose name the button shows.
    event->EventID = 41;
    event->Action = 2;
    event->Campaigns = {7};
    home.pve = event;
    home.timeLeft[41] = 3;
    auto campaign = std::make_shared<Quobbly::Data::Campaign>();
    home.campaigns[7] = campaign;

    LTEButton& button = *engine::Templates::Instantiate(HomeTemplates::kLTEButton)->GetComponent<LTEButton>();
    Step();
    EXPECT_TRUE(button.gameObject().activeSelf());
    EXPECT_EQ(button.EventNameText->text(), campaign->Name());
    EXPECT_EQ(button.eventTimeRemaining, 3);
    // Kept only to see the text change with the count, so the test does not depend on how the time
    // is written.
    const std::string first = button.TimeRemainingText->text();
    // Just over a second, so exactly one tick falls in it and 3 becomes 2. The 2.1 s that follow
    // bring the total to 3.15 s, enough for the last two ticks, and the button hides at 0.
    AdvanceSeconds(1.05);
    EXPECT_EQ(button.eventTimeRemaining, 2);
    EXPECT_NE(button.TimeRemainingText->text(), first);
    AdvanceSeconds(2.1);
    EXPECT_EQ(button.eventTimeRemaining, 0);
    EXPECT_FALSE(button.gameObject().activeSelf());

    // The same event now comes as pvp with no pve event beside it, so the button must take it from
    // the other source too, and hide at its first frame because no time is left.
    home.pve = nullptr;
    home.pvp = event;
    home.timeLeft[41] = 0;
    LTEButton& ended = *engine::Templates::Instantiate(HomeTemplates::kLTEButton)->GetComponent<LTEButton>();
    Step();
    EXPECT_FALSE(ended.gameObject().activeSelf());
    EXPECT_EQ(ended.eventTimeRemaining, 0);
}

TEST_F(HomeMenu, LimitedAdventureButton_WithoutAnEndNeverEnds_WithOneEndsWhenItPasses) {
    // The largest 64-bit value stands for an adventure without an end.
    constexpr std::int64_t kNoEnd = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::int64_t endFromNow;  // kNoEnd: no end
        bool frameShown;
        bool endedAtOnce;
        bool endedLater;
    };
    // The end of the last row lies 2 s ahead: open at first, then over once the clock has moved on
    // by 5. An end 10 s in the past counts as over from the start, and without an end there is no
    // timer frame.
    const Case cases[] = {{kNoEnd, false, false, false}, {-10, true, true, true}, {2, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endFromNow);
        const std::int64_t now = clock->seconds();
        // The no-end value is passed on as it is, because adding the current time to it would
        // overflow.
        home.adventureEnd = c.endFromNow == kNoEnd ? kNoEnd : now + c.endFromNow;
        auto& button = *engine::Templates::Instantiate(HomeTemplates::kLimitedAdventureButton)
                            ->GetComponent<LimitedAdventureButton>();
        // Read without stepping a frame, so frame and flag must be right as soon as the button is
        // instantiated.
        EXPECT_EQ(button.TimerFrame->activeSelf(), c.frameShown);
        EXPECT_EQ(button.AdventureEnded, c.endedAtOnce);
        // The clock jumps past the end while only 1.5 s of frames run; these give the button time
        // to notice the new time by itself.
        clock->updateTime(now + 5);
        AdvanceSeconds(1.5);
        EXPECT_EQ(button.AdventureEnded, c.endedLater);
        // Turning the button off and on makes it ask again, and the answer must match the one it
        // had reached on its own.
        button.gameObject().SetActive(false);
        button.gameObject().SetActive(true);
        EXPECT_EQ(button.AdventureEnded, c.endedLater) << "enabling again asks anew";
        engine::Destroy(&button.gameObject());
        Step();
    }
}

TEST_F(HomeMenu, GuildButton_RunsTheActionThatApplies_AndShowsItsLock) {
    Reply(R"({"config_data":{"feature_lock":[]}})");
    User();
    SlidingMenu& menu = MakeMenu();
    Step();
    GuildButton& guild = *Button(menu, "GuildButton").GetComponent<GuildButton>();
    std::vector<std::string> ran;
    guild.OnAction = [&ran] { ran.push_back("guild"); };
    guild.OnNoGuildAction = [&ran] { ran.push_back("join"); };
    // Without a guild first, then with one, so the recorded order shows that each tap chose its
    // action by the state at that moment.
    for (bool hasGuild : {false, true}) {
        home.hasGuild = hasGuild;
        ASSERT_TRUE(Button(menu, "GuildButton").GetComponent<engine::Button>()->Click());
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"join", "guild"}));
    // Locked: every sprite greys and both lock objects show; open again: white without locks.
    const auto* badge = guild.GuildIcons.at(0).get();
    // Ends on locked on purpose, as the unlock below needs a locked button to start from. The
    // middle pass also shows that white and alpha 1 come back after the grey.
    for (bool locked : {true, false, true}) {
        SCOPED_TRACE(locked);
        guild.SetLocked(locked);
        EXPECT_EQ(badge->color().r, locked ? 0.25f : 1.0f);
        EXPECT_EQ(badge->color().a, 1.0f);
        EXPECT_EQ(guild.UpStateLock->activeSelf(), locked);
        EXPECT_EQ(guild.DownStateLock->activeSelf(), locked);
    }
    // The unlock keeps its mark, whitens at once and lifts the locks once its animation has played.
    guild.PlayUnlockAnimation();
    // The logical lock is gone at once, while the two lock objects stay visible until the
    // animation is over.
    EXPECT_FALSE(guild.IsLocked());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("feature_unlocked_guilds", 0), 1);
    EXPECT_EQ(badge->color().r, 1.0f);
    ASSERT_TRUE(guild.UnlockAnimator);
    EXPECT_EQ(guild.UnlockAnimator->currentState(), "Unlock");
    // The locks are still there after 1.4 s and gone after 1.6 s, so they are lifted somewhere
    // between the two samples.
    AdvanceSeconds(1.4);
    EXPECT_TRUE(guild.UpStateLock->activeSelf());
    AdvanceSeconds(0.2);
    EXPECT_FALSE(guild.UpStateLock->activeSelf());
    EXPECT_FALSE(guild.DownStateLock->activeSelf());
}

TEST_F(HomeMenu, GameServicesButton_PerPlatformAndSignInState_KeepsGPGStartup) {
    auto services = std::make_unique<platform::RecordingGameServices>();
    // Taken before the pointer is moved away. GameServices owns the recorder from the next line
    // on, so the reference is good only until SetCurrent replaces it at the end of the test.
    platform::RecordingGameServices& recorder = *services;
    platform::GameServices::SetCurrent(std::move(services));
    struct Case {
        const char* label;
        engine::RuntimePlatform platform;
        const char* identifier;
        bool leaderboard;
        bool leaderboardEnabled;
        bool signedIn;
        bool shown;
        int marker;  // "GPGStartup" after the button started; -1: untouched
    };
    // The stored value is 2 when signed in and 1 when signed out. It does not depend on the button
    // being shown: with the leaderboard off the button hides, yet 2 is written. On other
    // platforms, or with the other identifier, the key stays untouched.
    const Case cases[] = {
        {"android, achievements, signed out", engine::RuntimePlatform::Android, "com.quobbly.google", false,
         false, false, true, 1},
        {"android, achievements, signed in", engine::RuntimePlatform::Android, "com.quobbly.google", false,
         false, true, true, 2},
        {"android, leaderboard off", engine::RuntimePlatform::Android, "com.quobbly.google", true, false,
         true, false, 2},
        {"android, leaderboard on", engine::RuntimePlatform::Android, "com.quobbly.google", true, true, true,
         true, 2},
        {"android without game services", engine::RuntimePlatform::Android, "com.quobbly.amazon", false,
         false, true, false, -1},
        {"iphone", engine::RuntimePlatform::IPhonePlayer, "com.quobbly.google", false, false, true, false,
         -1},
        {"desktop", engine::RuntimePlatform::LinuxPlayer, "com.quobbly.google", false, false, true, false,
         -1},
    };
    // The identifier is global state that the loop overwrites, so it is saved here and restored
    // after the last case.
    const std::string savedIdentifier = engine::Application::identifier();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this, the value from the row before would hide whether this button wrote
        // anything, and -1 could not mean untouched.
        engine::PlayerPrefs::DeleteKey(SocialButton::kStartupKey);
        engine::Application::SetPlatform(c.platform);
        engine::Application::State().identifier = c.identifier;
        Reply(std::string(R"({"config_data":{"google_leaderboard_enabled":)") +
              (c.leaderboardEnabled ? "1" : "0") + "}}");
        recorder.SetLocalUser({c.signedIn ? "g-17" : "", "Ada", c.signedIn});
        GameObject* object = engine::Templates::Instantiate(
            c.leaderboard ? HomeTemplates::kLeaderboardButton : HomeTemplates::kAchievementsButton);
        Step();
        EXPECT_EQ(object->activeSelf(), c.shown);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(SocialButton::kStartupKey, -1), c.marker);
        if (c.shown) {
            // The two children must be opposite, so exactly one of them is visible on a shown
            // button.
            EXPECT_EQ(object->Find("SignedIn")->activeSelf(), c.signedIn);
            EXPECT_EQ(object->Find("SignedOut")->activeSelf(), !c.signedIn);
        }
        engine::Destroy(object);
        Step();
    }
    engine::Application::State().identifier = savedIdentifier;
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    platform::GameServices::SetCurrent(nullptr);
}

TEST_F(HomeMenu, GameServicesButton_TapShowsTheScreenOrSignsIn_IPhoneHidesIt) {
    auto services = std::make_unique<platform::RecordingGameServices>();
    platform::RecordingGameServices& recorder = *services;
    platform::GameServices::SetCurrent(std::move(services));
    // The leaderboard button hides itself when this is off, so it has to be on before that button
    // can be tapped.
    Reply(R"({"config_data":{"google_leaderboard_enabled":1}})");
    recorder.SetLocalUser({"g-17", "Ada", true});
    for (const char* name : {HomeTemplates::kLeaderboardButton, HomeTemplates::kAchievementsButton}) {
        GameObject* object = engine::Templates::Instantiate(name);
        Step();
        ASSERT_TRUE(object->GetComponent<engine::Button>()->Click());
        engine::Destroy(object);
    }
    EXPECT_EQ(recorder.ScreensShown(), (std::vector<std::string>{"leaderboard", "achievements"}));
    // A tap by a signed-in player opens the screen directly and must not start a sign-in.
    EXPECT_EQ(recorder.AuthenticationRequests(), 0);

    // The same id but not signed in, so the next tap has to ask for authentication.
    recorder.SetLocalUser({"g-17", "", false});
    GameObject* signIn = engine::Templates::Instantiate(HomeTemplates::kAchievementsButton);
    Step();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SocialButton::kStartupKey, 0), 1);
    ASSERT_TRUE(signIn->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(recorder.AuthenticationRequests(), 1);
    // Checked while the request is still open: the id is attached to crash reports at the tap, not
    // after the sign-in succeeds.
    EXPECT_EQ(engine::CrashReports::CustomKey("google_play_games_id"), "g-17");
    // The recorder leaves the request pending until this call answers it, which lets the test look
    // at the state before and after. The stored value must turn from 1 to 2 with no frame in
    // between.
    ASSERT_TRUE(recorder.CompleteAuthentication(true, {"g-17", "Ada", true}));
    EXPECT_EQ(recorder.AuthenticationOutcomes(), std::vector<bool>{true});
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SocialButton::kStartupKey, 0), 2);
    // The children are redrawn by the timed refresh, so a little over a second must pass before
    // they show the sign-in.
    AdvanceSeconds(1.1);
    EXPECT_TRUE(signIn->Find("SignedIn")->activeSelf()) << "the once-a-second refresh shows the new state";

    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    // The platform changes under a button that has already started. No frame runs before the
    // check, so it must be the tap itself that hides it.
    signIn->SetActive(true);
    signIn->GetComponent<SocialButton>()->OnTap();
    EXPECT_FALSE(signIn->activeSelf());
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // Drops the recorder, after which the reference to it must not be used.
    platform::GameServices::SetCurrent(nullptr);
}

}  // namespace
