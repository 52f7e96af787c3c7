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
#include "net/JsonConverter.h"
#include "net/ServiceBasicData.h"
#include "records/ServiceCombatAnimationData.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceComboCardData.h"
#include "responses/InitResponse.h"
#include "support/EngineTest.h"

namespace {

// Feeds JSON replies to a CombatManager and checks which records it keeps, replaces or shares.
// Send parses a text and hands it to OnAPIResponse; the listeners added in SetUp turn the two
// battle messages into strings in events, so a test can compare their order and the battle id they
// carried. The tests then read the manager's public records or ask its lookups. What one reply
// left in the manager is still there for the next Send, so the order of replies within a test
// matters.
class CombatManagerTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        for (const char* event : {"COMBAT_STARTED", "COMBAT_UPDATED"}) {
            Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
                event, owner_.Watch(), [this, event](std::shared_ptr<ServiceCombatData> battle) {
                    // The id goes into the text, so a message that carries the wrong battle fails
                    // the comparison just as a missing one does.
                    events.push_back(std::string(event) + " " + std::to_string(battle->BattleID));
                });
        }
    }
    void TearDown() override {
        // The listeners capture this and were registered under this lifetime, so it is ended while
        // events still exists and before the base fixture's own teardown.
        owner_.End();
        testsupport::EngineTest::TearDown();
    }
    void Send(const std::string& reply) {
        // The parsed reply is a temporary here. Tests that read the reply again afterwards parse
        // it themselves and call OnAPIResponse directly.
        combat.OnAPIResponse(*VyxCore::Data::JSONObject::FromText(reply, false));
    }

    // Created by a member initialiser, so the component exists before SetUp adds the first
    // listener.
    CombatManager& combat = engine::GameObject::Create("Managers").AddComponent<CombatManager>();
    std::vector<std::string> events;

  private:
    engine::Lifetime owner_;
};

// An interrupted battle passes through three stages: text in PrevBattleJSON, a record in
// PrevBattleData after parsing, and CombatData after the resume. The resume raises neither
// message.
TEST_F(CombatManagerTest, BattleRecords_StartedOnANewBattleUpdatedOnTheSameOne) {
    // The start-up reply's text; a later reply does not write it.
    combat.PrevBattleJSON = R"({"battle_id":9,"host_id":4})";
    // The ids differ (8 here, 9 in the stored text), so a manager that overwrote the text from
    // this reply would be noticed.
    Send(R"({"active_battle_data":{"battle_id":8}})");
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

    // The resumed battle 9 is current, so a reply with 9 is an update and one with 10 is a start.
    // The third reply has no battle_data; it raises nothing and leaves 10 in place.
    Send(R"({"battle_data":{"battle_id":9}})");
    Send(R"({"battle_data":{"battle_id":10}})");
    Send(R"({"result":true})");
    EXPECT_EQ(events, (std::vector<std::string>{"COMBAT_UPDATED 9", "COMBAT_STARTED 10"}));
    EXPECT_EQ(combat.CombatData->BattleID, 10);

    // A battle that arrives drops an interrupted one still waiting.
    combat.ParsePreviousBattleData();
    // A record comes out a second time, so neither the first parse nor the resume used up
    // PrevBattleJSON.
    ASSERT_NE(combat.PrevBattleData, nullptr);
    Send(R"({"battle_data":{"battle_id":11}})");
    EXPECT_EQ(combat.PrevBattleData, nullptr);
}

TEST_F(CombatManagerTest, BattleData_StartedForANewBattleUpdatedForTheCurrentOne) {
    struct Case {
        const char* name;
        std::vector<const char*> replies;
        std::vector<std::string> events;
        // 64 bits wide because one case uses 900000000001, which a 32-bit integer cannot hold.
        std::int64_t current;
    };
    const Case cases[] = {
        {"no current record", {R"({"battle_data":{"battle_id":5}})"}, {"COMBAT_STARTED 5"}, 5},
        {"same id twice",
         {R"({"battle_data":{"battle_id":5}})", R"({"battle_data":{"battle_id":5}})"},
         {"COMBAT_STARTED 5", "COMBAT_UPDATED 5"},
         5},
        {"another id",
         {R"({"battle_data":{"battle_id":5}})", R"({"battle_data":{"battle_id":6}})"},
         {"COMBAT_STARTED 5", "COMBAT_STARTED 6"},
         6},
        {"a 64-bit id",
         {R"({"battle_data":{"battle_id":900000000001}})"},
         {"COMBAT_STARTED 900000000001"},
         900000000001},
        {"a refusal keeps the record",
         {R"({"battle_data":{"battle_id":5}})", R"({"result":false,"result_message":"No"})"},
         {"COMBAT_STARTED 5"},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one manager. Without this reset the record with id 5 left by the first
        // case would turn the next case's first message into COMBAT_UPDATED.
        combat.CombatData = nullptr;
        events.clear();
        for (const char* reply : c.replies) Send(reply);
        EXPECT_EQ(events, c.events);
        ASSERT_NE(combat.CombatData, nullptr);
        EXPECT_EQ(combat.CombatData->BattleID, c.current);
    }
}

// The key is present but its value is no battle: the wrong JSON type, an id that is text, negative
// or 0, or an empty object. The manager keeps the old record, logs once, raises no message and
// turns the reply itself into a refusal.
TEST_F(CombatManagerTest, BattleDataWithoutABattle_IsABadReplyThatKeepsTheRecordAndIsRefused) {
    for (const char* field : {R"("x")", "null", "[1,2]", "7", R"({"battle_id":"abc"})", R"({"battle_id":-5})",
                              R"({"battle_id":0,"turn":{}})", "{}"}) {
        SCOPED_TRACE(field);
        combat.CombatData = nullptr;
        Send(R"({"battle_data":{"battle_id":5}})");
        // Setting up battle 5 raised its own COMBAT_STARTED; clearing that and the log leaves only
        // what the bad reply causes.
        events.clear();
        log.Clear();
        const auto reply =
            VyxCore::Data::JSONObject::FromText(std::string(R"({"result":true,"battle_data":)") + field + "}", false);
        combat.OnAPIResponse(*reply);
        EXPECT_TRUE(events.empty());
        ASSERT_NE(combat.CombatData, nullptr);
        EXPECT_EQ(combat.CombatData->BattleID, 5);
        EXPECT_EQ(log.CountContaining("bad reply: \"battle_data\" holds no battle"), 1u);
        // Read from the same object the manager handled. It was sent with "result":true and now
        // gives false, so the refusal was written into the reply, where later readers find it.
        const VyxCore::Data::ServiceBasicData header(reply);
        EXPECT_FALSE(header.Result) << "the caller sees a refusal";
        EXPECT_EQ(header.ResultMessage(), CombatManager::kBadReply);
    }
}

TEST_F(CombatManagerTest, AnimationConfigs_OneEntryServesAllItsSkillsAndAReplyReplacesThemAll) {
    JsonConverterSetup::RegisterCustomConverters();
    Send(R"({"skill_animation_data":[{"skill_id":["0","strike","slow"],"actor_effect":{"asset":"Lunge",)"
         R"("bundle":2},"status_change_delay":0.25},{"skill_id":["heal"],"pulse_target":true}]})");
    // Two entries make four keys: three ids from the first and one from the second.
    ASSERT_EQ(combat.AnimationConfigs.size(), 4u);
    // A reference into the map, so it is used only before the later reply that replaces the
    // entries.
    const auto& attack = combat.AnimationConfigs.at("0");
    // This compares pointers: the three ids share one record, not three equal copies.
    EXPECT_EQ(attack, combat.AnimationConfigs.at("strike"));
    EXPECT_EQ(attack, combat.AnimationConfigs.at("slow"));
    ASSERT_TRUE(attack->HasActorEffect());
    EXPECT_EQ(attack->ActorEffect->Asset, "Lunge");
    EXPECT_FLOAT_EQ(attack->StatusChangeDelay, 0.25f);
    EXPECT_TRUE(combat.AnimationConfigs.at("heal")->PulseTarget);

    Send(R"({"result":true})");
    EXPECT_EQ(combat.AnimationConfigs.size(), 4u) << "a reply without the key keeps them";
    Send(R"({"skill_animation_data":[{"skill_id":["evade"]}]})");
    ASSERT_EQ(combat.AnimationConfigs.size(), 1u);
    EXPECT_TRUE(combat.AnimationConfigs.contains("evade"));
    // An empty list clears the map, while a missing key, as above, leaves it alone.
    Send(R"({"skill_animation_data":[]})");
    EXPECT_TRUE(combat.AnimationConfigs.empty());
}

// The typed reply read after the manager holds the effects the manager read from the same reply;
// a reply the manager never read is read anew, to the same values.
TEST_F(CombatManagerTest, BattlegroundEffects_TheTypedReplySharesTheRecordsTheManagerRead) {
    JsonConverterSetup::RegisterCustomConverters();
    // Two spellings feed the same field: "id" gives EffectID 4 and "bg_effect" gives EffectID 9.
    // The id 4 occurs twice, to test the lookup further down.
    const std::string text = R"({"battleground_effect_data":[{"id":4,"name":"Fog","web_picture":"fog.png"},)"
                             R"({"bg_effect":9,"effect":{"card_ids":[3,5]}},{"id":4,"name":"Later"}]})";
    auto reply = VyxCore::Data::JSONObject::FromText(text, false);
    // The manager has to handle the reply before InitResponse is built from the same object; that
    // order is what lets both end up with the same records.
    combat.OnAPIResponse(*reply);
    const InitResponse typed(reply);
    ASSERT_EQ(typed.BattlegroundEffects.size(), 3u);
    ASSERT_EQ(combat.BattlegroundEffects().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(typed.BattlegroundEffects[i], combat.BattlegroundEffects()[i]);

    // The same text parsed into a new object the manager has not handled, so the records are
    // different objects with equal values.
    const InitResponse unread(VyxCore::Data::JSONObject::FromText(text, false));
    ASSERT_EQ(unread.BattlegroundEffects.size(), 3u);
    EXPECT_NE(unread.BattlegroundEffects[0], combat.BattlegroundEffects()[0]);
    for (const auto* effects : {&typed.BattlegroundEffects, &unread.BattlegroundEffects}) {
        EXPECT_EQ((*effects)[0]->EffectID, 4);
        EXPECT_EQ((*effects)[0]->Icon, "fog.png");
        EXPECT_EQ((*effects)[1]->EffectID, 9);
        ASSERT_TRUE((*effects)[1]->AffectedCards.has_value());
        EXPECT_EQ(*(*effects)[1]->AffectedCards, (std::vector<int>{3, 5}));
        EXPECT_FALSE((*effects)[0]->AffectedCards.has_value());
    }
    ASSERT_NE(combat.GetBattlegroundEffect(4), nullptr);
    EXPECT_EQ(combat.GetBattlegroundEffect(4), combat.BattlegroundEffects()[0]) << "the first of an id";

    Send(R"({"battleground_effect_data":[]})");
    EXPECT_TRUE(combat.BattlegroundEffects().empty());
    EXPECT_EQ(typed.BattlegroundEffects.size(), 3u) << "the typed reply keeps what it was given";
}

TEST_F(CombatManagerTest, ComboLookups_EitherOrderListPrecedenceTiesAndPower) {
    Send(R"({"battle_data":{"battle_id":3,"card_map":{"3":{"unit_id":101},"7":{"unit_id":102}},)"
         R"("available_combo_data":[)"
         R"({"card_id":11,"card_uid1":3,"card_uid2":7,"stats":{"power":4}},)"
         R"({"card_id":12,"card_uid1":3,"card_uid2":8,"stats":{"power":9}},)"
         R"({"card_id":13,"card_uid1":9,"card_uid2":3,"stats":{"power":9}},)"
         R"({"card_id":14,"card_uid1":5,"card_uid2":6,"stats":{"power":0}}],)"
         R"("available_hand_combo_data":[)"
         R"({"card_id":21,"card_uid1":7,"card_uid2":3,"stats":{"power":50}},)"
         R"({"card_id":22,"card_uid1":4,"card_uid2":2,"stats":{"power":1}}]}})");
    struct Pair {
        int uid1;
        int uid2;
        int combo;  // 0: none
    };
    // The pair 7 and 3 is in both lists, as combo 11 with power 4 and as hand combo 21 with power
    // 50. The answer is 11, so the list decides and not the power. Cards 2 and 4 are paired only
    // in the hand list, which gives 22.
    for (const Pair& p : {Pair{7, 3, 11}, Pair{3, 7, 11}, Pair{2, 4, 22}, Pair{3, 4, 0}, Pair{6, 5, 14}}) {
        SCOPED_TRACE(std::to_string(p.uid1) + "+" + std::to_string(p.uid2));
        const auto combo = combat.GetComboResult(p.uid1, p.uid2);
        EXPECT_EQ(combo ? combo->CardID : 0, p.combo);
    }
    // Card 3 is in combos 11, 12 and 13 with powers 4, 9 and 9, and 12 is the first of the equal
    // ones. Card 5 is only in combo 14, whose power is 0, and card 4 only in the hand list, so
    // both find none.
    struct Best {
        int uid;
        int combo;
    };
    // The hand combos are not looked at; equal power keeps the first; power 0 never counts.
    for (const Best& b : {Best{3, 12}, Best{7, 11}, Best{9, 13}, Best{5, 0}, Best{4, 0}, Best{42, 0}}) {
        SCOPED_TRACE(b.uid);
        const auto combo = combat.GetBestComboResultForCard(b.uid);
        EXPECT_EQ(combo ? combo->CardID : 0, b.combo);
    }
    // The map is looked up by card uid, and unit_id becomes CardID. Uid 8 takes part in combo 12
    // but is not in card_map, so it has no card data.
    ASSERT_NE(combat.GetCombatCardData(7), nullptr);
    EXPECT_EQ(combat.GetCombatCardData(7)->CardID, 102);
    EXPECT_EQ(combat.GetCombatCardData(8), nullptr);
}

// Startup makes this manager the current catalogue, and Shutdown empties the slot so that it does
// not go on pointing at a stopped manager.
TEST_F(CombatManagerTest, Slot_FilledWhileStarted) {
    combat.Startup();
    EXPECT_EQ(IBattlegroundEffectCatalog::Current(), &combat);
    combat.Shutdown();
    EXPECT_EQ(IBattlegroundEffectCatalog::Current(), nullptr);
}

}  // namespace
