// What the multi auto-battle popups ask of the mission manager: the mission a reply unlocked,
// kept until it has been shown.
#include <gtest/gtest.h>

#include <string>

#include "battle/MultiAutoBattleNeighbours.h"
#include "campaign/MissionManager.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "support/EngineTest.h"

namespace {

class MissionMultiAutoBattleTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        JsonConverterSetup::RegisterCustomConverters();
    }
    void Send(const std::string& reply) {
        missions.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }
    engine::GameObject& object = engine::GameObject::Create("Managers");
    MissionManager& missions = object.AddComponent<MissionManager>();
};

TEST_F(MissionMultiAutoBattleTest, UnlockedMission_TheLowestNewOneStaysUntilShown) {
    missions.Startup();
    ASSERT_EQ(IMultiAutoBattleMissions::Current(), &missions);
    EXPECT_EQ(missions.UnlockedMissionID(), 0);
    Send(R"({"current_missions":{}})");
    EXPECT_EQ(missions.UnlockedMissionID(), 0);
    // Missions not held before count as unlocked, the lowest first.
    Send(R"({"current_missions":{"11":{"id":11},"10":{"id":10}}})");
    EXPECT_EQ(missions.UnlockedMissionID(), 10);
    // A pending unlock is not replaced by a later one, nor cleared by a reply without one.
    Send(R"({"current_missions":{"10":{"id":10},"11":{"id":11},"12":{"id":12},"13":{"id":13}}})");
    EXPECT_EQ(missions.UnlockedMissionID(), 10);
    Send(R"({"user_data":{"id":1}})");
    EXPECT_EQ(missions.UnlockedMissionID(), 10);
    missions.Shutdown();
    EXPECT_EQ(IMultiAutoBattleMissions::Current(), nullptr);
}

}  // namespace
