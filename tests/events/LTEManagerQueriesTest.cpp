// The events manager's queries over what the replies brought, the rumble of the guild war manager
// merged into the events, the seen markers, and replies it cannot read as they come.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CombatManager.h"
#include "campaign/ChallengeManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "events/LTEManager.h"
#include "guild/GuildWarManager.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "EventsFixture.h"

namespace {

// Starts the events manager on top of the shared fixture, so the tests cover the replies and also
// the broadcasts that a started manager answers. Each test feeds JSON replies through Send and
// then asks the manager's queries about the lists those replies left. Queries that depend on time
// read the game clock when they are called, so moving the clock changes an answer without a new
// reply.
class LTEManagerQueriesTest : public eventstest::EventsManagerTest {
  protected:
    void SetUp() override {
        eventstest::EventsManagerTest::SetUp();
        events->Startup();
    }
};

// The broadcast is tied to the reply and not to what it brings: a reply without event fields, an
// empty list and a garbled value count the same. Listeners can therefore rely on one EVENTS update
// per reply, even when nothing has changed.
TEST_F(LTEManagerQueriesTest, EveryReplyBroadcastsEventsUpdatedOnce) {
    // The fourth reply fills three fields at once and must still broadcast once, not once per
    // field. The last has a string where a list belongs, and failing to read it must not suppress
    // the broadcast.
    for (const char* reply : {R"({"result":true})", R"({"active_events":[]})", R"({"upcoming_events":[]})",
                              R"({"announcements":[],"watched_announcements":[1],"active_events":[{"id":1}]})",
                              R"({"active_events":"garbled"})"}) {
        SCOPED_TRACE(reply);
        // The counter adds up over replies, so it is cleared to count only the next one.
        updates = 0;
        Send(reply);
        EXPECT_EQ(updates, 1);
    }
}

// Two server rumbles stand between ordinary events, and their lists differ on purpose: event 8 has
// two event tiers and one milestone, event 9 has one tier and no milestone. The sizes found after
// the merge thus show which copy supplied them.
constexpr const char* kServerRumbles =
    R"({"active_events":[{"id":1,"type":2},)"
    R"({"id":8,"type":8,"event_reward":[{"tier":1,"req":{"min_rank":1}},{"tier":2,"req":{"min_rank":5}}],)"
    R"("milestone_reward":[{"tier":1,"req":{"min_points":10}}]},)"
    R"({"id":9,"type":8,"event_reward":[{"tier":1}]},{"id":2,"type":6,"challenge_data":{"id":4}}]})";

// The merge takes every type 8 entry out of the active list, appends the guild war manager's
// record at the end and gives that record the reward lists of the first server copy. The other
// events keep their order.
TEST_F(LTEManagerQueriesTest, RumbleMerge_OneTypeEightEventLastWithTheServerCopysRewardLists) {
    Send(kServerRumbles);
    // No current rumble: the server's entries stay as they came.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 8, 9, 2}));

    // The status update brings the guild war manager's record.
    Send(R"({"guild_war_active":true,"guild_war_event_data":{"id":61,"type":8,"name":"Rumble"}})");
    // Events 8 and 9 both leave, and 61 goes last although 8 stood second: {1, 8, 9, 2} becomes
    // {1, 2, 61}.
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 61}));
    const LTEManager::EventPtr rumble = events->ActiveEvents().back();
    // The same object is shared, not a copy of it, so reward lists put on the merged entry are
    // also seen through the guild war manager.
    EXPECT_EQ(rumble.get(), wars->CurrentGuildWar().get());
    // Two tiers and one milestone match event 8. The reply that brought 61 had no reward lists of
    // its own, and event 9 would have given one tier and no milestone.
    ASSERT_EQ(rumble->EventRewards.size(), 2u);
    ASSERT_EQ(rumble->MilestoneRewards.size(), 1u);
    EXPECT_EQ(rumble->EventRewards[1]->MinRank, 5);
    EXPECT_EQ(rumble->MilestoneRewards[0]->EventID, 8) << "the server copy's own lists";

    // A reply without events keeps the merge; a new list is merged again after its own rumbles.
    Send(R"({"result":true})");
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 61}));
    EXPECT_EQ(rumble->EventRewards.size(), 2u);
    // This server copy has one event tier and no milestones, so both lists are replaced: event
    // rewards go from two entries to one, and milestones from one to none. An absent list in the
    // server copy empties the record's list instead of leaving the old one.
    Send(R"({"active_events":[{"id":8,"type":8,"event_reward":[{"tier":3}]},{"id":3,"type":5}]})");
    EXPECT_EQ(ActiveIds(), (std::vector<int>{3, 61}));
    ASSERT_EQ(rumble->EventRewards.size(), 1u);
    EXPECT_EQ(rumble->EventRewards[0]->Tier, 3);
    EXPECT_TRUE(rumble->MilestoneRewards.empty());
    // Without a server copy the record keeps what it has.
    Send(R"({"active_events":[{"id":3,"type":5}]})");
    EXPECT_EQ(ActiveIds(), (std::vector<int>{3, 61}));
    EXPECT_EQ(rumble->EventRewards.size(), 1u);
}

// The merge on a broadcast depends on Startup and Shutdown: a stopped manager leaves its list
// alone even though the guild war manager already has the record.
TEST_F(LTEManagerQueriesTest, RumbleMerge_OnTheStatusBroadcastWhileStarted) {
    Send(kServerRumbles);
    events->Shutdown();
    // Only the guild war manager reads this one: its broadcast alone would merge.
    auto status = VyxCore::Data::JSONObject::FromText(
        R"({"guild_war_active":true,"guild_war_event_data":{"id":61,"type":8}})", false);
    wars->OnAPIResponse(*status);
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 8, 9, 2}));
    events->Startup();
    // The broadcast carries no record. The events manager fetches the current rumble from the
    // guild war manager itself, which has held it since the reply above.
    Messenger::Broadcast("GUILD_WAR_STATUS_UPDATED");
    EXPECT_EQ(ActiveIds(), (std::vector<int>{1, 2, 61}));
}

// Cycle 0 asks for the event whatever its cycle, while another number must match the current
// record or the one nested in "previous_event". Event 5 is at cycle 3 with cycle 2 nested, so 3
// and 2 are found and 1 is not. Event 6 has no cycle and reads as 0, so asking it for cycle 4
// finds nothing.
TEST_F(LTEManagerQueriesTest, GetEvent_ByCycle) {
    Send(R"({"active_events":[{"id":5,"is_cycling":1,"cycle":3,"previous_event":{"id":5,"cycle":2,"points":40}},)"
         R"({"id":6}]})");
    const struct {
        int event, cycle;
        bool found;
        int gotCycle;
    } cases[] = {{5, 0, true, 3}, {5, 3, true, 3}, {5, 2, true, 2}, {5, 1, false, 0},
                 {6, 0, true, 0}, {6, 4, false, 0}, {7, 0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.event) + " cycle " + std::to_string(c.cycle));
        const auto event = events->GetEvent(c.event, c.cycle);
        ASSERT_EQ(event != nullptr, c.found);
        if (event) {
            EXPECT_EQ(event->CycleID, c.gotCycle);
        }
    }
    // The 40 points stand only in the nested record, so this shows that the previous cycle's own
    // data comes back and not the current event under another number.
    EXPECT_EQ(events->GetEvent(5, 2)->Points, 40);
}

TEST_F(LTEManagerQueriesTest, GetChallenges_ThroughTheClaimWindowButUnseenOnlyWhilePlayable) {
    // Scoring ends at "tracking_end_time", the claim window at "end_time"; the clock stands at 1000.
    Send(R"({"active_events":[{"id":1,"type":6,"start_time":500,"tracking_end_time":900,"end_time":1200,)"
         R"("challenge_data":{"id":11}}]})");
    ASSERT_EQ(events->GetChallenges().size(), 1u);
    // At 1000 the scoring end of 900 has passed, so the challenge is still listed for its claim
    // but no longer counts as unseen.
    EXPECT_FALSE(events->HasUnseenChallenges());
    clock->updateTime(1200);
    // The claim end is inclusive: at 1200 the challenge is listed, and one second later it is
    // gone.
    EXPECT_EQ(events->GetChallenges().size(), 1u);
    clock->updateTime(1201);
    EXPECT_TRUE(events->GetChallenges().empty());
}

// A challenge counts as unseen when start < now <= scoring end, it is not locked, its challenge id
// is not 0 and its introduction has not been shown. With a start of 1500 and a scoring end of
// 1900, that makes 1501 and 1900 true, 1500 and 1901 false.
TEST_F(LTEManagerQueriesTest, HasUnseenChallenges_StrictStartInclusiveEnd) {
    const struct {
        const char* name;
        std::int64_t now;
        const char* challenge;
        bool shownBefore;
        bool unseen;
    } cases[] = {
        // The game clock only moves forward.
        {"at its start", 1500, R"({"id":11})", false, false},
        {"just after its start", 1501, R"({"id":11})", false, true},
        {"introduction shown", 1700, R"({"id":11})", true, false},
        {"locked", 1700, R"({"id":11,"locked":1})", false, false},
        {"no challenge id", 1700, R"({"id":0})", false, false},
        {"at its end", 1900, R"({"id":11})", false, true},
        {"after its end, claim still open", 1901, R"({"id":11})", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The key ends in the challenge's id, 11, and not in the event's id, 2. It is written on
        // every pass, so the 1 of the "introduction shown" row does not carry over to the rows
        // after it.
        engine::PlayerPrefs::SetInt("challengeDialog.11", c.shownBefore ? 1 : 0);
        clock->updateTime(c.now);
        // The type 2 event runs through all the times in the table, so the rows that expect false
        // also show that an event of another type does not count as an unseen challenge.
        Send(std::string(R"({"active_events":[{"id":1,"type":2,"start_time":0,"end_time":5000},)") +
             R"({"id":2,"type":6,"start_time":1500,"tracking_end_time":1900,"end_time":2200,"challenge_data":)" +
             c.challenge + "}]}");
        EXPECT_EQ(events->HasUnseenChallenges(), c.unseen);
    }
}

// An event is a challenge only with type 6 and challenge data together; the data's own type then
// narrows the kind. Event 3 has the type without the data and event 20 the data without the type,
// so neither is a challenge, and event 20 stays a brawl.
TEST_F(LTEManagerQueriesTest, Classifiers_ForEachKind) {
    Send(R"({"active_events":[)"
         R"({"id":1,"type":2},{"id":2,"type":5},{"id":3,"type":6},{"id":4,"type":8},{"id":5,"type":9},)"
         R"({"id":6,"type":10},{"id":7,"type":12},)"
         R"({"id":11,"type":6,"challenge_data":{"id":1,"type":1}},)"
         R"({"id":12,"type":6,"challenge_data":{"id":2,"type":2}},)"
         R"({"id":13,"type":6,"challenge_data":{"id":3,"type":3}},)"
         R"({"id":14,"type":6,"challenge_data":{"id":4,"type":4}},)"
         R"({"id":15,"type":6,"challenge_data":{"id":5,"type":5}},)"
         R"({"id":16,"type":6,"challenge_data":{"id":6,"type":6}},)"
         R"({"id":17,"type":6,"challenge_data":{"id":7,"type":7}},)"
         R"({"id":18,"type":6,"challenge_data":{"id":8,"type":8}},)"
         R"({"id":19,"type":6,"challenge_data":{"id":9,"type":1,"guild_event":1}},)"
         R"({"id":20,"type":2,"challenge_data":{"id":10,"type":3}}]})");
    // challenge, hero squad, guild, pvp, boss, economy, top league or showdown, rumble, brawl.
    const struct {
        int event;
        // The digits of a row follow this order: event 12, with challenge type 2, sets challenge
        // and pvp. Challenge types 5, 6 and 7 all set sfc. Type 1 sets nothing beyond challenge,
        // unless "guild_event" is given as in event 19.
        bool challenge, squad, guild, pvp, boss, economy, sfc, rumble, brawl;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, 0, 0, 0, 1},  {2, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {3, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {4, 0, 0, 0, 0, 0, 0, 0, 1, 0},  {5, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {6, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {7, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {11, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {12, 1, 0, 0, 1, 0, 0, 0, 0, 0},
        {13, 1, 1, 0, 0, 0, 0, 0, 0, 0}, {14, 1, 0, 0, 0, 1, 0, 0, 0, 0}, {15, 1, 0, 0, 0, 0, 0, 1, 0, 0},
        {16, 1, 0, 0, 0, 0, 0, 1, 0, 0}, {17, 1, 0, 0, 0, 0, 0, 1, 0, 0}, {18, 1, 0, 0, 0, 0, 1, 0, 0, 0},
        {19, 1, 0, 1, 0, 0, 0, 0, 0, 0}, {20, 0, 0, 0, 0, 0, 0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // The raw pointer stays valid because the manager's list holds the record and no reply is
        // sent inside the loop.
        const ServiceEventData* event = events->GetEvent(c.event).get();
        ASSERT_NE(event, nullptr);
        // The static form takes the record and the member form takes an id that it looks up; where
        // a kind has both, they must agree.
        EXPECT_EQ(LTEManager::IsChallengeEvent(event), c.challenge);
        EXPECT_EQ(events->IsChallengeEvent(c.event), c.challenge);
        EXPECT_EQ(LTEManager::IsHeroSquadChallengeEvent(event), c.squad);
        EXPECT_EQ(LTEManager::IsGuildChallengeEvent(event), c.guild);
        EXPECT_EQ(events->IsGuildChallengeEvent(c.event), c.guild);
        EXPECT_EQ(events->IsPvPChallengeEvent(c.event), c.pvp);
        EXPECT_EQ(LTEManager::IsFrippleBossChallengeEvent(event), c.boss);
        EXPECT_EQ(events->IsFrippleBossChallengeEvent(c.event), c.boss);
        EXPECT_EQ(LTEManager::IsEconomyChallengeEvent(event), c.economy);
        EXPECT_EQ(LTEManager::IsSFCOrShowdownEvent(event), c.sfc);
        EXPECT_EQ(LTEManager::IsGuildWarEvent(event), c.rumble);
        EXPECT_EQ(LTEManager::IsBrawlEvent(event), c.brawl);
        EXPECT_EQ(events->IsBrawlEvent(c.event), c.brawl);
    }
    // The current event of a kind: the first in list order.
    const auto id = [](const auto& event) { return event ? event->EventID : 0; };
    // Event 20 also has challenge data of type 3 but is no challenge, so it cannot be the answer.
    // The helper turns a null event into 0, which fails the comparison without a dereference.
    EXPECT_EQ(id(events->CurrentHeroSquadEvent()), 13);
    EXPECT_EQ(id(events->CurrentFrippleBossEvent()), 14);
    // The season is event 7, of event type 12, although the table classes it under no kind. Events
    // 15 to 17, which do pass the sfc check, are not taken for the season.
    EXPECT_EQ(id(events->CurrentSFCSeasonEvent()), 7);
    EXPECT_EQ(id(events->GetGuildSiegeEvent()), 5);
    // An id that is not in the list answers false.
    EXPECT_FALSE(events->IsChallengeEvent(42));
    EXPECT_FALSE(events->IsBrawlEvent(42));
}

// Events with "exclude_event_island" take no part: event 2 gets no marker, and yet nothing counts
// as unseen once 1 and 3 are marked.
TEST_F(LTEManagerQueriesTest, SeenMarkers_ForTheIslandsEventsOnly) {
    Send(R"({"active_events":[{"id":1},{"id":2,"exclude_event_island":1},{"id":3}]})");
    EXPECT_TRUE(events->HasAnUnseenEvent());
    clock->updateTime(4321);
    // Marks the listed events as seen and stores the game clock's time as text, which is why
    // "4321" is read back as a string.
    events->SetDisplayedEvents();
    EXPECT_FALSE(events->HasAnUnseenEvent());
    EXPECT_EQ(engine::PlayerPrefs::GetString("last_event_popup_shown", ""), "4321");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EventSeen_1", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EventSeen_2", 0), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("EventSeen_3", 0), 1);
    // The marker of event 1 is kept by id and outlives the new list, so it is event 4 that makes
    // the answer true again.
    Send(R"({"active_events":[{"id":1},{"id":4}]})");
    EXPECT_TRUE(events->HasAnUnseenEvent());
}

// A value of the wrong kind costs only itself: it is logged, and reading goes on with the next
// field or entry. Events 4 and 5 stand behind two bad entries and are still found.
TEST_F(LTEManagerQueriesTest, BadInput_LoggedAndReadWithTheRecordsDefaults) {
    Send(R"({"active_events":[)"
         R"({"id":"seven","type":[6],"end_time":"soon","challenge_data":5,"effect":"fog"},)"
         R"(3,)"
         R"({"id":4,"type":77,"view_action":55},)"
         R"({"id":5,"type":6,"effect":{"id":404},"challenge_data":{"id":6,"battleground_effect_id":405}},)"
         R"({}],"upcoming_events":{"id":9}})");
    // An entry's unreadable fields are reported by list and position, since its id may itself be
    // unreadable, as in entry 0. Problems found in a readable event are reported by its id.
    for (const char* line : {"active_events 0 | \"id\" is not a number", "active_events 0 | \"type\" is not a number",
                             "active_events 0 | \"end_time\" is not a number",
                             "active_events 0 | \"challenge_data\" is not an object",
                             "active_events 0 | \"effect\" is not an object", "active_events 1 | not an object",
                             "event 4 | unknown type 77", "event 4 | unknown action 55",
                             "event 5 | battleground effect 404 is not in the catalogue",
                             "event 5 | battleground effect 405 is not in the catalogue",
                             "\"upcoming_events\" is not a list"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(log.Contains(line));
    }
    ASSERT_NE(events->GetEvent(4), nullptr);
    // The event itself is kept when its effect is unknown; only the effect is dropped, and neither
    // effect list gets an empty entry for it.
    EXPECT_EQ(events->GetEvent(5)->BGE, nullptr);
    EXPECT_TRUE(events->ActiveBattlegroundEffects().empty());
    EXPECT_TRUE(events->ActiveChallengeBGE().empty());
    // A single object in place of the list is refused as a whole, so event 9 is not taken as a
    // list of one.
    EXPECT_TRUE(events->UpcomingEvents().empty());
    EXPECT_EQ(events->EventTimeLeft(0), 0);
    // Going to an event of an unknown action follows its kind: nothing for a type nobody handles.
    events->GoToEvent(4, {});
    EXPECT_FALSE(events->HasUnseenChallenges());
}

}  // namespace
