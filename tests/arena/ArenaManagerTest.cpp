// The arena manager's ladder and the player's arena record, from the replies.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "arena/ArenaManager.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServicePVPLevelData.h"
#include "support/EngineTest.h"

namespace {

class ArenaManagerTest : public testsupport::EngineTest {
  protected:
    void Send(const std::string& reply) {
        arena.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    ArenaManager& arena = engine::GameObject::Create("Managers").AddComponent<ArenaManager>();
};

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
    EXPECT_EQ(arena.PlayerPvPData()->Points(), 1320);
    arena.Shutdown();
    EXPECT_EQ(arena.PlayerPvPData()->Points(), 40);
}

}  // namespace
