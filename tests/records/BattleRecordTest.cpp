/*
 * Checks how a battle reply becomes a ServiceCombatData, whose constructor does the reading. It
 * takes the decks, turns, card map, results and rewards, then applies the optional state_data
 * snapshot of a battle in progress, which corrects deck sizes, health and card stats and sets the
 * turn to resume from. Which side counts as player and which as enemy depends on the host fields
 * and on the fixture's player id. One test reads a full fixture and another its snapshot; the rest
 * use short inline replies, mostly in tables, to pin down one rule at a time.
 */
#include "records/PlayerRecordsFixture.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceCombatTurnData.h"
#include "records/ServiceComboCardData.h"
#include "records/ServiceRewardData.h"

namespace {

// Gives the player a fixed id so that tests can choose whether the player hosts the battle.
class BattleRecordTest : public PlayerRecordsTest {
  protected:
    void SetUp() override {
        // The base setup runs first, and the id must be set before any battle is built, because
        // fields such as PlayerMaxHealth are filled during construction and depend on who the
        // player is.
        PlayerRecordsTest::SetUp();
        player.userID = 4711;
    }

    // Builds a battle from inline JSON. The text need not be complete or even an object, which the
    // tests on missing sections rely on.
    static std::unique_ptr<ServiceCombatData> Battle(const std::string& json) {
        return std::make_unique<ServiceCombatData>(Node(json));
    }
};

TEST_F(BattleRecordTest, CombatData_ReadsAWholeBattle) {
    auto reply = Fixture("battle.json");
    ServiceCombatData battle(Field(reply, "battle_data"));

    // This id is 2^53 + 1, which a double cannot hold exactly. Reading it through a floating point
    // number would give a neighbouring value, so the test proves that the id stays an integer
    // throughout.
    EXPECT_EQ(battle.BattleID, 9007199254740993);
    EXPECT_EQ(battle.HostID, 4711);
    EXPECT_TRUE(battle.HostIsAttacker);
    // The host is 4711, the fixture's player, and the host attacks, so the player is the attacker.
    EXPECT_TRUE(battle.PlayerIsAttacker());
    EXPECT_TRUE(battle.IsPVPBattle());
    EXPECT_FALSE(battle.InLiveBattle());
    EXPECT_EQ(battle.AttackCommanderID, 1002);
    EXPECT_EQ(battle.AttackCommanderLevel, 4);
    EXPECT_EQ(battle.DefendCommanderID, 1010);
    EXPECT_EQ(battle.DefendCommanderLevel, 1);
    EXPECT_EQ(battle.EnemyName, "Tolvan");
    EXPECT_EQ(battle.EnemyGuildName, "Ironroot");
    EXPECT_EQ(battle.EnemyGuildIcon, 14);
    EXPECT_EQ(battle.EnemyID, 5150);
    EXPECT_EQ(battle.EnemyRank, 7);
    EXPECT_EQ(battle.AutoplayCardIds, (std::vector<int>{5, 6}));

    // The look and the kind of battle.
    EXPECT_EQ(battle.TerrainBundleID, 42);
    EXPECT_EQ(battle.TerrainImage, "meadow");
    EXPECT_EQ(battle.BackgroundImage, "hills");
    EXPECT_EQ(battle.SkySpriteData(), SpriteData(std::string("sky_night"), 42));
    EXPECT_TRUE(battle.HeroSquadBonusActive);
    EXPECT_EQ(battle.BoardID, 3);
    EXPECT_EQ(battle.BattleType, ServiceCombatData::BATTLE_CHALLENGE);
    EXPECT_EQ(battle.ChallengeType, 2);
    EXPECT_EQ(battle.EventID, 77);
    // The extra battle id goes to the event or to the mission depending on the battle type, not to
    // both, so a battle with EventID 77 has no mission.
    EXPECT_FALSE(battle.MissionID);

    // Turns in reply order, the last marked with the outcome.
    ASSERT_EQ(battle.Turns.size(), 3u);
    EXPECT_EQ(battle.Turns[0]->Turn, 1);
    EXPECT_EQ(battle.Turns[2]->Turn, 3);
    EXPECT_TRUE(battle.HasOutcome);
    EXPECT_TRUE(battle.IsWinner);
    EXPECT_FALSE(battle.IsLoser);
    EXPECT_TRUE(battle.Turns[2]->OutcomeWin);
    EXPECT_FALSE(battle.Turns[1]->OutcomeWin);

    // Results and rewards.
    ASSERT_TRUE(battle.HasResults);
    // Results is dereferenced below, so HasResults is asserted before this line.
    ASSERT_EQ(battle.Results->size(), 2u);
    EXPECT_TRUE((*battle.Results)[0].Winner);
    EXPECT_EQ((*battle.Results)[0].RatingChange, 12);
    ASSERT_TRUE((*battle.Results)[0].Opponent);
    EXPECT_EQ((*battle.Results)[0].Opponent->CommanderId, 1010);
    EXPECT_FALSE((*battle.Results)[1].Opponent);
    ASSERT_TRUE(battle.HasRewards);
    ASSERT_EQ(battle.Rewards.size(), 2u);
    EXPECT_EQ(battle.Rewards[0]->SoftCurrency, 150);
    EXPECT_EQ(battle.Rewards[0]->Cards.size(), 2u);
    EXPECT_EQ(battle.Rewards[1]->Items[0].ItemID, 212);

    ASSERT_EQ(battle.AvailableCombos.size(), 1u);
    EXPECT_EQ(battle.AvailableCombos[0]->CardID, 3001);
    EXPECT_TRUE(battle.AvailableHandCombos.empty());
    ASSERT_EQ(battle.BattlegroundEffects.size(), 3u);
    EXPECT_EQ(battle.BattlegroundEffects[0]->Name, "Fog") << "general, defender, attacker";
    EXPECT_EQ(battle.BattlegroundEffects[1]->Name, "Mud");
    EXPECT_EQ(battle.BattlegroundEffects[2]->Name, "Wind");
    ASSERT_EQ(battle.PlayerTrophies.size(), 1u);
    EXPECT_EQ(battle.PlayerTrophies[0].Label, "1st");
    EXPECT_TRUE(battle.EnemyTrophies.empty());
    EXPECT_FALSE(battle.CardLevelUpData);
    EXPECT_FALSE(battle.EndTime);
}

TEST_F(BattleRecordTest, CombatData_ResumesFromTheSnapshot) {
    ServiceCombatData battle(Field(Fixture("battle.json"), "battle_data"));

    // The attacker's deck comes from the snapshot; its size 10 grows by 3 in hand, shrinks by 5 drawn.
    ASSERT_EQ(battle.AttackDeck.size(), 3u);
    EXPECT_EQ(battle.AttackDeck[2]->CardUID, 7);
    EXPECT_EQ(battle.AttackerDeckSize, 8);
    EXPECT_EQ(battle.DefendDeck.size(), 1u);
    EXPECT_EQ(battle.DefenderDeckSize, 12) << "a hand that is no object counts 0";
    EXPECT_EQ(battle.AttackerFieldUIDs, (std::vector<int>{5}));
    EXPECT_EQ(battle.DefenderFieldUIDs, (std::vector<int>{105}));
    EXPECT_EQ(battle.AttackerHand, (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(battle.DefenderHand, (std::vector<int>{}));
    // The order map keeps uids and positions as text, unlike the uid lists above, which hold ints.
    EXPECT_EQ(battle.AttackerFieldOrder, (std::map<std::string, std::string>{{"5", "0"}}));
    EXPECT_FALSE(battle.DefenderFieldOrder);
    EXPECT_EQ(battle.AttackerHealth, 48);
    EXPECT_EQ(battle.DefenderHealth, 51);

    // The player attacks: its health and the enemy's from the snapshot.
    EXPECT_EQ(battle.PlayerMaxHealth, 60);
    EXPECT_EQ(battle.EnemyMaxHealth, 55);
    EXPECT_EQ(battle.EnemySize, 12);
    EXPECT_EQ(battle.resumeTurn, 1);

    // Units merged into the card map by uid (members keyed by uid + 1).
    ASSERT_TRUE(battle.AttackerCardStatuses);
    ASSERT_EQ(battle.AttackerCardStatuses->size(), 1u);
    EXPECT_EQ((*battle.AttackerCardStatuses)[0][0].StatusFlag, "wait");
    ASSERT_EQ(battle.CardMap.size(), 3u);
    // The snapshot unit overrides what the card map said: card 5 ends with health 27 and attack 5
    // and gains the wait status.
    ServiceCombatCardMapData& attacker = *battle.CardMap[0];
    EXPECT_EQ(attacker.CardUID, 5);
    EXPECT_EQ(attacker.Stats().Health, 27);
    EXPECT_EQ(attacker.Stats().Attack, 5);
    EXPECT_EQ(attacker.Status().at("wait").StatusValue, 1);
    ServiceCombatCardMapData& defender = *battle.CardMap[2];
    EXPECT_EQ(defender.Stats().Health, 17);
    EXPECT_EQ(defender.Stats().Rarity(), 4);
    EXPECT_EQ(battle.CardMap[1]->Stats().Health, 12) << "a card without a unit is left alone";
}

TEST_F(BattleRecordTest, CombatData_DeckCounts) {
    struct Case {
        const char* json;
        int attacker, defender;
    };
    // A stated count wins over the deck's length, so 12 stands beside five entries, but a count of
    // 0 or none falls back to the length and gives 5. The snapshot then adds the hand and
    // subtracts the drawn cards: 10 + 3 - 5 = 8. In the last row drawn is an array and not an
    // object, so it subtracts nothing and the two units remain 2.
    const Case cases[] = {
        {R"({"attacker_deck_count":0,"attack_deck":{"1":{},"2":{},"3":{},"4":{},"5":{}}})", 5, 0},
        {R"({"attacker_deck_count":12,"attack_deck":{"1":{},"2":{},"3":{},"4":{},"5":{}}})", 12, 0},
        {R"({"attacker_deck_count":3,"defend_deck":[{},{}]})", 3, 2},
        {R"({"defender_deck_count":10,"state_data":{"defender_state":{"hand":{"a":1,"b":2,"c":3},)"
         R"("drawn":{"a":1,"b":2,"c":3,"d":4,"e":5}}}})",
         0, 8},
        {R"({"state_data":{"attacker_deck":{"units":{"1":{},"2":{}}},"attacker_state":{"drawn":[1,2]}}})", 2,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto battle = Battle(c.json);
        EXPECT_EQ(battle->AttackerDeckSize, c.attacker);
        EXPECT_EQ(battle->DefenderDeckSize, c.defender);
    }
}

TEST_F(BattleRecordTest, CombatData_WinnerMarksTheLastTurn) {
    struct Case {
        const char* json;
        bool outcome, winner, loser, lastWin, lastLoss;
    };
    // The winner may come as a number or as text, so "1" acts like 1. A winner of 0 is a loss and
    // not a missing result; only a reply without the field has no outcome. The flag goes on the
    // last turn alone, which is why the middle turn is checked as well.
    const Case cases[] = {
        {R"({"turn":{"1":{},"2":{},"3":{}},"winner":1})", true, true, false, true, false},
        {R"({"turn":{"1":{},"2":{},"3":{}},"winner":0})", true, false, true, false, true},
        {R"({"turn":{"1":{},"2":{},"3":{}},"winner":"1"})", true, true, false, true, false},
        {R"({"turn":{"1":{},"2":{},"3":{}}})", false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto battle = Battle(c.json);
        EXPECT_EQ(battle->HasOutcome, c.outcome);
        EXPECT_EQ(battle->IsWinner, c.winner);
        EXPECT_EQ(battle->IsLoser, c.loser);
        ASSERT_EQ(battle->Turns.size(), 3u);
        EXPECT_EQ(battle->Turns[2]->OutcomeWin, c.lastWin);
        EXPECT_EQ(battle->Turns[2]->OutcomeLoss, c.lastLoss);
        EXPECT_FALSE(battle->Turns[1]->HasOutcome());
    }
    // With no last turn to mark, the outcome is still recorded on the battle itself.
    auto noTurns = Battle(R"({"winner":0})");
    EXPECT_TRUE(noTurns->IsLoser);
    EXPECT_TRUE(noTurns->Turns.empty());
}

TEST_F(BattleRecordTest, CombatData_EventAndMissionIds) {
    struct Case {
        int type, extra;
        std::optional<int> event, mission;
    };
    // Types 7 and 9 send the extra id to the event, type 1 sends it to the mission, and type 4
    // uses it for neither. The id must also be positive: with 0 or -3 both stay empty, even for
    // types that would otherwise take it.
    const Case cases[] = {
        {7, 77, 77, std::nullopt},          {9, 77, 77, std::nullopt},
        {1, 77, std::nullopt, 77},          {4, 77, std::nullopt, std::nullopt},
        {9, 0, std::nullopt, std::nullopt}, {1, -3, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.extra));
        auto battle = Battle("{\"kv_store\":{\"battle_type\":" + std::to_string(c.type) +
                             ",\"extra_battle_id\":" + std::to_string(c.extra) + "}}");
        EXPECT_EQ(battle->EventID, c.event);
        EXPECT_EQ(battle->MissionID, c.mission);
    }
}

TEST_F(BattleRecordTest, CombatData_SkySprites) {
    struct Case {
        const char* kvStore;
        std::optional<std::string> name;
        int bundle;
    };
    // The sprite name is sky_ plus the text with only its first letter lowered, so DEFAULT becomes
    // sky_dEFAULT. The exact name sky_default comes from bundle 1 whatever asset_bundle says, and
    // the comparison is case-sensitive, so sky_dEFAULT keeps bundle 42. Without a sky there is
    // neither a name nor a bundle, although the reply names 42.
    const Case cases[] = {
        {R"({"sky":"Night","asset_bundle":42})", "sky_night", 42},
        {R"({"sky":"Default","asset_bundle":42})", "sky_default", 1},
        {R"({"sky":"default","asset_bundle":42})", "sky_default", 1},
        {R"({"sky":"DEFAULT","asset_bundle":42})", "sky_dEFAULT", 42},
        {R"({"sky":"","asset_bundle":42})", std::nullopt, 0},
        {R"({"asset_bundle":42})", std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kvStore);
        auto battle = Battle(std::string("{\"kv_store\":") + c.kvStore + "}");
        EXPECT_EQ(battle->SkySpriteData(), SpriteData(c.name, c.bundle));
    }
    EXPECT_EQ(Battle("{}")->SkySpriteData(), SpriteData()) << "no kv_store, no sky";
}

TEST_F(BattleRecordTest, CombatData_AttackerSide) {
    struct Case {
        bool hostIsAttacker;
        int host;
        bool playerIsAttacker;
    };
    // The player attacks when being the host and the host attacking are both true or both false.
    // In the last row the host is someone else and defends, which leaves the attack to the player.
    const Case cases[] = {{true, 4711, true}, {true, 99, false}, {false, 4711, false}, {false, 99, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hostIsAttacker) + " " + std::to_string(c.host));
        auto battle =
            Battle("{\"host_is_attacker\":" + std::string(c.hostIsAttacker ? "1" : "0") +
                   ",\"host_id\":" + std::to_string(c.host) +
                   R"(,"state_data":{"attacker_state":{"max_health":60},"defender_state":{"max_health":55}},)"
                   R"("attacker_deck_count":4,"defender_deck_count":9})");
        EXPECT_EQ(battle->PlayerIsAttacker(), c.playerIsAttacker);
        // The two sides have different numbers so that a swap would show. When the player attacks,
        // the enemy is the defender, with health 55 and deck count 9; when the player defends, the
        // enemy has 60 and 4.
        EXPECT_EQ(battle->PlayerMaxHealth, c.playerIsAttacker ? 60 : 55);
        EXPECT_EQ(battle->EnemyMaxHealth, c.playerIsAttacker ? 55 : 60);
        EXPECT_EQ(battle->EnemySize, c.playerIsAttacker ? 9 : 4);
    }
}

TEST_F(BattleRecordTest, CombatData_ResumeTurns) {
    struct Case {
        const char* turns;
        std::vector<int> numbers;
        int resumeTurn;
    };
    // With a snapshot, a list of fewer than two turns gets a turn numbered 0 in front, so an empty
    // list becomes {0} and turn 5 becomes {0, 5}. The resume turn is then the list size less two,
    // but not below 0: four turns give 2 and two give 0. Turns sent as an array have no keys to be
    // numbered by, so they read as 0.
    const Case cases[] = {
        {R"({})", {0}, 0},
        {R"({"5":{}})", {0, 5}, 0},
        {R"({"1":{},"2":{}})", {1, 2}, 0},
        {R"({"1":{},"2":{},"3":{},"4":{}})", {1, 2, 3, 4}, 2},
        {R"([{},{},{}])", {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        auto battle = Battle(std::string("{\"turn\":") + c.turns + ",\"state_data\":{}}");
        std::vector<int> numbers;
        for (const auto& turn : battle->Turns) numbers.push_back(turn->Turn);
        EXPECT_EQ(numbers, c.numbers);
        EXPECT_EQ(battle->resumeTurn, c.resumeTurn);
    }
    auto live = Battle(R"({"turn":{"5":{}}})");
    EXPECT_EQ(live->Turns.size(), 1u) << "no snapshot, no inserted turn";
    EXPECT_EQ(live->resumeTurn, 0);
}

TEST_F(BattleRecordTest, CombatData_SnapshotReachesEveryCardOfAUid) {
    // The card map repeats the key 5 on purpose, and both entries are kept as separate cards. The
    // snapshot key is the uid plus one, so its unit 6 belongs to uid 5 and must overwrite both
    // cards, whose own health values were 30 and 31. Stopping at the first match would leave the
    // second at 31.
    auto battle =
        Battle(R"({"card_map":{"5":{"unit_id":101,"health":30},"5":{"unit_id":101,"health":31}},)"
               R"("state_data":{"attacker_state":{"units":{"6":{"a":2,"m":9,"st":{"health":9}}}}}})");
    ASSERT_EQ(battle->CardMap.size(), 2u);
    for (const auto& card : battle->CardMap) {
        EXPECT_EQ(card->Stats().Health, 9);
        EXPECT_EQ(card->Stats().Attack, 2);
        EXPECT_EQ(card->Status().at("health").StatusValue, 9);
    }
}

TEST_F(BattleRecordTest, CombatData_MissingOrMistypedSectionsReadWithDefaults) {
    // The rows spoil one group of sections after another: missing entirely, scalars in place of
    // lists and objects, a snapshot with broken parts, a broken snapshot, and finally a reply that
    // is an array itself. Reading must get through all of them without throwing.
    const char* cases[] = {
        R"({})",
        R"({"battle_id":"soon","host_id":[1],"attack_deck":"x","defend_deck":7,"turn":5,"card_map":"none"})",
        R"({"kv_store":"x","winner":{"a":1},"results":7,"rewards":"oops","player_trophy_data":5})",
        R"({"available_combo_data":3,"battleground_effects":"fog","auto_play":"5,6"})",
        (R"({"state_data":{"attacker_state":3,"defender_state":{"hand":"x","drawn":7,"hidden_field_order":3,)"
         R"("units":5,"field":"x"},"attacker_deck":{"units":"none"}}})"),
        R"({"state_data":"broken"})",
        R"([1,2,3])",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        auto battle = Battle(json);
        EXPECT_EQ(battle->BattleID, 0);
        // The commander level defaults to 1, unlike the ids, which default to 0.
        EXPECT_EQ(battle->AttackCommanderLevel, 1);
        EXPECT_TRUE(battle->AttackDeck.empty());
        EXPECT_TRUE(battle->CardMap.empty());
        EXPECT_FALSE(battle->EventID);
        EXPECT_FALSE(battle->IsWinner);
        // Mistyped rewards may still leave entries in the list, so the test checks that those
        // present are empty and not that the list is.
        for (const auto& reward : battle->Rewards) EXPECT_TRUE(reward->IsEmpty());
        EXPECT_EQ(battle->SkySpriteData(), SpriteData());
        EXPECT_GE(battle->resumeTurn, 0);
    }
    // These checks cover the whole loop, since the log gathers lines from all the replies above.
    EXPECT_TRUE(log.Contains("Tried to turn non-Object JSONObject into a dictionary"));
    EXPECT_GE(log.Lines().size(), 3u);
}

TEST_F(BattleRecordTest, CombatData_ToStringForLogs) {
    auto battle = Battle(
        R"({"battle_id":12,"host_id":4711,"host_is_attacker":1,"attack_commander":1002,)"
        R"("attacker_deck_count":9,"turn":{"1":{}},"kv_store":{"battle_type":1,"extra_battle_id":8}})");
    // AttackDeck prints the deck size of 9, not the length of the card list, which is empty here.
    // MissionID is 8 because battle type 1 takes the extra id, and EnemySize is 0 because the
    // player attacks and the defender has no deck. Optional values that are not set print as
    // nothing after the equals sign, and booleans are capitalised. The comparison is exact, so
    // changing a label or the field order breaks it.
    EXPECT_EQ(battle->ToString(),
              "[ServiceCombatData: BattleID=12, HostID=4711, HostIsAttacker=True, AttackCommanderID=1002, "
              "AttackDeck=9, DefendCommanderID=0, EnemySize=0, MissionID=8, Turns=1, CardMap=0, EndTime=, "
              "IsWinner=False, IsLoser=False, InLiveBattle=False, EnentID=]");
}

}  // namespace
