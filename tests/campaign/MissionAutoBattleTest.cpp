// What the auto-battle rows ask of the mission manager: the current mission and how many battles
// the player's energy pays for.
#include <gtest/gtest.h>

#include <string>

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "state/PlayerManager.h"
#include "support/EngineTest.h"

namespace {

class MissionAutoBattleTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
        Managers::SetPlayer(&player, player.Watch());
    }
    static void Send(GameManager& manager, const std::string& reply) {
        manager.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    engine::GameObject& object = engine::GameObject::Create("Managers");
    MissionManager& missions = object.AddComponent<MissionManager>();
    PlayerManager& player = object.AddComponent<PlayerManager>();
};

TEST_F(MissionAutoBattleTest, MaxBattles_EachBattleCostsMoreUpToTheLevelCap) {
    struct Case {
        int energy;
        const char* mission;
        int maxLevel;
        int battles;
    };
    const Case cases[] = {
        // Costs 8, 9, then 9 again at the cap of 3: 25 pays two, 8 left.
        {25, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":2})", 3, 2},
        {7, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":2})", 3, 0},
        {8, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":2})", 3, 1},
        // A maximum of 0 or less is no cap: costs 8, 9, 11, then 12.
        {37, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":2})", 0, 3},
        {37, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":2})", -1, 3},
        {37, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":2})", 3, 4},
        // The cap never lowers a level below the mission's own: 12 each at level 5.
        {33, R"({"id":7,"base_energy":5,"energy_per_level":1.5,"level":5})", 3, 2},
        // A battle that costs nothing is one battle, not an endless count.
        {3, R"({"id":7,"base_energy":0,"energy_per_level":0,"level":1})", 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.energy) + " " + c.mission);
        Send(player, R"({"config_data":{"max_adventure_mission_level":)" + std::to_string(c.maxLevel) +
                         R"(},"user_data":{"user_id":1,"energy":)" + std::to_string(c.energy) +
                         R"(,"max_energy":99,"energy_recharge_time":0}})");
        Send(missions, std::string(R"({"current_missions":{"7":)") + c.mission + "}}");
        ASSERT_EQ(player.Energy(), c.energy);
        EXPECT_EQ(missions.GetMissionMaxBattles(*missions.GetUnlockedMissionData(7)), c.battles);
    }
}

TEST_F(MissionAutoBattleTest, CurrentMission_TheFirstOpenOneElseTheHighestElseNone) {
    EXPECT_EQ(missions.CurrentMission(), nullptr);
    Send(missions, R"({"current_missions":{"0":{"id":0},"12":{"id":12},"30":{"id":30},"21":{"id":21}},)"
                   R"("mission_completions":{"12":{"mission_id":12}}})");
    ASSERT_NE(missions.CurrentMission(), nullptr);
    EXPECT_EQ(missions.CurrentMission()->MissionID, 21);
    Send(missions,
         R"({"mission_completions":{"12":{"mission_id":12},"21":{"mission_id":21},"30":{"mission_id":30}}})");
    EXPECT_EQ(missions.CurrentMission()->MissionID, 30);
}

}  // namespace
