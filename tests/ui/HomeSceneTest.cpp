// The home scene's start-up queue, its screen parameters, the VIP pass expiry and the event news
// decision, with doubles of the managers that decide when each routine ends.
#include <gtest/gtest.h>

#include "HomeSceneFixture.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceEventData.h"
#include "state/ItemManager.h"

namespace hometest {
namespace {


// Inside this namespace the name means the test fixture, and no longer the class whose
// RegisterScene the base fixture calls.
class HomeScene : public HomeSceneFixture {
  protected:
    // A challengeID of 0 leaves ChallengeData null, so the event can be found by its event ID
    // alone. A challengeType of 4 makes the double treat it as a boss challenge.
    std::shared_ptr<ServiceEventData> Event(int eventID, int challengeID = 0, int challengeType = 1) {
        auto event = std::make_shared<ServiceEventData>();
        event->EventID = eventID;
        event->Type = ServiceEventData::EVENT_TYPE_CHALLENGE;
        if (challengeID > 0) {
            event->ChallengeData = std::make_shared<ServiceChallengeData>();
            event->ChallengeData->ChallengeID = challengeID;
            event->ChallengeData->Type = challengeType;
        }
        return event;
    }
    // The queue's steps of the doubles, in the order they started, up to SCENE_READY.
    std::vector<std::string> Started() const {
        // Entries beginning with "end " are skipped. Two routines that ran one after the other
        // thus give two names, while the log holds four entries.
        std::vector<std::string> started;
        for (const auto& entry : scene.log)
            if (!entry.starts_with("end ")) started.push_back(entry);
        return started;
    }
};

TEST_F(HomeScene, StartupQueue_EachStepStartsOnlyAfterThePreviousRoutineEnded) {
    User();
    HomeSceneController* home = LoadHome();
    ASSERT_NE(home, nullptr);
    int ready = 0;
    // Registered before Initialized starts the queue, so that no broadcast is missed. A counter is
    // used because a second SCENE_READY would be a fault as well.
    Messenger::AddListener<>("SCENE_READY", sceneOwner.Watch(), [&ready] { ++ready; });
    Initialized();
    const std::vector<std::string> order = {"achievements", "loginBonus", "milestones -1", "eventRewards",
                                            "fullScreenEvent", "announcements"};
    for (std::size_t i = 0; i < order.size(); ++i) {
        SCOPED_TRACE(order[i]);
        ASSERT_TRUE(StepUntil([&] { return Started().size() == i + 1; }, 60));
        // Ten more frames give a step that did not wait a chance to start. Without them the count
        // could be right merely because the check came early.
        Frames(10);
        EXPECT_EQ(Started().size(), i + 1) << "the next step waits for this one";
        EXPECT_EQ(Started().back(), order[i]);
        EXPECT_EQ(ready, 0);
        // Ends the current routine and no other, so the next pass can expect exactly one more
        // start.
        scene.ReleaseAll({order[i]});
    }
    ASSERT_TRUE(StepUntil([&] { return ready == 1; }, 60));
    EXPECT_TRUE(home->SceneReady());
    // The offer is no part of the loop above, because it needs no release and comes after the
    // scene has been reported ready.
    ASSERT_TRUE(StepUntil([&] { return Started().back() == "offer"; }, 10)) << "the offer comes after SCENE_READY";
    EXPECT_EQ(Started(), (std::vector<std::string>{"achievements", "loginBonus", "milestones -1", "eventRewards",
                                                   "fullScreenEvent", "announcements", "offer"}));
}

TEST_F(HomeScene, StartupQueue_AnnouncementsOfEffectsAndMegaQuestOnlyWhenSwitchedOn) {
    User();
    Reply(R"({"config_data":{"bge_announcement_enabled":true,"megaquest_announcement_enabled":true}})");
    // Makes sure that the reply reached the config before the scene loads. Otherwise a missing
    // announcement could not be told from a switch that was not read.
    ASSERT_TRUE(player->ConfigData()->BGEAnnouncementEnabled);
    LoadHome();
    scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                      "announcements", "bgeAnnouncement", "megaQuestAnnouncement"});
    Initialized();
    ASSERT_TRUE(StepUntil([&] { return !Started().empty() && Started().back() == "offer"; }, 200));
    // The two switched steps belong between the general announcements and the offer. The test
    // before this one shows the same queue without them.
    EXPECT_EQ(Started(), (std::vector<std::string>{"achievements", "loginBonus", "milestones -1", "eventRewards",
                                                   "fullScreenEvent", "announcements", "bgeAnnouncement",
                                                   "megaQuestAnnouncement", "offer"}));
}

TEST_F(HomeScene, AgeCheck_WaitsWhileItsTutorialRunsOnlyAboveFiveXP) {
    // The two values lie on either side of the limit: 5 XP skips the check and 6 XP runs it.
    for (const int xp : {5, 6}) {
        SCOPED_TRACE(xp);
        scene.log.clear();
        scene.calls.clear();
        scene.coppaChecks.clear();
        scene.tutorialActive = false;
        scene.coppaStartsStep = true;
        // The assignment replaces the set from the pass before. The login bonus is thus held again
        // and the queue stops at its second step, which is what the counts below rely on.
        scene.released = {"achievements"};
        User({{"xp", std::to_string(xp)}});
        LoadHome();
        Initialized();
        if (xp == 5) {
            // The double would have activated the tutorial if it had been asked. Reaching the
            // bonus therefore shows that the check was left out.
            ASSERT_TRUE(StepUntil([&] { return Started().size() == 2; }, 60)) << "no age check before the bonus";
            EXPECT_TRUE(scene.coppaChecks.empty());
        } else {
            ASSERT_TRUE(StepUntil([&] { return !scene.coppaChecks.empty(); }, 60));
            EXPECT_EQ(scene.coppaChecks.front(), "coppaComplianceCheck");
            // The tutorial stays active through these frames, and the bonus must not start until
            // the next line clears it.
            Frames(20);
            EXPECT_EQ(Started(), std::vector<std::string>{"achievements"}) << "waits while the tutorial is active";
            scene.tutorialActive = false;
            ASSERT_TRUE(StepUntil([&] { return Started().size() == 2; }, 10));
        }
        EXPECT_EQ(Started().back(), "loginBonus");
    }
}

TEST_F(HomeScene, QueuedPurchases_ProcessedByTheQueueFromLevelTwo) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        scene.calls.clear();
        scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                          "announcements"});
        // Zero XP keeps the age check out of the queue, so the level is what differs between the
        // passes.
        User({{"level", std::to_string(level)}, {"xp", "0"}});
        HomeSceneController* home = LoadHome();
        Initialized();
        ASSERT_TRUE(StepUntil([home] { return home->SceneReady(); }, 200));
        // The calls were cleared at the top of the pass, so the count belongs to this load. At
        // level 1 it must be 0 and at level 2 exactly 1.
        const auto processed = std::count(scene.calls.begin(), scene.calls.end(), "processPurchases");
        EXPECT_EQ(processed, level >= 2 ? 1 : 0);
    }
}

TEST_F(HomeScene, ScreenParameters_ActInTheirOrder_AndChallengesAreLookedUpByChallengeFirst) {
    User();
    scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                      "announcements"});
    // The number 30 is the challenge ID of the first event and also the event ID of the second,
    // which makes the order of the lookup visible.
    scene.challenges = {Event(7, 30), Event(30, 0)};
    struct Case {
        std::string value;
        std::vector<std::string> expected;
    };
    // "30" finds event 7 through its challenge, ahead of the event whose own ID is 30. "7" matches
    // no challenge and is found as an event ID. "abc" is no number and opens the news without an
    // event, while "99" matches nothing and opens neither popup.
    const Case cases[] = {
        {"30", {"guildPopup", "quests -1", "eventInfo 7", "loadEventNews"}},
        {"7", {"guildPopup", "quests -1", "eventInfo 7", "loadEventNews"}},
        {"abc", {"guildPopup", "quests -1", "loadEventNews"}},
        {"99", {"guildPopup", "quests -1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        scene.calls.clear();
        auto params = std::make_shared<ScreenManager::ScreenParameters>();
        (*params)["DISPLAY_ACHIEVEMENTS_POPUP"] = "1";
        (*params)["SHOW_GUILD_POPUP"] = "1";
        (*params)["SHOW_CHALLENGES"] = c.value;
        *screens->ScreenParams() = *params;
        // The parameters are written before the load and again after it, so they are in place both
        // when the scene starts and when its queue runs.
        HomeSceneController* home = LoadHome();
        *screens->ScreenParams() = *params;
        Initialized();
        ASSERT_TRUE(StepUntil([home] { return home->SceneReady(); }, 200));
        std::vector<std::string> acted;
        // The queue processes purchases at this level too. That call is left out because the order
        // of the parameters is what matters here.
        for (const auto& call : scene.calls)
            if (call != "processPurchases") acted.push_back(call);
        EXPECT_EQ(acted, c.expected);
    }
}

TEST_F(HomeScene, BossChallengeParameter_NavigatesToTheBossScreen) {
    User();
    scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                      "announcements"});
    // The third argument is the challenge type 4 and 40 is the challenge ID, which the parameter
    // below refers to.
    scene.challenges = {Event(5, 40, 4)};
    LoadHome();
    (*screens->ScreenParams())["SHOW_CHALLENGES"] = "40";
    Initialized();
    // Accepts either sign of the navigation, the next screen being set or the loading having
    // begun, since the steps may catch it at different moments.
    ASSERT_TRUE(StepUntil([this] { return screens->NextScreen() == TScreen::FrippleBoss || screens->IsLoading(); }, 200));
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "loadEventNews"), 0);
}

TEST_F(HomeScene, VIPPassExpiry_ShowsTheOfferAheadOfTheQueue_OrAsksForTheStoreData) {
    for (const bool inStore : {true, false}) {
        SCOPED_TRACE(inStore);
        scene.calls.clear();
        scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                          "announcements"});
        scene.vipPass = inStore ? std::make_shared<ServiceStoreItemData>() : nullptr;
        // Set in each pass, because showing the offer in the first one clears it.
        ItemManager::SetHadVIPPass(true);
        User();
        LoadHome();
        // Another popup is shown or queued before the scene starts its queue, so the offer has to
        // deal with a popup that is already there.
        auto* waiting = Dialog();
        waiting->ShowOrQueue();
        Initialized();
        const auto called = [this](const std::string& call) {
            return std::find(scene.calls.begin(), scene.calls.end(), call) != scene.calls.end();
        };
        // Waits for whichever branch is taken. The checks below then make sure that the other one
        // was not taken as well.
        ASSERT_TRUE(StepUntil([&] { return called("vipPass vip_expiration") || called("refreshStore"); }, 200));
        if (inStore) {
            EXPECT_FALSE(called("refreshStore"));
            ASSERT_NE(scene.vipPopup, nullptr);
            waiting->Hide();
            // The offer becomes visible after the other dialog is hidden. The flag is read after
            // that, because it is cleared by the showing and not by the loading.
            ASSERT_TRUE(StepUntil([&] { return scene.vipPopup->State == Popup::TState::Visible; }, 200));
            EXPECT_FALSE(ItemManager::HadVIPPass()) << "cleared once the offer was shown";
            scene.vipPopup->Hide();
        } else {
            EXPECT_FALSE(called("vipPass vip_expiration"));
            // Nothing could be shown without the store item, so the flag has to survive for
            // another load of the scene.
            EXPECT_TRUE(ItemManager::HadVIPPass()) << "a later visit shows it";
            waiting->Hide();
        }
        // Lets the hidden popups finish closing before the next pass loads the scene again.
        Frames(30);
    }
}

TEST_F(HomeScene, EventNews_FromStartOnlyWithTheFirstCombatDoneEventsAndTheSwitch_AndWithinTheThresholdOnlyUnseen) {
    struct Case {
        const char* name;
        bool firstCombat, events, display, unseen;
        std::int64_t lastShown;
        bool expected;
    };
    const std::int64_t now = kNow;
    // The threshold is 21600: a popup last shown exactly that long ago appears again even if all
    // events were seen, while at 21599 an unseen event is needed. In the three middle cases the
    // last showing is 0 and an event is unseen, so the one condition named is what refuses the
    // popup.
    const Case cases[] = {
        {"long ago", true, true, true, false, now - 21600, true},
        {"first combat not done", false, true, true, true, 0, false},
        {"no events", true, false, true, true, 0, false},
        {"switched off", true, true, false, true, 0, false},
        {"within the threshold, all seen", true, true, true, false, now - 21599, false},
        {"within the threshold, one unseen", true, true, true, true, now - 21599, true},
    };
    User();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.firstCombat = c.firstCombat;
        scene.islandEvents = c.events ? std::vector<IHomeEventNews::EventPtr>{Event(3)} : std::vector<IHomeEventNews::EventPtr>{};
        scene.displayEvents = c.display;
        scene.unseen = c.unseen;
        engine::PlayerPrefs::SetString(HomeSceneController::kLastEventPopupKey, std::to_string(c.lastShown));
        // The decision is already made when the scene has started. Initialized is not needed here,
        // and the queue does not have to run.
        HomeSceneController* home = LoadHome();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->ShowsEventNewsPopup(), c.expected);
    }
}

TEST_F(HomeScene, EventNews_TheQueueWaitsForItsPopupToHide_ThenProcessesThePurchases) {
    User();
    scene.ReleaseAll({"achievements", "loginBonus", "milestones -1", "eventRewards", "fullScreenEvent",
                      "announcements"});
    scene.islandEvents = {Event(3)};
    HomeSceneController* home = LoadHome();
    ASSERT_TRUE(home->ShowsEventNewsPopup()) << "the game came to Home from Start";
    Initialized();
    Popup* news = nullptr;
    // The popup is fetched anew in each step, because it is null until the queue has loaded it.
    ASSERT_TRUE(StepUntil([&] {
        news = home->EventNewsPopup();
        return news && news->State == Popup::TState::Visible;
    }, 200));
    // The name is that of the test dialog which the double returns in place of the real news
    // popup.
    EXPECT_EQ(home->StartupWaitingPopup(), "TestDialogPopup");
    Frames(20);
    EXPECT_FALSE(home->SceneReady());
    // While the news is open, the queue must neither finish nor process purchases. The count can
    // be read without clearing the calls, since this is the first load of the test.
    EXPECT_EQ(std::count(scene.calls.begin(), scene.calls.end(), "processPurchases"), 0);
    news->Hide();
    ASSERT_TRUE(StepUntil([home] { return home->SceneReady(); }, 200));
    EXPECT_FALSE(home->ShowsEventNewsPopup());
    // At least one call is required, not exactly one. The point is that processing comes after the
    // popup was hidden.
    EXPECT_GE(std::count(scene.calls.begin(), scene.calls.end(), "processPurchases"), 1);
}

}  // namespace
}  // namespace hometest
