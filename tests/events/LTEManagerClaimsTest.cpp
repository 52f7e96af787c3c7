// What the events manager finds claimable (end rewards in their window, the cycling pair,
// milestones by type) and which announcement is ready, over replies read at the clock's 1000.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/LTEManager.h"
#include "records/ServiceAnnouncementData.h"
#include "records/ServiceEventData.h"
#include "EventsFixture.h"
#include "engine/PlayerPrefs.h"
#include "state/PlayerManager.h"
#include "store/IapManager.h"
#include "tutorial/TutorialManager.h"

namespace {

class LTEManagerClaimsTest : public eventstest::EventsManagerTest {
  protected:
    // Startup comes after the base SetUp, once the managers are registered and the first reply has
    // been read.
    void SetUp() override {
        eventstest::EventsManagerTest::SetUp();
        events->Startup();
    }
    // One event of that type; `fields` are added to its object.
    void SendEvent(const std::string& fields, int type = 2) {
        // The text is spliced in behind a comma, so `fields` must hold at least one member and
        // must not repeat "id" or "type". The event id is 1 in every reply built here, which is
        // the id the tests then ask about.
        Send(R"({"active_events":[{"id":1,"type":)" + std::to_string(type) + "," + fields + "}]}");
    }
};

TEST_F(LTEManagerClaimsTest, EndRewards_WindowStandingAndTiers) {
    // The clock reads 1000. The window is "tracking_end_time" + "claim_delay" to "end_time".
    struct Case {
        const char* name;
        const char* fields;
        bool claimable;
    };
    // Opening is strict: 900 + 100 = 1000 is not yet open at 1000. A lower rank is better and the
    // limit is inclusive, so rank 10 meets MinRank 10 and rank 11 does not. Rank 0 means unranked
    // and fails such a limit even with 50 points. Without a rank limit points decide: 100 meet a
    // minimum of 100, 99 do not. A tier that asks for nothing still gives nothing to a player with
    // rank 0 and 0 points.
    const Case cases[] = {
        {"open window", R"("tracking_end_time":900,"end_time":1100,"points":10,"rank":3,"event_reward":[{"tier":1,"req":{"min_rank":5}}])", true},
        {"opens now: not yet", R"("tracking_end_time":1000,"end_time":1100,"points":10,"rank":3,"event_reward":[{"tier":1,"req":{"min_rank":5}}])", false},
        {"opens after the delay", R"("tracking_end_time":900,"claim_delay":100,"end_time":1100,"points":10,"rank":3,"event_reward":[{"tier":1}])", false},
        {"closes now: still open", R"("tracking_end_time":900,"end_time":1000,"points":10,"rank":3,"event_reward":[{"tier":1}]})", true},
        {"closed", R"("tracking_end_time":900,"end_time":999,"points":10,"rank":3,"event_reward":[{"tier":1}])", false},
        {"claimed", R"("tracking_end_time":900,"end_time":1100,"points":10,"rank":3,"has_claimed":1,"event_reward":[{"tier":1}])", false},
        {"no tiers", R"("tracking_end_time":900,"end_time":1100,"points":10,"rank":3)", false},
        {"rank 0, 0 points, tier without requirements", R"("tracking_end_time":900,"end_time":1100,"event_reward":[{"tier":1}])", false},
        {"unranked with 100 points, MinRank 0", R"("tracking_end_time":900,"end_time":1100,"points":100,"event_reward":[{"tier":1,"req":{"min_points":100}}])", true},
        {"99 points short of 100", R"("tracking_end_time":900,"end_time":1100,"points":99,"event_reward":[{"tier":1,"req":{"min_points":100}}])", false},
        {"MinRank 10 at rank 10", R"("tracking_end_time":900,"end_time":1100,"points":1,"rank":10,"event_reward":[{"tier":1,"req":{"min_rank":10}}])", true},
        {"MinRank 10 at rank 11", R"("tracking_end_time":900,"end_time":1100,"points":1,"rank":11,"event_reward":[{"tier":1,"req":{"min_rank":10}}])", false},
        {"MinRank 10 unranked", R"("tracking_end_time":900,"end_time":1100,"points":50,"rank":0,"event_reward":[{"tier":1,"req":{"min_rank":10}}])", false},
        {"a later tier earns", R"("tracking_end_time":900,"end_time":1100,"points":5,"rank":40,"event_reward":[{"tier":1,"req":{"min_rank":3}},{"tier":2,"req":{"min_rank":50}}])", true},
        {"tiers' IsClaimed is not asked", R"("tracking_end_time":900,"end_time":1100,"points":5,"rank":2,"event_reward":[{"tier":1,"is_claimed":1}]})", true},
    };
    // All cases run against one events manager, and each reply replaces event 1. A later case that
    // leaves out "has_claimed" and expects a reward therefore also shows that the claim from an
    // earlier reply does not stick.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SendEvent(c.fields);
        EXPECT_EQ(events->HasUnclaimedEventRewards(1), c.claimable);
        // The three queries have to agree. This one answers with an event id, with 0 for none, and
        // the list holds a single pair when the event is claimable.
        EXPECT_EQ(events->EventWithUnclaimedRewards(), c.claimable ? 1 : 0);
        EXPECT_EQ(events->EventsWithUnclaimedRewards().size(), c.claimable ? 1u : 0u);
    }
    // An id that is in no reply answers false instead of failing.
    EXPECT_FALSE(events->HasUnclaimedEventRewards(77));
}

TEST_F(LTEManagerClaimsTest, EndRewards_RumbleStandingIsPersonalPointsAndGuildRank) {
    // For type 8 the ordinary points and rank are set to 0 on purpose. Only 30 personal points
    // against a minimum of 30, and guild rank 2 against MinRank 2, can earn this tier.
    SendEvent(R"("tracking_end_time":900,"end_time":1100,"points":0,"rank":0,"personal_points":30,"guild_rank":2,)"
              R"("event_reward":[{"tier":1,"req":{"min_rank":2,"min_points":30}}])",
              8);
    EXPECT_TRUE(events->HasUnclaimedEventRewards(1));
    // The reverse: 500 points and rank 1 would satisfy the tier in an ordinary event, but without
    // a guild rank or personal points they earn a rumble nothing.
    SendEvent(R"("tracking_end_time":900,"end_time":1100,"points":500,"rank":1,"event_reward":[{"tier":1,"req":{"min_rank":2}}])", 8);
    EXPECT_FALSE(events->HasUnclaimedEventRewards(1));
}

TEST_F(LTEManagerClaimsTest, CyclingPair_PreviousCycleOnlyWhenTheCurrentHasNothing) {
    // Cycle 7 of the same event id, with its window open at 1000 and 60 points against a minimum
    // of 50, so it is claimable in both halves of the test. Only the current cycle changes between
    // them.
    const std::string previous =
        R"("previous_event":{"id":1,"type":2,"cycle":7,"tracking_end_time":900,"end_time":1100,"points":60,)"
        R"("event_reward":[{"tier":1,"req":{"min_points":50}}]})";
    // Cycle 8 has points enough, 80 against 50, but tracks until 1500, so its window is not open
    // at 1000 and the query falls back to the previous cycle.
    SendEvent(R"("is_cycling":1,"cycle":8,"tracking_end_time":1500,"end_time":1600,"points":80,)"
              R"("event_reward":[{"tier":1,"req":{"min_points":50}}],)" +
              previous);
    // A claim pair is the event id followed by the cycle, which is how the two cycles of event 1
    // are told apart.
    EXPECT_EQ(events->EventsWithUnclaimedRewards(), (std::vector<LTEManager::ClaimPair>{{1, 7}}));
    // Previous cycles are not the single-event query's business.
    EXPECT_EQ(events->EventWithUnclaimedRewards(), 0);
    // Asking with a cycle reaches the previous event's record, although both cycles share id 1.
    EXPECT_EQ(events->GetEvent(1, 7)->CycleID, 7);

    // Now both cycles are claimable. The current one wins and the previous is left out of the
    // list, so the event appears once, as {1, 8}.
    SendEvent(R"("is_cycling":1,"cycle":8,"tracking_end_time":900,"end_time":1100,"points":80,)"
              R"("event_reward":[{"tier":1,"req":{"min_points":50}}],)" +
              previous);
    EXPECT_EQ(events->EventsWithUnclaimedRewards(), (std::vector<LTEManager::ClaimPair>{{1, 8}}));
    EXPECT_EQ(events->EventWithUnclaimedRewards(), 1);
}

TEST_F(LTEManagerClaimsTest, Milestones_EarnedUnclaimedThroughTheClaimWindowByType) {
    // Event 1 has 120 points: enough for tier 1 at 100, which is claimed, and short of tier 2 at
    // 200. The end is inclusive, so event 3, ending at 1000, still counts, while event 2, ending
    // at 999, does not despite 500 points. Event 4 has exactly the 40 personal points it needs and
    // has not ended yet.
    Send(R"({"active_events":[)"
         R"({"id":1,"type":2,"end_time":1000,"points":120,"milestone_reward":[{"tier":1,"req":{"min_points":100},"is_claimed":1},{"tier":2,"req":{"min_points":200}}]},)"
         R"({"id":2,"type":2,"end_time":999,"points":500,"milestone_reward":[{"tier":1,"req":{"min_points":100}}]},)"
         R"({"id":3,"type":2,"end_time":1000,"has_claimed":1,"points":150,"milestone_reward":[{"tier":1,"req":{"min_points":100}}]},)"
         R"({"id":4,"type":8,"end_time":2000,"personal_points":40,"milestone_reward":[{"tier":1,"req":{"min_points":40}}]}]})");
    struct Case {
        int eventID;
        bool earned;
    };
    // 1: its only earned milestone is claimed; 2: past its claim window; 3: the event's HasClaimed
    // does not matter; 4: a rumble's personal points.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{4, true}, Case{9, false}}) {
        SCOPED_TRACE(c.eventID);
        EXPECT_EQ(events->HasUnclaimedEventMilestoneRewards(c.eventID), c.earned);
    }
    // Events 3 and 4 both hold an earned milestone. 0 and -1 give event 3, type 8 gives the
    // rumble, and type 6, which no event here has, gives 0.
    EXPECT_EQ(events->EventWithUnclaimedMilestoneRewards(0), 3);
    EXPECT_EQ(events->EventWithUnclaimedMilestoneRewards(-1), 3);
    EXPECT_EQ(events->EventWithUnclaimedMilestoneRewards(8), 4);
    EXPECT_EQ(events->EventWithUnclaimedMilestoneRewards(6), 0);
}

TEST_F(LTEManagerClaimsTest, Announcements_LowestPriorityFirstTiesInServerOrderStartInclusiveEndExclusive) {
    struct Case {
        const char* name;
        const char* reply;
        int ready;
    };
    // An announcement is ready while start <= now < end. At 1000 a start of 1000 passes, a start
    // of 1001 does not, and an end of 1000 is already over. Among ready ones the smallest priority
    // number wins, so 3 goes before 5; at equal priorities the order in the reply decides, unless
    // the first is in the watched list.
    const Case cases[] = {
        {"lower priority first",
         R"({"announcements":[{"id":1,"priority":5,"start_time":0,"end_time":2000},{"id":2,"priority":3,"start_time":0,"end_time":2000}],"watched_announcements":[]})",
         2},
        {"equal priorities: the server's first",
         R"({"announcements":[{"id":3,"priority":4,"start_time":0,"end_time":2000},{"id":4,"priority":4,"start_time":0,"end_time":2000}],"watched_announcements":[]})",
         3},
        {"watched ones are passed over",
         R"({"announcements":[{"id":3,"priority":4,"start_time":0,"end_time":2000},{"id":4,"priority":4,"start_time":0,"end_time":2000}],"watched_announcements":[3]})",
         4},
        {"starting now is ready", R"({"announcements":[{"id":5,"start_time":1000,"end_time":2000}],"watched_announcements":[]})", 5},
        {"ending now is not", R"({"announcements":[{"id":6,"start_time":0,"end_time":1000}],"watched_announcements":[]})", 0},
        {"not started", R"({"announcements":[{"id":7,"start_time":1001,"end_time":2000}],"watched_announcements":[]})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each reply brings its own watched list, even when empty, so a case states in full what
        // has been watched.
        Send(c.reply);
        const ServiceAnnouncementData* ready = events->ReadyAnnouncement();
        // 0 stands for no announcement, so a case must not use 0 as a real id.
        EXPECT_EQ(ready ? ready->ID : 0, c.ready);
    }
}

// Adds the player, who keeps the counts for this run, and the purchase service, both of which
// decide whether a full-screen event is due.
class LTEManagerPromotionTest : public LTEManagerClaimsTest {
  protected:
    void SetUp() override {
        LTEManagerClaimsTest::SetUp();
        engine::GameObject& object = engine::GameObject::Create("Promotions");
        player = &object.AddComponent<PlayerManager>();
        iap = &object.AddComponent<IapManager>();
        Managers::SetPlayer(player, player->Watch());
        Managers::SetIAP(iap, iap->Watch());
        iap->IsInitialized = true;
        // Moved on from 1000 so that a view can lie more than a day back: 100000 - 86400 = 13600,
        // while at 1000 that time would be negative.
        clock->updateTime(100000);
    }
    // Reads the event that is due without showing it; 0 means none.
    int Due() const {
        const auto event = events->DueFullScreenEvent();
        return event ? event->EventID : 0;
    }
    PlayerManager* player = nullptr;
    IapManager* iap = nullptr;
};

// The clock reads 100000; a store item's frequency of 24 hours is 86400 s.
TEST_F(LTEManagerPromotionTest, DueEvent_KindsFrequencyAndSessionCounts) {
    const char* storeDaily = R"({"active_events":[{"id":5,"name":"Gems","display_popup":1,"display_popup_delay":24}]})";
    struct Case {
        const char* name;
        const char* reply;
        int viewedAt;
        bool purchaseReady;
        int shownThisRun;
        int due;
    };
    // The frequency is strict: a view at 13600 is exactly 86400 s old and still blocks, one at
    // 13599 no longer does. In the session cases the view at 900 is 99100 s old, past 24 hours, so
    // the count decides: a limit of 1 is due after 0 showings and not after 1. The event kind
    // needs no purchase service, and one stored view blocks it even with a session count of 4. In
    // the last case id 5 beats id 4 by priority and id 6 by order.
    const Case cases[] = {
        {"store item never shown", storeDaily, 0, true, 0, 5},
        {"store item shown 86400 s ago: not yet", storeDaily, 13600, true, 0, 0},
        {"store item shown 86401 s ago", storeDaily, 13599, true, 0, 5},
        {"store item without the purchase service", storeDaily, 0, false, 0, 0},
        {"session count left, no frequency",
         R"({"active_events":[{"id":5,"name":"Gems","display_popup_session":1,"display_popup_delay":24}]})", 900, true, 0, 5},
        {"session count used up",
         R"({"active_events":[{"id":5,"name":"Gems","display_popup_session":1,"display_popup_delay":24}]})", 900, true, 1, 0},
        {"event kind never shown", R"({"active_events":[{"id":5,"name":"Gems","display_popup":1,"display_popup_type":1}]})",
         0, false, 0, 5},
        {"event kind shown once on this device, whatever the session count",
         R"({"active_events":[{"id":5,"name":"Gems","display_popup":1,"display_popup_session":4,"display_popup_type":1}]})",
         900, true, 0, 0},
        {"neither flag", R"({"active_events":[{"id":5,"name":"Gems","display_popup_type":1}]})", 0, true, 0, 0},
        {"lower priority first, stable",
         R"({"active_events":[{"id":4,"name":"A","priority":3,"display_popup":1,"display_popup_type":1},)"
         R"({"id":5,"name":"B","priority":1,"display_popup":1,"display_popup_type":1},)"
         R"({"id":6,"name":"C","priority":1,"display_popup":1,"display_popup_type":1}]})",
         0, true, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored views outlast a case, so they are cleared first; otherwise a view from one case
        // would hold back the next. A `viewedAt` of 0 writes no key, which is how a never-shown
        // event looks.
        engine::PlayerPrefs::DeleteAll();
        if (c.viewedAt != 0) engine::PlayerPrefs::SetInt("event_viewed_5", c.viewedAt);
        iap->IsInitialized = c.purchaseReady;
        // The count for this run is kept under the event's name and the stored view under its id.
        // Cases that depend on either must keep the name "Gems" and id 5.
        player->SessionEventAdd("Gems", c.shownThisRun);
        Send(c.reply);
        EXPECT_EQ(Due(), c.due);
    }
}

TEST_F(LTEManagerPromotionTest, Routine_OncePerRunAndNotBeforeTheFirstCombatTutorial) {
    engine::PlayerPrefs::DeleteAll();
    Send(R"({"active_events":[{"id":5,"name":"Fest","display_popup":1,"display_popup_type":1}]})");
    engine::GameObject& object = engine::GameObject::Create("Tutorial");
    auto& tutorial = object.AddComponent<TutorialManager>();
    // Registered with the first combat tutorial still incomplete, which is the state the first run
    // of the routine must meet.
    Managers::SetTutorial(&tutorial, tutorial.Watch());

    // Before the tutorial: nothing, and nothing later in this run either.
    events->StartCoroutine(events->ShowFullScreenEventPopup());
    // The one attempt for this run is used up although nothing was shown.
    EXPECT_TRUE(events->HasShownFullScreenEvent());
    tutorial.SetFirstCombatTutorialComplete();
    // Shows that the event itself is still due once the tutorial is complete, so that only the
    // used-up attempt can explain why the second run shows nothing.
    ASSERT_EQ(Due(), 5);
    events->StartCoroutine(events->ShowFullScreenEventPopup());
    // A few steps, so that a popup delayed by some frames would have left its traces before they
    // are checked.
    for (int i = 0; i < 3; ++i) Step();
    // A showing would be recorded in two places, the stored view by id and the run's count by
    // name. Both must be untouched, or the event would count as seen without the player having
    // seen it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("event_viewed_5", 0), 0);
    EXPECT_FALSE(player->SessionEventExists("Fest"));
}

}  // namespace
