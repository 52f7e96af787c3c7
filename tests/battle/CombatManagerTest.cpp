// The battle manager's records: the current battle from every reply that carries one, and the
// interrupted battle waiting to be resumed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/CombatManager.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "net/JSONObject.h"
#include "records/ServiceCombatData.h"
#include "support/EngineTest.h"

namespace {

class CombatManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        for (const char* event : {"COMBAT_STARTED", "COMBAT_UPDATED"}) {
            Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
                event, owner_.Watch(), [this, event](std::shared_ptr<ServiceCombatData> battle) {
                    events.push_back(std::string(event) + " " + std::to_string(battle->BattleID));
                });
        }
    }
    void TearDown() override {
        owner_.End();
        testsupport::EngineTest::TearDown();
    }
    void Send(const std::string& reply) {
        combat.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }

    CombatManager& combat = engine::GameObject::Create("Managers").AddComponent<CombatManager>();
    std::vector<std::string> events;

  private:
    engine::Lifetime owner_;
};

TEST_F(CombatManagerTest, BattleRecords_StartedOnANewBattleUpdatedOnTheSameOne) {
    Send(R"({"active_battle_data":{"battle_id":9,"host_id":4}})");
    EXPECT_EQ(combat.PrevBattleJSON, R"({"battle_id":9,"host_id":4})");
    combat.ParsePreviousBattleData();
    ASSERT_NE(combat.PrevBattleData, nullptr);
    EXPECT_EQ(combat.PrevBattleData->BattleID, 9);
    EXPECT_FALSE(combat.IsInCombat());

    combat.ResumePreviousBattle();
    ASSERT_NE(combat.CombatData, nullptr);
    EXPECT_EQ(combat.CombatData->BattleID, 9);
    EXPECT_EQ(combat.PrevBattleData, nullptr);
    EXPECT_TRUE(combat.IsInCombat());
    EXPECT_TRUE(events.empty());

    Send(R"({"battle_data":{"battle_id":9}})");
    Send(R"({"battle_data":{"battle_id":10}})");
    Send(R"({"result":true})");
    EXPECT_EQ(events, (std::vector<std::string>{"COMBAT_UPDATED 9", "COMBAT_STARTED 10"}));
    EXPECT_EQ(combat.CombatData->BattleID, 10);

    // A battle that arrives drops an interrupted one still waiting.
    combat.ParsePreviousBattleData();
    ASSERT_NE(combat.PrevBattleData, nullptr);
    Send(R"({"battle_data":{"battle_id":11}})");
    EXPECT_EQ(combat.PrevBattleData, nullptr);
}

TEST_F(CombatManagerTest, Slot_FilledWhileStarted) {
    combat.Startup();
    EXPECT_EQ(IBattlegroundEffectCatalog::Current(), &combat);
    combat.Shutdown();
    EXPECT_EQ(IBattlegroundEffectCatalog::Current(), nullptr);
}

}  // namespace
