// What the arena manager takes from every reply, in its order, and the values it derives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "arena/ArenaManager.h"
#include "core/AbstractManagers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Lifetime.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "net/TimeManager.h"
#include "records/ServiceOpponentData.h"
#include "records/ServicePVPLevelData.h"
#include "state/PlayerNeighbours.h"
#include "support/EngineTest.h"

namespace {

// Keeps the token of each adjust event in the order sent, as its own string, because the view
// passed in need not outlive the call. Publisher events are dropped, so a test can compare the
// whole list with the tokens it expects.
class RecordingAttribution : public IAttributionEvents {
  public:
    void SendAdjustEvent(std::string_view token) override { sent.emplace_back(token); }
    void SendPublisherEvent(std::string_view) override {}
    std::vector<std::string> sent;
};

class ArenaRepliesTest : public testsupport::EngineTest {
  protected:
    // The converters are registered before a test sends its first reply. Both listeners are tied
    // to `alive`, which TearDown ends before it empties the attribution slot.
    void SetUp() override {
        JsonConverterSetup::RegisterCustomConverters();
        IAttributionEvents::SetCurrent(&attribution, alive.Watch());
        VyxCore::AbstractManagers::SetGameTime(&clock, clock.Watch());
        Messenger::AddListener<>("HUNTING_RIVALS_UPDATED", alive.Watch(), [this] { ++rivalBroadcasts; });
        // The listener reads the opponent while the event is being raised, so the recorded line
        // shows which opponent was already in place at that moment and not just the state after
        // the reply.
        arena.PvpDataUpdated.AddListener(alive, [this](const PlayerPvpData& record) {
            order.push_back("pvp_data level " + std::to_string(record.Level) + ", opponent " +
                            (arena.PVPOpponent() ? arena.PVPOpponent()->Name : "none"));
        });
    }
    void TearDown() override {
        alive.End();
        IAttributionEvents::SetCurrent(nullptr, {});
        EngineTest::TearDown();
    }
    // Hands the reply straight to the handler, so a test needs no server. The text has to parse as
    // a JSON object, since the result is dereferenced at once.
    void Send(const std::string& reply) {
        arena.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    // Builds a reply with nothing but a level: Level(5) gives {"pvp_data":{"level":5}}.
    static std::string Level(int level) { return R"({"pvp_data":{"level":)" + std::to_string(level) + "}}"; }

    engine::Lifetime alive;
    RecordingAttribution attribution;
    // Has to stay above `arena` and `clock`: members are initialised in declaration order, and
    // both are added to this object.
    engine::GameObject& registry = engine::GameObject::Create("Managers");
    ArenaManager& arena = registry.AddComponent<ArenaManager>();
    TimeManager& clock = registry.AddComponent<TimeManager>();
    int rivalBroadcasts = 0;
    std::vector<std::string> order;
};

TEST_F(ArenaRepliesTest, HuntingTargets_EmptyClearsQuietlyAndAListMakesTheFirstTheOpponentOnce) {
    // Three targets raise one broadcast, not one each, and the first of them, id 7, becomes the
    // opponent.
    Send(R"({"hunting_targets":[{"user_id":7,"name":"Ann"},{"user_id":8,"name":"Bo"},{"user_id":9,"name":"Cy"}]})");
    ASSERT_NE(arena.PVPOpponent(), nullptr);
    EXPECT_EQ(arena.PVPOpponent()->UserID, 7);
    EXPECT_EQ(rivalBroadcasts, 1);
    Send(R"({"hunting_targets":[]})");
    EXPECT_EQ(arena.PVPOpponent(), nullptr);
    EXPECT_EQ(rivalBroadcasts, 1) << "an empty list raises nothing";
    Send(R"({"result":true})");
    EXPECT_EQ(rivalBroadcasts, 1) << "a reply without arena keys changes nothing";

    // Nothing is sent for an opponent that is not there.
    EXPECT_FALSE(arena.StartArenaBattle(std::function<void(StartArenaBattleResponse&)>()));
    EXPECT_FALSE(arena.StartPracticeBattle({}));
    EXPECT_FALSE(arena.StartAutoBattle(3, {}).IsRunning());
    EXPECT_TRUE(attribution.sent.empty()) << "no battle, no arena-battle event";
}

TEST_F(ArenaRepliesTest, OnAPIResponse_OpponentFirstThenTheRecordItsEventAndTheTablesLast) {
    // The reply names the record before the targets, yet the recorded line must already say Ann.
    // The order therefore comes from the manager and not from the order of the keys.
    Send(R"({"pvp_data":{"level":3},"hunting_targets":[{"user_id":7,"name":"Ann"}],)"
         R"("pvp_ranks":[{"id":1},{"id":2},{"id":3,"platinum":1}]})");
    EXPECT_EQ(order, (std::vector<std::string>{"pvp_data level 3, opponent Ann"}));
    ASSERT_TRUE(arena.PlayerPvPData().has_value());
    EXPECT_EQ(arena.RankData().size(), 3u);
    Send(R"({"hunting_targets":[]})");
    EXPECT_EQ(order.size(), 1u) << "no record, no event";
}

TEST_F(ArenaRepliesTest, LevelSteps_OntoFiveTenAndFifteenFromAKnownLevelOnly) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> sent;
    };
    // A token goes out only when the new level is exactly 5, 10 or 15 and lies above a known
    // earlier one. So 12 to 15 counts although it skips two levels, while 4 to 6 never lands on 5
    // and sends nothing.
    const std::vector<Case> cases = {
        {0, 5, {}},  // the first record
        {4, 5, {std::string(ArenaManager::kLevel5Token)}},
        {9, 10, {std::string(ArenaManager::kLevel10Token)}},
        {12, 15, {std::string(ArenaManager::kLevel15Token)}},
        {4, 6, {}},    // a jump over 5
        {14, 16, {}},  // a jump over 15
        {10, 10, {}},  // the same level again
        {11, 10, {}},  // a drop onto 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Each row gets its own manager, since a level left from the row before would count as the
        // known level. A `from` of 0 sends no first reply, which leaves the manager without a
        // record.
        ArenaManager& fresh = registry.AddComponent<ArenaManager>();
        if (c.from > 0) fresh.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(Level(c.from), false));
        // Cleared between the two replies, so that only the step from `from` to `to` is judged.
        attribution.sent.clear();
        fresh.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(Level(c.to), false));
        EXPECT_EQ(attribution.sent, c.sent);
        engine::DestroyImmediate(&fresh);
    }
}

TEST_F(ArenaRepliesTest, PvpRanks_StableByIdAndGetPlatinumRankIsTheFirstPlatinum) {
    EXPECT_EQ(arena.GetPlatinumRank(), nullptr) << "an empty table";
    // Ids 3, 2, 1, 2 come out as 1, 2, 2, 3. The two rows with id 2 keep the order of the reply,
    // which decides which platinum row is found first.
    Send(R"({"pvp_ranks":[{"id":3,"image":"c"},{"id":2,"image":"first two","platinum":1},)"
         R"({"id":1,"image":"a"},{"id":2,"image":"second two","platinum":1}]})");
    std::vector<std::string> images;
    for (const auto& level : arena.RankData()) images.push_back(level->Image);
    EXPECT_EQ(images, (std::vector<std::string>{"a", "first two", "second two", "c"}));
    ASSERT_NE(arena.GetPlatinumRank(), nullptr);
    EXPECT_EQ(arena.GetPlatinumRank()->Image, "first two");
    for (const auto& level : arena.RankData()) EXPECT_EQ(level->BasePoints, 0) << "never sent";
    // A new table replaces the old one and is not merged into it: after this reply no platinum row
    // is left to find.
    Send(R"({"pvp_ranks":[{"id":1}]})");
    EXPECT_EQ(arena.GetPlatinumRank(), nullptr);
    Send(R"({"pvp_ranks":[]})");
    EXPECT_EQ(arena.GetRankData(4), nullptr) << "an empty table has no fallback";
}

TEST_F(ArenaRepliesTest, WinStreak_CountsBeforeItsEndTimeAndIsZeroFromIt) {
    EXPECT_EQ(arena.WinStreak(), 0) << "no record";
    Send(R"({"pvp_data":{"level":2,"winstreak_data":{"wins":3,"max_wins":5,"end_time":5000,"bonus":0.25}}})");
    struct Case {
        std::int64_t now;
        int wins;
        float bonus;
    };
    // The end time itself is already outside the streak: 4999 still gives 3 wins and 0.25, 5000
    // gives zero for both. No new reply arrives between the rows, so the answer has to follow the
    // clock at each call.
    for (const Case& c : {Case{4999, 3, 0.25f}, Case{5000, 0, 0}, Case{6000, 0, 0}}) {
        SCOPED_TRACE(c.now);
        clock.updateTime(c.now);
        EXPECT_EQ(arena.WinStreak(), c.wins);
        EXPECT_FLOAT_EQ(arena.WinStreakBonus(), c.bonus);
    }
}

TEST_F(ArenaRepliesTest, HasClaimableSFCSeasonRewards_ARankAtOrAboveTheBestUnclaimedAboveZero) {
    struct Case {
        const char* record;
        const char* ranks;
        bool claimable;
    };
    const char* ranks = R"([{"id":0,"claimed":0},{"id":1,"claimed":0},{"id":2,"claimed":1}])";
    // With rank 1 the only unclaimed one above zero in `ranks`, a best rank of 2 reaches it and
    // the answer is true. A best rank of 0 does not, although rank 0 is unclaimed too. A best rank
    // of -1 gives way to the current rank, and with both at -1 nothing can be claimed.
    const std::vector<Case> cases = {
        {R"({"sfc_rank":0,"max_sfc_rank":0})", ranks, false},  // rank 0 is never claimable
        {R"({"sfc_rank":2,"max_sfc_rank":2})", ranks, true},
        {R"({"sfc_rank":2,"max_sfc_rank":-1})", ranks, true},  // the current rank stands in
        {R"({"sfc_rank":-1,"max_sfc_rank":-1})", ranks, false},
        {R"({"sfc_rank":2,"max_sfc_rank":2})", R"([{"id":0,"claimed":1},{"id":1,"claimed":1}])", false},
        {R"({"sfc_rank":2,"max_sfc_rank":2})", nullptr, false},  // no rank table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.record) + (c.ranks ? c.ranks : " no table"));
        ArenaManager& fresh = registry.AddComponent<ArenaManager>();
        std::string reply = std::string(R"({"pvp_data":)") + c.record;
        // A null table leaves the key out altogether, which is not the same as sending an empty
        // list. The closing brace is added later, so the reply is valid either way.
        if (c.ranks) reply += std::string(R"(,"pvp_sfc_ranks":)") + c.ranks;
        fresh.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply + "}", false));
        EXPECT_EQ(fresh.HasClaimableSFCSeasonRewards(), c.claimable);
        engine::DestroyImmediate(&fresh);
    }
}

TEST_F(ArenaRepliesTest, Requests_WithoutAServerNothingIsSentAndRankingsGoUnanswered) {
    // An opponent is set first, so the refusals below cannot come from a missing one.
    Send(R"({"hunting_targets":[{"user_id":7,"name":"Ann"}]})");
    EXPECT_FALSE(arena.StartPracticeBattle({}));
    EXPECT_FALSE(arena.StartGuildBattle(12, {}));
    EXPECT_FALSE(arena.RefreshArenaOpponent({}));
    EXPECT_FALSE(arena.GetArenaOpponent());
    EXPECT_FALSE(arena.ClaimSFCSeasonRewards(1, {}));
    bool answered = false;
    // The callback is not run at all, not even with an empty answer, so a caller must not count on
    // it to end a waiting state.
    arena.GetGlobalRankings([&answered](GetRankingsResponse&) { answered = true; });
    EXPECT_FALSE(answered);
    EXPECT_EQ(arena.GlobalRankings(), nullptr);
}

}  // namespace
