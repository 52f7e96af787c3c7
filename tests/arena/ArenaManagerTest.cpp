// The arena manager's ladder and the player's arena record, from the replies.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "arena/ArenaManager.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/IArenaLeague.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceSFCRankData.h"
#include "support/EngineTest.h"

namespace {

class ArenaManagerTest : public testsupport::EngineTest {
  protected:
    void Send(const std::string& reply) {
        arena.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    ArenaManager& arena = engine::GameObject::Create("Managers").AddComponent<ArenaManager>();
};

// Before a table arrives even level 1 gives null. Afterwards 0 and -4 are read as level 1, and 99,
// which has no row, gets the row with the highest id, 3. The rows are sent out of order, so the
// highest cannot simply be the last one received.
TEST_F(ArenaManagerTest, GetRankData_TheLevelOfThatIdBelowTwoAsOneElseTheHighest) {
    JsonConverterSetup::RegisterCustomConverters();
    EXPECT_EQ(arena.GetRankData(1), nullptr);
    Send(R"({"pvp_ranks":[{"id":3,"points":900},{"id":1,"points":100},{"id":2,"points":250,"platinum":1}]})");
    struct Case {
        int level;
        int id;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{-4, 1}, Case{2, 2}, Case{3, 3}, Case{99, 3}}) {
        SCOPED_TRACE(c.level);
        ASSERT_NE(arena.GetRankData(c.level), nullptr);
        EXPECT_EQ(arena.GetRankData(c.level)->Id, c.id);
    }

    EXPECT_EQ(arena.PlayerArenaLevel(), 0);
    Send(R"({"pvp_data":{"level":2,"points":40,"rating":1320}})");
    EXPECT_EQ(arena.PlayerArenaLevel(), 2);
    // The ladder the arena record asks decides which of its numbers counts.
    arena.Startup();
    // Level 2 is platinum in the ladder sent above. While the manager is started as the league,
    // the record counts its rating, 1320. After Shutdown there is no ladder to ask, and the same
    // record counts its points, 40.
    EXPECT_EQ(arena.PlayerPvPData()->Points(), 1320);
    arena.Shutdown();
    EXPECT_EQ(arena.PlayerPvPData()->Points(), 40);
}

}  // namespace

namespace {

TEST_F(ArenaManagerTest, SFCRanks_SortedByRankAndGetSFCRankIsTheLastPositionReached) {
    JsonConverterSetup::RegisterCustomConverters();
    // No table and an empty table are kept apart: the optional stays unset until a reply carries
    // the key, and an empty list sets it. The rank is -1 in both cases.
    EXPECT_FALSE(arena.SFCRankData().has_value()) << "none before a reply carries the table";
    EXPECT_EQ(arena.GetSFCRank(5000), -1);
    Send(R"({"pvp_sfc_ranks":[{"id":2,"name":"Gold","min_points":2000},{"id":0,"name":"Bronze","min_points":0},)"
         R"({"id":1,"name":"Silver","min_points":1000,"asset":"badge_silver","bundle_id":3}]})");
    ASSERT_TRUE(arena.SFCRankData().has_value());
    ASSERT_EQ(arena.SFCRankData()->size(), 3u);
    EXPECT_EQ((*arena.SFCRankData())[1]->Name, "Silver");
    EXPECT_EQ((*arena.SFCRankData())[1]->AssetPrefabData.assetName, "badge_silver");
    struct Case {
        int points;
        int rank;
    };
    // The minimum is inclusive: 999 is still rank 0 and 1000 is rank 1. For 1250 the minimums 0
    // and 1000 are reached but 2000 is not, which gives position 1. Points below the first minimum
    // give -1.
    for (const Case& c : {Case{-1, -1}, Case{0, 0}, Case{999, 0}, Case{1000, 1}, Case{1250, 1}, Case{2000, 2},
                          Case{99999, 2}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(arena.GetSFCRank(c.points), c.rank);
    }
    Send(R"({"pvp_sfc_ranks":[]})");
    EXPECT_TRUE(arena.SFCRankData().has_value() && arena.SFCRankData()->empty()) << "an empty table is a table";
    EXPECT_EQ(arena.GetSFCRank(0), -1);
}

TEST_F(ArenaManagerTest, Startup_FillsTheLeagueSlotAndPlayerLevelDataIsTheRecordsLevel) {
    JsonConverterSetup::RegisterCustomConverters();
    Send(R"({"pvp_ranks":[{"id":1,"points":100},{"id":2,"points":250}],"pvp_data":{"level":2,"points":40}})");
    // The level data is found by looking up the record's level, 2, in the ladder, and this works
    // before Startup. Startup only matters to code that reaches the manager through the league
    // slot, and Shutdown empties that slot again.
    ASSERT_NE(arena.PlayerPvPLevelData(), nullptr);
    EXPECT_EQ(arena.PlayerPvPLevelData()->Id, 2);
    EXPECT_EQ(IArenaLeague::Current(), nullptr);
    arena.Startup();
    EXPECT_EQ(IArenaLeague::Current(), &arena);
    arena.Shutdown();
    EXPECT_EQ(IArenaLeague::Current(), nullptr);
}

}  // namespace
