/*
 * Checks how the VIP, ad, offerwall and boost records are built from JSON, and what they work out
 * from the fields they read. A test either takes a named field from the shared vip_and_ads.json
 * fixture or parses a literal, so the numbers expected from the fixture must change together with
 * that file. The VIP rewards are read by two routes, from text and from parsed nodes, and the
 * results are compared. The log belongs to the test fixture and gathers lines across steps, so it
 * is cleared before each stretch whose errors are counted.
 */
#include <vector>

#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ConfigRecordsFixture.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceBoostRewardData.h"
#include "records/ServiceDropBoostData.h"
#include "records/ServiceVIPRankTierData.h"
#include "records/ServiceVIPUserData.h"

namespace {

using VyxCore::Data::JSONObjectExtension_ServiceData;

TEST_F(ConfigRecordsTest, VIP_TiersRewardsAndUserState) {
    auto reply = Fixture("vip_and_ads.json");
    auto tiers = Read<std::vector<ServiceVIPRankTierData>>(reply, "vip_boost_ranks");
    ASSERT_EQ(tiers.size(), 2u);
    ASSERT_TRUE(tiers[0].Rewards);
    const auto& rewards = *tiers[0].Rewards;
    ASSERT_EQ(rewards.size(), 3u);
    EXPECT_EQ(rewards[0].Description, "+10% coins");
    EXPECT_EQ(rewards[0].Sprite, SpriteData("vip_coins", 8)) << "the icon is set once the record is read";
    EXPECT_EQ(rewards[2].Sprite, SpriteData("vip_refill", 9));
    struct Case {
        int index;
        bool activation;
    };
    // The reward that needs activation stands between two passive ones, so a count that stopped at
    // the first such reward would give 1 instead of the 2 expected below.
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(rewards[c.index].ActivationRequired(), c.activation);
    }
    EXPECT_EQ(tiers[0].PassiveRewardCount(), 2) << "counted wherever the passive rewards stand";
    EXPECT_EQ(tiers[1].PointsRequired, 500);
    // This tier has no reward list at all, so PassiveRewardCount must cope with an unset optional
    // and answer 0.
    EXPECT_FALSE(tiers[1].Rewards);
    EXPECT_EQ(tiers[1].PassiveRewardCount(), 0);

    auto user = Read<ServiceVIPUserData>(reply, "user_vip_data");
    EXPECT_TRUE(user.Active);
    EXPECT_EQ(user.EndTime, 1800000000);
    EXPECT_EQ(user.Rank, 2);

    // Drops the lines logged by the fixture reads above, so that the count of 1 at the end belongs
    // to the loose record alone.
    log.Clear();
    ServiceVIPUserData loose;
    // A field of the wrong type costs one error line but does not stop the read: the call still
    // returns true and vip_rank, which follows the bad field, is filled.
    EXPECT_TRUE(JsonConvert::DeserializeObject(R"({"vip_active":"yes","vip_rank":3})", loose));
    EXPECT_FALSE(loose.Active) << "a text is not a bool: logged, left false";
    EXPECT_EQ(loose.Rank, 3);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

// The tiers read from the reply's nodes hold what the serializer reads from their text, log lines included.
TEST_F(ConfigRecordsTest, VIP_RewardsReadFromTheNodesAsFromTheText) {
    // The rows hold odd shapes: missing fields, nulls, a number written as text, the fraction 2.5,
    // 4000000000 (too big for a signed 32-bit int), a bare 3 where an object belongs, escapes and
    // a repeated key. No row states a right answer; only agreement of the two readers is checked.
    const char* texts[] = {
        R"([{"points_required":100,"reward":[{"desc":"+10%","icon_name":"vip_coins","icon_bundle":8,"activation_required":1}]}])",
        R"([{"reward":[{"icon_bundle":3},{"desc":"only text"},{}]}])",
        R"([{"points_required":5,"reward":[{"desc":null,"icon_name":"a","icon_bundle":"7","activation_required":2.5}]}])",
        R"([{"reward":[{"icon_name":7,"activation_required":"1"},{"activation_required":-1,"icon_bundle":4000000000}]}])",
        R"([{"reward":[3,{"desc":"after a number"}]},{"reward":null},{"points_required":9}])",
        R"([{"reward":[{"desc":"a\nb \u00e9","icon_name":"x","icon_name":"y"}]}])",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        log.Clear();
        std::vector<ServiceVIPRankTierData> fromText;
        JsonConvert::DeserializeObject(text, fromText);
        // Must be taken before the next Clear, which wipes the text reader's lines to make room
        // for those of the node reader.
        const std::size_t textErrors = log.Count(engine::LogLevel::Error);
        log.Clear();
        std::vector<ServiceVIPRankTierData> fromNodes;
        jsonnode::Deserialize(*Node(text), fromNodes);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), textErrors);
        // Fatal on purpose, as the loop below indexes both vectors by the size of one.
        ASSERT_EQ(fromNodes.size(), fromText.size());
        for (std::size_t t = 0; t < fromText.size(); ++t) {
            EXPECT_EQ(fromNodes[t].PointsRequired, fromText[t].PointsRequired);
            // Compared before the skip on the next line; otherwise rewards that only the node
            // reader produced would pass unnoticed.
            ASSERT_EQ(fromNodes[t].Rewards.has_value(), fromText[t].Rewards.has_value());
            if (!fromText[t].Rewards) continue;
            ASSERT_EQ(fromNodes[t].Rewards->size(), fromText[t].Rewards->size());
            for (std::size_t r = 0; r < fromText[t].Rewards->size(); ++r) {
                const ServiceVIPRankRewardData& a = (*fromNodes[t].Rewards)[r];
                const ServiceVIPRankRewardData& b = (*fromText[t].Rewards)[r];
                EXPECT_EQ(a.Description, b.Description);
                EXPECT_EQ(a.Sprite, b.Sprite);
                EXPECT_EQ(a.ActivationRequired(), b.ActivationRequired());
            }
        }
    }
}

TEST_F(ConfigRecordsTest, Ads_PlainRecordsOfTheFixture) {
    auto reply = Fixture("vip_and_ads.json");
    auto boosts = Read<std::vector<std::vector<ServiceAdBoostRewardData>>>(reply, "ad_boost_rewards");
    ASSERT_EQ(boosts.size(), 2u) << "one list per tier";
    ASSERT_EQ(boosts[0].size(), 1u);
    EXPECT_EQ(boosts[0][0].Description, "More coins");
    EXPECT_EQ(boosts[0][0].IconBundle, 3);
    ASSERT_EQ(boosts[1].size(), 2u);
    EXPECT_EQ(boosts[1][1].Value, "x1.5");
    EXPECT_FALSE(boosts[1][1].Description);

    auto speedUps = Read<std::vector<ServiceAdSpeedUpsData>>(reply, "research_ad_speed_ups");
    ASSERT_EQ(speedUps.size(), 1u);
    EXPECT_EQ(speedUps[0].SlotIndex, 1);
    EXPECT_EQ(speedUps[0].MaxViews, 3);
    EXPECT_EQ(speedUps[0].NextSpeedUp, 900);

    ServiceDropBoostData drop(Field(reply, "drop_boost"));
    EXPECT_EQ(drop.Level, 2);
    EXPECT_EQ(drop.Gold, "+20%");
    EXPECT_EQ(drop.Token, "");
    EXPECT_TRUE(drop.RawData());
}

TEST_F(ConfigRecordsTest, Offerwall_ActiveWindow) {
    auto bonus = Read<ServiceOfferwallBonusData>(Fixture("vip_and_ads.json"), "offerwall_bonus");
    EXPECT_EQ(bonus.Text, "Double gems");
    struct Case {
        std::int64_t start;
        std::int64_t end;
        std::int64_t now;
        bool active;
    };
    // The start belongs to the window and the end does not: 1000 and 1999 are active, 999 and 2000
    // are not. An end of 0 gives no window, so -1 is inactive although it lies between -5 and 0.
    const Case cases[] = {
        {bonus.StartTime, bonus.EndTime, 999, false},
        {bonus.StartTime, bonus.EndTime, 1000, true},
        {bonus.StartTime, bonus.EndTime, 1999, true},
        {bonus.StartTime, bonus.EndTime, 2000, false},
        {0, 0, 0, false},
        {-5, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << ".." << c.end << " at " << c.now);
        ServiceOfferwallBonusData window;
        window.StartTime = c.start;
        window.EndTime = c.end;
        EXPECT_EQ(window.IsActive(c.now), c.active);
    }
}

TEST_F(ConfigRecordsTest, BoostLadder_LevelIsCappedAndEndsOnTheGameClock) {
    // The second duration is written as text and must still count as 1800 seconds, which the row
    // raising level 1 to 2 proves.
    auto tiers = JSONObjectExtension_ServiceData::ToJSONList<ServiceBoostRewardData>(
        Node(R"([{"level":1,"duration":600},{"level":2,"duration":"1800"},{"level":3,"duration":3600}])"));
    ASSERT_EQ(tiers.size(), 3u);
    EXPECT_TRUE(tiers[1]->RawData());
    struct Case {
        int current;
        int bonus;
        int level;
        std::int64_t end;
    };
    const std::int64_t now = 1800000000;
    // The bonus is added to the current level and the sum is capped at the top tier: 2 + 5 = 7
    // becomes 3, which ends at now + 3600. Level 0 matches no tier, so its end is now itself.
    const Case cases[] = {
        {0, 1, 1, now + 600},  {1, 1, 2, now + 1800}, {2, 5, 3, now + 3600},
        {3, 1, 3, now + 3600}, {0, 0, 0, now},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " + " << c.bonus);
        const int level = ServiceBoostRewardData::RaisedBoostLevel(tiers, c.current, c.bonus);
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(ServiceBoostRewardData::BoostEndTime(tiers, level, now), c.end);
    }
    EXPECT_EQ(ServiceBoostRewardData::RaisedBoostLevel({}, 0, 2), 0) << "no tiers, no boost";
}

}  // namespace
