/*
 * Checks the guild siege records and the minigame records against their reply fixtures and against
 * small inline replies. The siege tests build a status or a history list and read its members
 * directly. The minigame tests take a further step: they first store definitions in the fixture's
 * minigames source, because a show record finds its definition and judges its validity through
 * that source and not from its own JSON alone. Log captures opened inside the tests show whether a
 * broken configuration was reported.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/ContentRecordsFixture.h"
#include "records/ServiceShowMinigameData.h"
#include "records/ServiceSiegeHistoryData.h"
#include "records/ServiceSiegeStatusData.h"

namespace {

// Adds no state; it gives these tests a suite name of their own on top of the shared fixture.
class SiegeMinigameTest : public ContentRecordsTest {};

TEST_F(SiegeMinigameTest, Siege_FixtureStatusLocationsAndIslands) {
    // The record is built from the nested status object and not from the whole reply.
    const ServiceSiegeStatusData status(Fixture("siege.json")->GetField("guild_siege_status"));
    EXPECT_EQ(status.NumAttacks, 2);
    EXPECT_EQ(status.MaxAttacks, 5);
    EXPECT_EQ(status.EndRank, 3);
    EXPECT_EQ(status.OpponentEndRank, 4);
    EXPECT_EQ(status.PlayerGuildRank, 2);
    EXPECT_EQ(status.OpponentGuildID, 88);
    EXPECT_EQ(status.OpponentGuildIcon, 6);
    EXPECT_EQ(status.OpponentGuildName, "Raiders");
    EXPECT_EQ(status.OpponentGuildRank, 5);
    EXPECT_EQ(status.DefenseDeckID, 3);
    EXPECT_EQ(status.MinimumMemberReq, 4);
    EXPECT_EQ(status.LastEnemyUpdateTime, 1700000100);
    EXPECT_TRUE(status.IsParticipating);
    EXPECT_TRUE(status.IsMatched);
    // Unlike the quest records, the status offers no raw text here.
    EXPECT_FALSE(status.RawData().has_value());

    ASSERT_EQ(status.Locations.size(), 2u);
    const ServiceSiegeLocationData& north = *status.Locations[0];
    EXPECT_EQ(north.Health, 40);
    EXPECT_EQ(north.MaxHealth, 50);
    EXPECT_EQ(north.BonusPoints, 5);
    // Island and Defenders may both be missing, so each is asserted before it is dereferenced.
    ASSERT_TRUE(north.Island);
    EXPECT_EQ(north.Island->Name, "North Isle");
    EXPECT_EQ(north.Island->BattlegroundID, 7);
    EXPECT_EQ(north.Island->BundleID, 12);
    EXPECT_EQ(north.Island->Island, "isle_n");
    EXPECT_EQ(north.Island->Sky, "Dusk");
    ASSERT_TRUE(north.Defenders().has_value());
    ASSERT_EQ(north.Defenders()->size(), 1u);
    EXPECT_EQ((*north.Defenders())[0].Name, "Ann");
    // Null island data and no "users": none, not empty.
    EXPECT_FALSE(status.Locations[1]->Island);
    EXPECT_FALSE(status.Locations[1]->Defenders().has_value());
    ASSERT_EQ(status.EnemyLocations.size(), 1u);
    EXPECT_EQ(status.EnemyLocations[0]->LocationID, 201);
    ASSERT_EQ(status.AvailableLocations.size(), 1u);
    EXPECT_EQ(status.AvailableLocations[0]->LocationID, 301);
}

TEST_F(SiegeMinigameTest, Siege_ParticipationAndMatchFollowTheLists) {
    struct Case {
        const char* json;
        bool participating;
        bool matched;
    };
    // Both flags depend on whether a list has entries, not on what is in them: a single empty
    // object is enough. One own location and no enemy list means participating but not yet
    // matched. A number or a text in place of a list counts as empty.
    for (const Case& c : {Case{"{}", false, false}, Case{R"({"locations":[{"slot_id":1}]})", true, false},
                          Case{R"({"locations":[{}],"enemy_locations":[{}]})", true, true},
                          Case{R"({"locations":7,"enemy_locations":"x"})", false, false}}) {
        SCOPED_TRACE(c.json);
        const ServiceSiegeStatusData status(Node(c.json));
        EXPECT_EQ(status.IsParticipating, c.participating);
        EXPECT_EQ(status.IsMatched, c.matched);
    }
}

TEST_F(SiegeMinigameTest, Siege_HistoryReadsEndRankNotRank) {
    const auto history = ListOf<ServiceSiegeHistoryData>(Fixture("siege.json"), "guild_siege_history");
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]->EventID, 55);
    EXPECT_EQ(history[0]->Rank, 3);
    EXPECT_EQ(history[0]->OpponentRank, 4);
    EXPECT_EQ(history[0]->OpponentPoints, 200);
    EXPECT_TRUE(history[0]->IsWin);
    // The date stays text and is not converted to a time.
    EXPECT_EQ(history[0]->Date, "2026-11-02");
    // The second entry shows the defaults: rank 0, no win and an empty opponent name.
    EXPECT_EQ(history[1]->Rank, 0);
    EXPECT_FALSE(history[1]->IsWin);
    EXPECT_EQ(history[1]->OpponentGuildName, "");
}

TEST_F(SiegeMinigameTest, Minigame_FixtureDefinitionsAndConfiguration) {
    const auto reply = Fixture("minigame.json");
    // Has to come before the show record is asked for its definition, since Definition() and
    // IsValid() look in this source.
    minigames.definitions = PlainListOf<ServiceMinigameDefinition>(reply, "minigame_data");
    ASSERT_EQ(minigames.definitions->size(), 2u);
    const ServiceMinigameDefinition& shuffle = (*minigames.definitions)[0];
    EXPECT_EQ(shuffle.Name, "Shuffle");
    EXPECT_EQ(shuffle.CallToAction, "Play now");
    EXPECT_EQ(shuffle.PreviewImage, SpriteData("mg_preview", 3));
    // Float values are compared with a small tolerance, because a value such as 1.05 has no exact
    // binary form.
    EXPECT_FLOAT_EQ(shuffle.RewardMultiplier, 3.5f);
    EXPECT_EQ(shuffle.EventID, 44);
    const ServiceMinigameDefinition& other = (*minigames.definitions)[1];
    EXPECT_EQ(other.ID, MinigameID::ThreeCardMonte);
    EXPECT_FLOAT_EQ(other.RewardMultiplier, 2.0f);
    // A missing call to action is an empty optional, whereas a missing preview image is a default
    // sprite, so the two are tested differently.
    EXPECT_FALSE(other.CallToAction.has_value());
    EXPECT_EQ(other.PreviewImage, SpriteData());

    // Plain takes JSON text, so the node is printed back to text first.
    const auto show = Plain<ServiceShowMinigameData>(reply->GetField("show_minigame")->print());
    ASSERT_TRUE(show.ThreeCardMonteConfig.has_value());
    const ServiceThreeCardMonteConfigData& config = *show.ThreeCardMonteConfig;
    EXPECT_EQ(config.ID, 9);
    EXPECT_EQ(config.MinShuffles, 5);
    EXPECT_EQ(config.MaxShuffles, 20);
    EXPECT_FLOAT_EQ(config.BaseSpeed, 6.0f);
    EXPECT_FLOAT_EQ(config.SpeedMultiplier, 1.05f);
    EXPECT_FLOAT_EQ(config.YOffset, 2.0f);
    ASSERT_TRUE(config.Background.has_value());
    EXPECT_FALSE(config.Arm.has_value());
    EXPECT_EQ(config.CardBack, SpriteData("back", 0));
    EXPECT_EQ(config.CardCorrect, SpriteData());
    EXPECT_EQ(config.HandDownRotation, -20);
    EXPECT_EQ(config.HandName, "Hand");
    ASSERT_TRUE(show.Definition().has_value());
    EXPECT_EQ(show.Definition()->Name, "Shuffle");
    // Opened only now, so that the check below sees what IsValid() logs and nothing from the
    // parsing above.
    engine::LogCapture log;
    EXPECT_TRUE(show.IsValid());
    EXPECT_FALSE(log.Contains("broken minigame"));
}

TEST_F(SiegeMinigameTest, Minigame_BrokenConfigurationIsInvalidAndLogged) {
    // With a definition for id 0 in place, the first two rows can fail only because the
    // configuration is absent or null.
    minigames.definitions =
        std::vector<ServiceMinigameDefinition>{Plain<ServiceMinigameDefinition>(R"({"id":0})")};
    struct Case {
        const char* show;
        bool withDefinitions;
    };
    for (const Case& c : {Case{R"({"id":0})", true}, Case{R"({"id":0,"three_card_monte_config":null})", true},
                          Case{R"({"id":0,"three_card_monte_config":{}})", false}}) {
        SCOPED_TRACE(c.show);
        // The reset lasts for the rest of the loop, so a row without definitions has to come after
        // the rows that need them. In that row the configuration is present and the missing
        // definition alone makes the record invalid.
        if (!c.withDefinitions) minigames.definitions.reset();
        // A new capture for each row keeps the message of an earlier row from satisfying this one.
        engine::LogCapture log;
        EXPECT_FALSE(Plain<ServiceShowMinigameData>(c.show).IsValid());
        EXPECT_TRUE(log.Contains("Received broken minigame config for ThreeCardMonte"));
    }
}

// Members fall back one by one: the text "many" leaves the minimum at its constructor value 15,
// while the valid maximum 12 beside it is still read.
TEST_F(SiegeMinigameTest, Minigame_WrongTypesKeepConstructorValues) {
    engine::LogCapture log;
    const auto config = Plain<ServiceThreeCardMonteConfigData>(
        R"({"min_shuffles":"many","max_shuffles":12,"hand_name_override":5,"card_back":"back"})");
    EXPECT_EQ(config.MinShuffles, 15);
    EXPECT_EQ(config.MaxShuffles, 12);
    EXPECT_EQ(config.HandName, "Hand");
    EXPECT_EQ(config.CardBack, SpriteData());
    // Errors and warnings are added up, so the test asks for some report without fixing its level.
    EXPECT_GT(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
