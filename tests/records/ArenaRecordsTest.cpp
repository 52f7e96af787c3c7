/*
 * Checks the arena records: ladder levels, the player's standing, leaderboard rows, top league
 * ranks with their rewards, and opponents. Most tests read a section of arena.json or a short
 * inline reply into records and compare the fields. Points also depends on the ladder held by the
 * fixture's arena fake, so that test must register levels before it can expect a rating. The last
 * test feeds mistyped values and checks both the defaults left in the records and the log lines.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "records/PvpRankData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceOpponentData.h"
#include "records/ServiceSFCRankData.h"
#include "records/SocialRecordsFixture.h"

namespace {

using VyxCore::Data::JSONObjectExtension_ServiceData;

// Adds two helpers to the social fixture: one fills the ladder that Points looks up, the other
// reads a record from inline text.
class ArenaRecordsTest : public SocialRecordsTest {
  protected:
    // Levels are appended in reply order and nothing is cleared first, so a second call in one
    // test would list the ladder twice. The order matters because an unknown level falls back to
    // the last entry.
    void RegisterLadder(const VyxCore::Data::JSONObjectPtr& reply) {
        for (const auto& level : ListOf<ServicePVPLevelData>(reply, "pvp_ranks"))
            arena.levels.push_back(level);
    }
    template <class T>
    static T Plain(const std::string& text) {
        T value;
        // EXPECT is used because the fatal ASSERT macros need a function that returns void. After
        // a failed read the caller still gets the value, with whatever was filled in.
        EXPECT_TRUE(JsonConvert::DeserializeObject(text, value));
        return value;
    }
};

TEST_F(ArenaRecordsTest, Fixture_ReadsLadderStandingAndLeaderboard) {
    auto reply = Fixture("arena.json");
    const auto levels = ListOf<ServicePVPLevelData>(reply, "pvp_ranks");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->Id, 1);
    EXPECT_EQ(levels[0]->MaxPoints, 100);
    EXPECT_EQ(levels[0]->CannotDropLevel, 1);
    EXPECT_EQ(levels[0]->Gold, 10);
    EXPECT_EQ(levels[0]->WinPoints, 20);
    EXPECT_EQ(levels[0]->LosePoints, 5);
    EXPECT_EQ(levels[0]->RechargeTime, 60);
    EXPECT_EQ(levels[0]->Image, "tier_bronze");
    EXPECT_EQ(levels[0]->DefenseCardLevel, 2);
    EXPECT_FALSE(levels[0]->IsPlatinum);
    EXPECT_TRUE(levels[1]->IsPlatinum);
    EXPECT_EQ(levels[1]->PlatinumRating, 1800);
    EXPECT_EQ(levels[1]->BasePoints, 0);  // never read, whatever the reply holds

    PlayerPvpData pvp;
    ASSERT_TRUE(JSONObjectExtension_ServiceData::DeserializeField(reply, "pvp_data", pvp));
    EXPECT_EQ(pvp.Rank, 12);
    EXPECT_EQ(pvp.PVPPoints, 40);
    EXPECT_EQ(pvp.PlatinumPoints, 1800);
    ASSERT_EQ(pvp.Trophies.size(), 1u);
    EXPECT_EQ(pvp.Trophies[0].Label, "1st");
    EXPECT_EQ(pvp.WinStreakWins(), 3);
    EXPECT_EQ(pvp.WinStreakMaxWins(), 5);
    EXPECT_EQ(pvp.WinStreakEndTime(), 7200);
    EXPECT_FLOAT_EQ(pvp.WinStreakBonus(), 0.5f);
    EXPECT_EQ(pvp.NextLevelPoints, 250);
    EXPECT_EQ(pvp.WinCount, 9);
    EXPECT_EQ(pvp.SFCRankUnlockRemainingBattles, 2);
    EXPECT_EQ(pvp.SFCRankUnlockBattleCount, 10);
    EXPECT_EQ(pvp.MaxSFCRank(), 4);

    // The rows sit two levels down, under rankings and then data, so the list is reached by path
    // and not by a single field name.
    auto rows = JSONObjectExtension_ServiceData::DeserializeList<ServiceRankLeaderboardData>(
        VyxCore::Data::JSONObject::Path(reply, {"rankings", "data"}));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].UserId, 77);
    EXPECT_EQ(rows[0].Stat, "42");
    EXPECT_FLOAT_EQ(rows[0].Percentage, 0.25f);
    EXPECT_EQ(rows[0].Name, "Mira");
    // The commander is optional per row: the first row has one and the second does not, so it must
    // be tested before it is dereferenced.
    ASSERT_TRUE(rows[0].Commander.has_value());
    EXPECT_EQ(rows[0].Commander->UnitId, 1005);
    EXPECT_EQ(rows[0].Commander->Level, 3);
    EXPECT_EQ(rows[0].GuildID, 9);
    EXPECT_EQ(rows[0].GuildIcon, 4);
    EXPECT_EQ(rows[1].Rank, 2);
    EXPECT_EQ(rows[1].Name, "");
    EXPECT_FALSE(rows[1].Commander.has_value());
}

TEST_F(ArenaRecordsTest, Points_RatingOnPlatinumLevels) {
    const auto standing = Plain<PvpRankData>(R"({"level":2,"points":40,"rating":1800})");
    // Checked before the ladder exists: although the level is 2, nothing marks it as platinum yet,
    // so the plain 40 points are returned and not the 1800 rating.
    EXPECT_EQ(standing.Points(), 40);  // no ladder registered
    RegisterLadder(Fixture("arena.json"));
    struct Case {
        int level;
        int points;
    };
    // Level 2 is platinum; below 2 reads level 1; an unknown level reads the last level.
    const Case cases[] = {{2, 1800}, {1, 40}, {0, 40}, {-3, 40}, {9, 1800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // A copy with only the level changed keeps points at 40 and rating at 1800, so the result
        // shows which of the two was chosen. Level 9 resolves to the last level, which is
        // platinum, and gives 1800; level -3 resolves to level 1 and gives 40.
        PvpRankData rank = standing;
        rank.Level = c.level;
        EXPECT_EQ(rank.Points(), c.points);
    }
}

TEST_F(ArenaRecordsTest, TopLeagueAndWinStreak_StoredOrCurrentRank) {
    struct Case {
        const char* json;
        int maxRank;
    };
    // Only the stored value -1 falls back to the current rank, giving 4. A stored 0 is a real
    // answer and stays 0, and an explicit null also reads as 0 instead of taking the fallback.
    const Case cases[] = {
        {R"({"max_sfc_rank":-1,"sfc_rank":4})", 4},   {R"({"max_sfc_rank":0,"sfc_rank":4})", 0},
        {R"({"max_sfc_rank":6,"sfc_rank":4})", 6},    {R"({})", 0},
        {R"({"max_sfc_rank":null,"sfc_rank":4})", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(Plain<PlayerPvpData>(c.json).MaxSFCRank(), c.maxRank);
    }
    // The streak accessors can be called without checking for a streak first: with none in the
    // reply they return zeros.
    const auto noStreak = Plain<PlayerPvpData>(R"({"rank":3})");
    EXPECT_FALSE(noStreak.WinStreak().has_value());
    EXPECT_EQ(noStreak.WinStreakWins(), 0);
    EXPECT_EQ(noStreak.WinStreakMaxWins(), 0);
    EXPECT_EQ(noStreak.WinStreakEndTime(), 0);
    EXPECT_FLOAT_EQ(noStreak.WinStreakBonus(), 0.0f);
}

TEST_F(ArenaRecordsTest, TopLeagueRanks_CardsItemsAndLeaderTokens) {
    const auto ranks = ListOf<ServiceSFCRankData>(Fixture("arena.json"), "pvp_sfc_ranks");
    ASSERT_EQ(ranks.size(), 3u);

    const ServiceSFCRankData& bronze = *ranks[0];
    EXPECT_EQ(bronze.Rank, 1);
    EXPECT_EQ(bronze.Name, "Bronze League");
    EXPECT_EQ(bronze.SoftCurrency, 100);
    EXPECT_EQ(bronze.HardCurrency, 5);
    EXPECT_TRUE(bronze.Claimed);
    ASSERT_EQ(bronze.Cards.size(), 2u);
    EXPECT_EQ(bronze.Cards[0]->ID, 101);
    EXPECT_EQ(bronze.Cards[1]->ID, 102);
    EXPECT_EQ(bronze.Cards[1]->Level, 1);
    ASSERT_EQ(bronze.Items.size(), 1u);
    EXPECT_EQ(bronze.Items[0].ItemID, 212);
    EXPECT_EQ(bronze.Items[0].Number, 2);
    EXPECT_TRUE(bronze.LeaderTokens.empty());  // hero_id 0
    EXPECT_EQ(bronze.AssetPrefabData.assetName, "badge_bronze");
    EXPECT_EQ(bronze.AssetPrefabData.assetBundleID, 3);

    const ServiceSFCRankData& silver = *ranks[1];
    EXPECT_EQ(silver.BasePoints, 500);
    ASSERT_EQ(silver.Cards.size(), 3u);  // amount 3 stands three times, as one unit
    // This compares the handles and not the card contents: the repeated entries share one unit, so
    // a change made through one would show in the others.
    EXPECT_EQ(silver.Cards[0], silver.Cards[2]);
    EXPECT_EQ(silver.Cards[0]->ID, 101);
    ASSERT_EQ(silver.Foils.size(), 1u);
    EXPECT_EQ(silver.Foils[0]->ID, 103);
    EXPECT_EQ(silver.Items.size(), 2u);
    ASSERT_EQ(silver.LeaderTokens.size(), 1u);
    EXPECT_EQ(silver.LeaderTokens[0]->ID, 2005);
    EXPECT_EQ(silver.LeaderTokens[0]->Number, 40);

    ASSERT_EQ(ranks[2]->Cards.size(), 1u);
    EXPECT_EQ(ranks[2]->Cards[0]->Level, 2);

    // A card section that is plain text adds no cards, and the absent sections leave their lists
    // empty and the badge name blank.
    const ServiceSFCRankData empty = Read<ServiceSFCRankData>(R"({"id":4,"card":"x"})");
    EXPECT_TRUE(empty.Cards.empty());
    EXPECT_TRUE(empty.Foils.empty());
    EXPECT_TRUE(empty.Items.empty());
    EXPECT_TRUE(empty.LeaderTokens.empty());
    EXPECT_TRUE(empty.Rewards.empty());
    EXPECT_EQ(empty.AssetPrefabData.assetName, "");
}

TEST_F(ArenaRecordsTest, Opponent_SkillsInOrderAndLocalisedBanter) {
    // The translation must be in place before the read, because OpponentDialog already holds the
    // localised text once the record is built.
    Translate({{"Strings/rex_taunt", "Back for more?"}});
    const auto targets = ListOf<ServiceOpponentData>(Fixture("arena.json"), "hunting_targets");
    ASSERT_EQ(targets.size(), 1u);
    const ServiceOpponentData& rex = *targets[0];
    EXPECT_EQ(rex.UserID, 555);
    EXPECT_EQ(rex.Location, 3);
    EXPECT_EQ(rex.Name, "Rex");
    EXPECT_EQ(rex.Level, 30);
    ASSERT_TRUE(rex.Commander);
    EXPECT_EQ(rex.Commander->Level, 5);
    EXPECT_EQ(rex.PVPRating, 1500);
    EXPECT_EQ(rex.GoldReward, 300);
    EXPECT_EQ(rex.PointsReward, 25);
    EXPECT_EQ(rex.RefreshCost, 10);
    EXPECT_EQ(rex.LeaderTokenIDReward, 2001);
    EXPECT_EQ(rex.ItemRewardIDs, (std::vector<int>{5, 6}));
    EXPECT_EQ(rex.GuildName, "Owls");
    EXPECT_EQ(rex.GuildIcon, 7);
    EXPECT_EQ(rex.OpponentDialog, "Back for more?");
    EXPECT_EQ(rex.PlayerDialog, "Bring it.");
    // Skills keep the order of the reply, so the index is meaningful: armored comes first although
    // strike would not sort before it.
    ASSERT_EQ(rex.TopSkills.size(), 2u);
    EXPECT_EQ(rex.TopSkills[0].SkillID, "armored");
    EXPECT_EQ(rex.TopSkills[0].X, 3);
    EXPECT_EQ(rex.TopSkills[1].SkillID, "strike");
    EXPECT_EQ(rex.TopSkills[1].X, 2);

    // Without a key the term is "Strings/" alone.
    EXPECT_EQ(Read<ServiceOpponentData>(R"({"opponent_dialog":"Hi"})").OpponentDialog, "Hi");
    const ServiceOpponentData bare = Read<ServiceOpponentData>(R"({"user_id":1})");
    EXPECT_FALSE(bare.Commander);
    EXPECT_TRUE(bare.TopSkills.empty());
    EXPECT_TRUE(bare.ItemRewardIDs.empty());
}

TEST_F(ArenaRecordsTest, BadInput_DefaultsAndLogLines) {
    // The capture has to exist before the first bad read, since the log lines are checked at the
    // very end for all the records together.
    engine::LogCapture log;
    const auto level = Read<ServicePVPLevelData>(R"({"id":"two","points":[1],"platinum":"yes"})");
    EXPECT_EQ(level.Id, 0);
    EXPECT_EQ(level.MaxPoints, 0);
    EXPECT_FALSE(level.IsPlatinum);

    PlayerPvpData pvp;
    // A bad member does not stop the ones after it: rank stays 0 and the numeric streak section is
    // dropped, yet win_count is still read as 2 and the call reports success.
    EXPECT_TRUE(JsonConvert::DeserializeObject(R"({"rank":"first","winstreak_data":3,"win_count":2})", pvp));
    EXPECT_EQ(pvp.Rank, 0);
    EXPECT_FALSE(pvp.WinStreak().has_value());
    EXPECT_EQ(pvp.WinCount, 2);

    // A hero_xp that is a number and not an object yields no leader token, and the text in gold
    // leaves the currency at 0.
    const auto rank = Read<ServiceSFCRankData>(R"({"id":1,"item":[{"id":"x"}],"hero_xp":7,"gold":"lots"})");
    EXPECT_EQ(rank.SoftCurrency, 0);
    EXPECT_TRUE(rank.LeaderTokens.empty());
    const auto opponent =
        Read<ServiceOpponentData>(R"({"level":"high","prominent_skills":[4],"commander":5})");
    EXPECT_EQ(opponent.Level, 0);
    // The bare number 4 in the skill list is skipped and does not become a skill with default
    // fields.
    ASSERT_EQ(opponent.TopSkills.size(), 0u);
    EXPECT_TRUE(log.Contains("'two' is not a valid int"));
    EXPECT_TRUE(log.Contains("'lots' is not a valid int"));
    EXPECT_TRUE(log.Contains("Error reading member 'rank'"));
    EXPECT_TRUE(log.Contains("'high' is not a valid int"));
    // A lower bound, so further error lines from the same replies do not break the test.
    EXPECT_GE(log.Count(engine::LogLevel::Error), 5u);
}

}  // namespace
