// The siege manager: the phase by the event's times (each end inclusive), the rank's fallbacks, the
// order of its two events, bad input and the seen marker.
#include <gtest/gtest.h>

#include "GuildFixture.h"
#include "records/ServiceEventData.h"
#include "records/ServiceSiegeHistoryData.h"
#include "records/ServiceSiegeStatusData.h"

namespace guildtest {
namespace {

using GuildSiegeManagerTest = GuildTest;

// Walks one hand-built event through its phases by moving the fixture's clock. An end still
// belongs to the phase it closes: at 100 the event is in OptIn, at 101 in Matchmaking. Only after
// the last end, at 601, is it Over.
TEST_F(GuildSiegeManagerTest, PhaseAtEachBoundary) {
    // The clock only moves forward from the fixture's 1000: every time is counted from there.
    constexpr std::int64_t base = 1000;
    ServiceEventData siege;
    siege.Type = 9;
    siege.OptInEndTime = base + 100;
    siege.MatchmakingEndTime = base + 200;
    siege.PrepEndTime = base + 300;
    siege.EndTime = base + 400;
    siege.ScoringEndTime = base + 500;
    siege.ClaimEndTime = base + 600;
    siege.StartTime = base + 900;  // takes no part
    // Rows have to stay in rising time order, since the loop moves one shared clock that does not
    // go back.
    const std::vector<std::pair<std::int64_t, TSiegePhase>> table = {
        {50, TSiegePhase::OptIn},       {100, TSiegePhase::OptIn},    {101, TSiegePhase::Matchmaking},
        {200, TSiegePhase::Matchmaking}, {300, TSiegePhase::Prep},     {301, TSiegePhase::Battle},
        {400, TSiegePhase::Battle},     {401, TSiegePhase::Scoring},  {500, TSiegePhase::Scoring},
        {501, TSiegePhase::Ended},      {600, TSiegePhase::Ended},    {601, TSiegePhase::Over},
    };
    for (const auto& [now, phase] : table) {
        SCOPED_TRACE(now);
        clock->updateTime(base + now);
        EXPECT_EQ(sieges->GetSiegePhase(&siege), phase);
    }
    // No running siege event: no phase, no end.
    EXPECT_EQ(sieges->GetSiegePhase(), TSiegePhase::None);
    EXPECT_EQ(sieges->GetSiegePhaseEndTime(), 0);
    // The loop left the clock at base + 601, past the last end, so this event is Over and has no
    // end to count to: 0, the same answer as without an event.
    EXPECT_EQ(sieges->GetSiegePhaseEndTime(&siege), 0);
}

// The rank is the status's end_rank, else its live rank, else the end_rank of the first history
// entry, else -1. A rank of 0 counts as not known and falls through to the next source.
TEST_F(GuildSiegeManagerTest, RankFallsBackFromFinalToLiveToHistoryToMinusOne) {
    struct Case {
        const char* name;
        const char* reply;
        int rank;
    };
    // The rows build on each other, because a reply changes only the keys it carries. The history
    // row yields 11 from its first entry, not 4. That 11 stays hidden behind the live 5 and the
    // final 2, and comes back once a null status drops both. The last row empties the history as
    // well, which leaves -1.
    const std::vector<Case> table = {
        {"nothing known", R"({})", -1},
        {"status without ranks, no history", R"({"guild_siege_status":{"end_rank":0,"rank":0}})", -1},
        {"history", R"({"guild_siege_history":[{"event_id":3,"end_rank":11},{"event_id":2,"end_rank":4}]})", 11},
        {"live rank", R"({"guild_siege_status":{"rank":5}})", 5},
        {"final rank wins", R"({"guild_siege_status":{"rank":5,"end_rank":2}})", 2},
        {"status ended, history stays", R"({"guild_siege_status":null})", 11},
        {"empty history", R"({"guild_siege_history":[]})", -1},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        Send(c.reply);
        EXPECT_EQ(sieges->GetSiegeRank(), c.rank);
    }
}

// The status is announced first even where the reply names the history first. A key announces its
// update by being present, even if its value is an empty object or of the wrong kind.
TEST_F(GuildSiegeManagerTest, StatusIsAnnouncedBeforeHistory) {
    struct Case {
        const char* name;
        const char* reply;
        std::vector<std::string> order;
    };
    const std::vector<Case> table = {
        {"both", R"({"guild_siege_history":[],"guild_siege_status":{"min_members":8}})",
         {"GUILD_SIEGE_STATUS_UPDATED", "GUILD_SIEGE_HISTORY_UPDATED"}},
        {"history only", R"({"guild_siege_history":[{"event_id":1}]})", {"GUILD_SIEGE_HISTORY_UPDATED"}},
        {"a history that is no list", R"({"guild_siege_history":{"x":1}})", {"GUILD_SIEGE_HISTORY_UPDATED"}},
        {"a status without times", R"({"guild_siege_status":{}})", {"GUILD_SIEGE_STATUS_UPDATED"}},
        {"neither", R"({"user_data":{}})", {}},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.name);
        // The recorded names pile up across sends, so without this a row would also see those of
        // the rows before it.
        order.clear();
        Send(c.reply);
        EXPECT_EQ(order, c.order);
    }
    // What is left shows that bad input resets old values. The empty status replaced the minimum
    // of 8 with 0, and the history that was no list dropped the entry of the row before.
    ASSERT_TRUE(sieges->SiegeStatus());
    EXPECT_EQ(sieges->SiegeStatus()->LastUpdateTime, 0);
    EXPECT_EQ(sieges->MinimumMemberReq, 0);
    EXPECT_TRUE(sieges->SiegeHistory().empty());
}

// Asking before marking shows that unseen is the default. Asking for 43 afterwards shows that the
// mark is kept by event id and is not one flag for all.
TEST_F(GuildSiegeManagerTest, SeenMarkerIsPerEvent) {
    EXPECT_FALSE(sieges->HasSeenGuildSiege(42));
    sieges->MarkGuildSiegeAsSeen(42);
    EXPECT_TRUE(sieges->HasSeenGuildSiege(42));
    EXPECT_FALSE(sieges->HasSeenGuildSiege(43));
}

}  // namespace
}  // namespace guildtest
