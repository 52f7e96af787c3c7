/*
 * Checks how campaigns, completions, missions and adventure tracks are read from one saved reply,
 * and how rewards and energy costs are worked out. Entries with ids land in a std::map and so come
 * out in id order, while tracks stay a list. A mission's rewards are put together from separate
 * card and gold entries in a fixed order. The last test needs no saved reply: it feeds single
 * reward texts and sets a mission's cost fields by hand.
 */
#include <map>
#include <vector>

#include "records/ConfigRecordsFixture.h"
#include "records/ServiceMissionData.h"

namespace {

TEST_F(ConfigRecordsTest, MissionProgress_CampaignsAndCompletionsById) {
    auto reply = Fixture("missions.json");
    auto campaigns = Read<std::map<int, ServiceCampaignData>>(reply, "current_campaigns");
    // The size is asserted first, because begin() on an empty map must not be dereferenced.
    ASSERT_EQ(campaigns.size(), 2u);
    EXPECT_EQ(campaigns.begin()->first, 1) << "held sorted by id";
    EXPECT_TRUE(campaigns.at(2).Completed);
    EXPECT_EQ(campaigns.at(2).CampaignName(), "Jungle") << "untranslated: the server's name";
    EXPECT_EQ(campaigns.at(2).Description(), "Hot and wet");
    EXPECT_EQ(campaigns.at(1).Description(), "");

    auto completions = Read<std::map<int, ServiceMissionCompleteData>>(reply, "mission_completions");
    ASSERT_EQ(completions.size(), 2u);
    EXPECT_TRUE(completions.at(101).IsComplete());
    EXPECT_FALSE(completions.at(102).IsComplete()) << "yet the entry still marks the mission completed";
    EXPECT_EQ(completions.at(102).CampaignId, 1);

    auto tracks = Read<std::vector<ServiceAdventureExpansionData>>(reply, "previous_limited_adventures");
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].TrackID, "halloween");
    EXPECT_TRUE(tracks[0].TrackShowChapterSelect());
    // The asset may be missing from a track, so it is asserted before it is followed.
    ASSERT_TRUE(tracks[0].Asset);
    EXPECT_EQ(tracks[0].Asset->assetName, "SpookyIsland");
    EXPECT_FALSE(tracks[1].TrackShowChapterSelect());
    EXPECT_EQ(tracks[1].TrackName, "") << "the constructor's empty name";
}

TEST_F(ConfigRecordsTest, MissionProgress_MissionsAndTheirRewardOrder) {
    auto missions = Read<std::map<int, ServiceMissionData>>(Fixture("missions.json"), "current_missions");
    ASSERT_EQ(missions.size(), 2u);
    const ServiceMissionData& sand = missions.at(101);
    EXPECT_EQ(sand.CampaignID, 1);
    EXPECT_EQ(sand.CommanderID, 1001);
    EXPECT_EQ(sand.EnemyName, "Crab");
    EXPECT_EQ(sand.Level, 3);
    EXPECT_FLOAT_EQ(sand.EnergyPerLevel, 1.5f);

    struct Reward {
        std::string type;
        int value;
        int quantity;
        int cardLevel;
    };
    // A gold reward carries its amount both as value and as quantity, and has card level 1.
    const Reward expected[] = {{"card", 7, 3, 2}, {"card", 8, 1, 1}, {"gold", 500, 500, 1}};
    // This also keeps the loop inside expected, whose three entries are indexed by the size of
    // Rewards.
    ASSERT_EQ(sand.Rewards.size(), 3u) << "cards first, then gold, whatever the reply's order";
    for (std::size_t i = 0; i < sand.Rewards.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sand.Rewards[i].Type, expected[i].type);
        EXPECT_EQ(sand.Rewards[i].Value, expected[i].value);
        EXPECT_EQ(sand.Rewards[i].Quantity, expected[i].quantity);
        EXPECT_EQ(sand.Rewards[i].CardLevel, expected[i].cardLevel);
    }
    ASSERT_EQ(sand.MasteryRewards.size(), 1u) << "the mastery gold list is not taken";
    EXPECT_EQ(sand.MasteryRewards[0].Quantity, 5);
    EXPECT_EQ(sand.MasteryRewards[0].MinLevel, 2);

    // Mission 102 shows what a sparse entry reads as: empty name, no rewards, and a level of 1
    // rather than 0.
    const ServiceMissionData& bare = missions.at(102);
    EXPECT_EQ(bare.Level, 1) << "a mission without a level is at mastery level 1";
    EXPECT_EQ(bare.Name, "");
    EXPECT_TRUE(bare.Rewards.empty());
}

TEST_F(ConfigRecordsTest, MissionProgress_RewardKindsAndEnergyCost) {
    struct Case {
        const char* json;
        const char* type;
        int value;
        int quantity;
    };
    // Gold decides the kind when it is present and not null, even beside an id. For a card the
    // quantity is base if given, else number, else 1: base 3 with number 5 gives 3. An id that is
    // not a number reads as 0, but the number 2 beside it is still taken.
    const Case cases[] = {
        {R"({"gold":500,"id":7})", "gold", 500, 500}, {R"({"id":7,"base":3,"number":5})", "card", 7, 3},
        {R"({"id":7,"number":5})", "card", 7, 5},     {R"({"id":7})", "card", 7, 1},
        {R"({"gold":null,"id":7})", "card", 7, 1},    {R"({"id":"x","number":2})", "card", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceMissionRewardData reward;
        // The read succeeds even for the bad id, since a failed member does not fail the whole
        // reward.
        EXPECT_TRUE(JsonConvert::DeserializeObject(c.json, reward));
        EXPECT_EQ(reward.Type, c.type);
        EXPECT_EQ(reward.Value, c.value);
        EXPECT_EQ(reward.Quantity, c.quantity);
    }
    // Counted over all six cases, so this also shows that a null gold logs no error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "the bad id";

    ServiceMissionData mission;
    mission.BaseEnergyReq = 4;
    mission.EnergyPerLevel = 1.5f;
    // The cost is the base plus the level times the cost per level, with any fraction dropped:
    // level 1 gives 4 + 1.5 = 5.5 and costs 5, level 3 gives 8.5 and costs 8, and level 4 gives
    // exactly 10.
    for (const auto& [level, cost] : std::vector<std::pair<int, int>>{{0, 4}, {1, 5}, {3, 8}, {4, 10}}) {
        SCOPED_TRACE(level);
        EXPECT_EQ(mission.BattleEnergyCost(level), cost);
    }
}

}  // namespace
