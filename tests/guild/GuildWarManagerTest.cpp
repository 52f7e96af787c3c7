// The rumble manager: which replies it takes under the server's flag, the reply's own matches over
// the record's, the per-event memory and the last unviewed result.
#include <gtest/gtest.h>

#include "GuildFixture.h"
#include "engine/PlayerPrefs.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"

namespace guildtest {
namespace {

// Builds one event record whose rank 6 and start time 1500 differ from every value its matches
// carry, so a check can tell which level a number came from. The extra text is placed before the
// closing brace and therefore has to begin with a comma.
std::string War(int id, const std::string& extra = "") {
    return R"({"id":)" + std::to_string(id) +
           R"(,"type":8,"guild_rank":6,"match_start_time":1500,"min_members":3,)"
           R"("guild_war_matches":[{"id":1,"us_kills":4}],"guild_war_current_match":{"id":2})" + extra + "}";
}

using GuildWarManagerTest = GuildTest;

// The rows share one manager and run as a sequence, so each starts from what the rows before it
// left. Event 41, taken in the third row, is still expected after record 42 arrives with the flag
// off, and the next start of 2000 lasts until a null sets it to 0. Reordering rows changes the
// expected values.
TEST_F(GuildWarManagerTest, TheFlagDecidesWhetherTheRecordIsTaken) {
    struct Case {
        const char* name;
        std::string reply;
        bool active;
        int eventId;  // 0: no record
        std::int64_t nextStart;
        int broadcasts;
    };
    const std::vector<Case> table = {
        {"record without the flag, flag still false", R"({"guild_war_event_data":)" + War(40) + "}", false, 0, 0, 0},
        {"flag on without a record", R"({"guild_war_active":true,"guild_war_next_start":2000})", true, 0, 2000, 0},
        {"record while the flag is on", R"({"guild_war_event_data":)" + War(41) + "}", true, 41, 2000, 1},
        {"flag off keeps the record", R"({"guild_war_active":false,"guild_war_event_data":)" + War(42) + "}", false,
         41, 2000, 0},
        {"null values read as defaults", R"({"guild_war_active":null,"guild_war_next_start":null})", false, 41, 0,
         0},
        {"flag on with a record", R"({"guild_war_active":true,"guild_war_event_data":)" + War(43) + "}", true, 43,
         0, 1},
        {"a record that is no object is logged and skipped", R"({"guild_war_event_data":[1]})", true, 43, 0, 0},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // Only the recorded broadcasts are reset between rows; the manager's flag, record and next
        // start carry over.
        counts.clear();
        order.clear();
        Send(c.reply);
        EXPECT_EQ(wars->GuildWarActive(), c.active);
        EXPECT_EQ(wars->CurrentGuildWar() ? wars->CurrentGuildWar()->EventID : 0, c.eventId);
        EXPECT_EQ(wars->NextGuildWarStartTime(), c.nextStart);
        EXPECT_EQ(counts["GUILD_WAR_STATUS_UPDATED"], c.broadcasts);
        EXPECT_EQ(counts["EVENTS_UPDATED"], c.broadcasts);
        if (c.broadcasts) {
            // Comparing the whole list pins the order too: the status broadcast comes first, and
            // nothing else recorded may come between or after.
            EXPECT_EQ(order, (std::vector<std::string>{"GUILD_WAR_STATUS_UPDATED", "EVENTS_UPDATED"}));
        }
    }
}

// War closes its own brace, so the matches added behind it are siblings of the record, not part of
// it.
TEST_F(GuildWarManagerTest, TopLevelMatchesReplaceTheRecordsWithTheWarsRank) {
    Send(R"({"guild_war_active":true,"guild_war_event_data":)" + War(41) +
         R"(,"guild_war_matches":[{"id":7,"us_kills":9},{"us_name":"no id"}],)"
         R"("guild_war_current_match":{"id":8,"start_time":1}})");
    const ServiceGuildWarData& war = *wars->CurrentGuildWar()->GuildWarData;
    ASSERT_TRUE(war.Matches);
    ASSERT_EQ(war.Matches->size(), 2u);
    EXPECT_EQ((*war.Matches)[0]->MatchID, 7);
    // The reply's match names no rank; the 6 is the record's guild_rank, copied onto the match.
    EXPECT_EQ((*war.Matches)[0]->PlayerGuildRank, 6);
    // Missing keys read as defaults.
    EXPECT_EQ((*war.Matches)[1]->MatchID, 0);
    EXPECT_EQ((*war.Matches)[1]->PlayerGuildKills, 0);
    ASSERT_TRUE(war.CurrentMatch);
    EXPECT_EQ(war.CurrentMatch->MatchID, 8);
    EXPECT_EQ(war.CurrentMatch->PlayerGuildRank, 6);
    // The match itself says start_time 1, yet the record's match_start_time of 1500 wins.
    EXPECT_EQ(war.CurrentMatch->StartTime, 1500);

    // Without top-level keys the record's own are kept.
    Send(R"({"guild_war_event_data":)" + War(41) + "}");
    // The flag is still on from the first reply, so this record is taken without repeating it. Ids
    // 1 and 2 are those War writes, which shows that 7 and 8 did not linger.
    EXPECT_EQ((*wars->CurrentGuildWar()->GuildWarData->Matches)[0]->MatchID, 1);
    EXPECT_EQ(wars->CurrentGuildWar()->GuildWarData->CurrentMatch->MatchID, 2);
}

TEST_F(GuildWarManagerTest, MemoryIsKeptPerEvent) {
    Send(R"({"guild_war_active":true,"guild_war_event_data":)" + War(41) + "}");
    // An event with nothing stored reads -1 for the match but 0 for both points.
    EXPECT_EQ(wars->LastMatchID(), -1);
    EXPECT_EQ(wars->LastPlayerGuildPoints(), 0);
    EXPECT_EQ(wars->LastOpponentGuildPoints(), 0);
    wars->SetLastMatchID(1);
    wars->SetLastPlayerGuildPoints(12);
    wars->SetLastOpponentGuildPoints(9);
    // The fallback of -5 is a value the manager is not expected to store, so a missing or misspelt
    // key fails here. The event id is the key's suffix.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("guild_war_last_match.41", -5), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("guild_war_last_player_guild_points.41", -5), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("guild_war_last_opponent_guild_points.41", -5), 9);

    EXPECT_FALSE(wars->HasSeenGuildWar(41));
    wars->MarkGuildWarAsSeen(41);
    EXPECT_TRUE(wars->HasSeenGuildWar(41));
    EXPECT_FALSE(wars->HasSeenGuildWar(42));

    Send(R"({"guild_war_event_data":)" + War(42) + "}");
    // The values stored under 41 are not carried along: a new current event reads its own keys and
    // gets the defaults again.
    EXPECT_EQ(wars->LastMatchID(), -1);
    EXPECT_EQ(wars->LastPlayerGuildPoints(), 0);
}

TEST_F(GuildWarManagerTest, TheLastResultIsGivenAtMostOncePerStoredMatch) {
    EXPECT_FALSE(wars->GetLastUnviewedMatchResult());
    EXPECT_EQ(wars->LastMatchID(), -1);
    // A war without finished matches leaves the flag alone.
    Send(R"({"guild_war_active":true,"guild_war_event_data":{"id":41,"type":8}})");
    // The record holds an id and a type but no matches, so the call returns nothing and the viewed
    // flag stays at 0.
    EXPECT_FALSE(wars->GetLastUnviewedMatchResult());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("guild_war_last_match_results_viewed.41", 0), 0);

    Send(R"({"guild_war_event_data":)" + War(41) + "}");
    // No stored match matches: the flag is set anyway, so the next call gives none.
    EXPECT_FALSE(wars->GetLastUnviewedMatchResult());
    EXPECT_FALSE(wars->GetLastUnviewedMatchResult());
    // The calls above used up the result. Storing id 1, which is the finished match in War, makes
    // it available again for exactly one call.
    wars->SetLastMatchID(1);
    const auto result = wars->GetLastUnviewedMatchResult();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->MatchID, 1);
    EXPECT_FALSE(wars->GetLastUnviewedMatchResult());
}

}  // namespace
}  // namespace guildtest
