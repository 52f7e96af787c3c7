/*
 * Checks how reward records turn the many shapes of a reward reply into lists of units and items,
 * plain amounts and optional parts. The table tests build a record from inline JSON and compare it
 * row by row, with Units and Items flattening the lists into pairs of id and number so that whole
 * lists compare at once. Other tests cover the single reward unit, the emptiness rule, mistyped
 * input and the choice between several rewards. The log check on mistyped rewards and the one on
 * fragment ids use the capture that the fixture holds.
 */
#include <utility>
#include <vector>

#include "records/PlayerRecordsFixture.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceRewardChoiceData.h"
#include "records/ServiceRewardData.h"

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// (ID, Number) of each unit, in order.
Pairs Units(const ServiceRewardData::UnitList& units) {
    Pairs out;
    for (const auto& unit : units) out.emplace_back(unit->ID, unit->Number);
    return out;
}

// The same flattening for items, which are held by value and carry their id in ItemID.
Pairs Items(const std::vector<ServiceUserItemData>& items) {
    Pairs out;
    for (const auto& item : items) out.emplace_back(item.ItemID, item.Number);
    return out;
}

TEST_F(PlayerRecordsTest, RewardData_ReadsEveryForm) {
    struct Case {
        const char* json;
        Pairs cards, foils, tokens, items;
        // Rows that leave this out expect no soft currency.
        int soft = 0;
    };
    // Bare card ids keep Number 0, while card objects get at least 1. An amount of 3 adds three
    // entries, but num 2 adds one entry with Number 2, and is_foil moves a card from Cards to
    // Foils. Where two keys compete, gold 10 wins over sc 20, and item wins over items instead of
    // being merged with it. Hero experience becomes a leader token unless hero_id is 0.
    const Case cases[] = {
        {R"({"card":[101,102]})", {{101, 0}, {102, 0}}, {}, {}, {}},
        {R"({"card":[{"card_id":5,"amount":3}]})", {{5, 1}, {5, 1}, {5, 1}}, {}, {}, {}},
        {R"({"card":[{"card_id":5,"amount":3,"is_foil":true}]})", {}, {{5, 1}, {5, 1}, {5, 1}}, {}, {}},
        {R"({"card":{"a":{"card_id":7,"num":2},"b":{"unit_id":8,"is_foil":1}}})", {{7, 2}}, {{8, 1}}, {}, {}},
        {R"({"card":[{"card_id":4},{"card_id":6,"amount":2}]})", {{4, 1}, {6, 1}, {6, 1}}, {}, {}, {}},
        {R"({"card":[]})", {}, {}, {}, {}},
        {R"({"gold":10,"sc":20})", {}, {}, {}, {}, 10},
        {R"({"sc":20})", {}, {}, {}, {}, 20},
        {R"({"item":[{"id":212,"amount":5}]})", {}, {}, {}, {{212, 5}}},
        {R"({"items":[{"id":3,"quantity":2}]})", {}, {}, {}, {{3, 2}}},
        {R"({"item":[{"id":1,"number":1}],"items":[{"id":3,"quantity":2}]})", {}, {}, {}, {{1, 1}}},
        {R"({"hero_xp":{"hero_id":1234,"xp":50}})", {}, {}, {{1234, 50}}, {}},
        {R"({"hero_xp":{"hero_id":0,"xp":50}})", {}, {}, {}, {}},
        {R"({"hero_xp":[{"hero_id":1234,"xp":50}]})", {}, {}, {{1234, 50}}, {}},
        {R"({})", {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceRewardData reward(Node(c.json));
        EXPECT_EQ(Units(reward.Cards), c.cards);
        EXPECT_EQ(Units(reward.Foils), c.foils);
        EXPECT_EQ(Units(reward.LeaderTokens), c.tokens);
        EXPECT_EQ(Items(reward.Items), c.items);
        EXPECT_EQ(reward.SoftCurrency, c.soft);
        // Holds for bare ids too: a card whose reply names no level still counts as level 1.
        for (const auto& card : reward.Cards) EXPECT_GE(card->Level, 1);
    }
}

// The three entries are one shared unit and not three copies, which is why the pointers compare
// equal. A change made through one entry shows in the others.
TEST_F(PlayerRecordsTest, RewardData_AmountRepeatsTheSameUnit) {
    ServiceRewardData reward(Node(R"({"card":[{"card_id":5,"amount":3,"level":4}]})"));
    ASSERT_EQ(reward.Cards.size(), 3u);
    EXPECT_EQ(reward.Cards[0], reward.Cards[2]);
    EXPECT_EQ(reward.Cards[0]->Level, 4);
}

// The top-level points and the points inside event are separate amounts: 9 goes to ArenaPoints and
// 40 to the number of EventPoints. A negative rating change is kept as it is.
TEST_F(PlayerRecordsTest, RewardData_OtherMembers) {
    ServiceRewardData reward(Node(
        R"({"hc":5,"energy":3,"xp":20,"sp":7,"rating_change":-4,"points":9,"guild_war_points":2,"pack":11,)"
        R"("starterPack":12,"event":{"event_id":3,"points":40},"title":"Well done",)"
        R"("banner_prefab":{"asset":"Banner","bundle_id":8},"open_effect":{"prefab":"Chest","bundle_id":6}})"));
    EXPECT_EQ(reward.HardCurrency, 5);
    EXPECT_EQ(reward.Energy, 3);
    EXPECT_EQ(reward.XP, 20);
    EXPECT_EQ(reward.SalvagePoints, 7);
    EXPECT_EQ(reward.ArenaRating, -4);
    EXPECT_EQ(reward.ArenaPoints, 9);
    EXPECT_EQ(reward.GuildWarPoints, 2);
    EXPECT_EQ(reward.Pack, 11);
    EXPECT_EQ(reward.StarterPack, 12);
    ASSERT_TRUE(reward.EventPoints);
    EXPECT_EQ(reward.EventPoints->ID, 3);
    EXPECT_EQ(reward.EventPoints->Number, 40);
    EXPECT_EQ(reward.Title, "Well done");
    ASSERT_TRUE(reward.BannerPrefab);
    EXPECT_EQ(reward.BannerPrefab->assetName, "Banner");
    ASSERT_TRUE(reward.OpenEffect);
    EXPECT_EQ(reward.OpenEffect->PrefabName, "Chest");

    // A null event counts as absent, so the optional parts stay null and have to be tested before
    // use.
    ServiceRewardData none(Node(R"({"event":null})"));
    EXPECT_FALSE(none.EventPoints);
    EXPECT_FALSE(none.BannerPrefab);
    EXPECT_FALSE(none.OpenEffect);

    // The factory is a temporary that is gone after this statement, so the record it made must not
    // depend on it.
    auto made = ServiceRewardData().Create(Node(R"({"hc":2})"));
    auto typed = std::dynamic_pointer_cast<ServiceRewardData>(made);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->HardCurrency, 2);
}

TEST_F(PlayerRecordsTest, RewardUnitData_IdCountAndFoil) {
    struct Case {
        const char* json;
        int id;
        bool random;
        int number, foil, level, amount, order;
    };
    // Zero counts as not given. For the id, unit_id 0 is passed over and hero_id 9 wins over card
    // 8; for the foil, 0 falls through to foil_id 6, but 5 wins over it. Number takes num before
    // xp, so 3 beats 250, and becomes 1 when all are zero. amount does not feed it: amount 2
    // leaves Number at 1. A real card_id also cancels the "random" id, and a missing order gives
    // 999.
    const Case cases[] = {
        {R"({"card_id":7})", 7, false, 1, 0, 1, 1, 999},
        {R"({"num":0,"xp":0,"points":0})", 0, false, 1, 0, 1, 1, 999},
        {R"({"xp":250})", 0, false, 250, 0, 1, 1, 999},
        {R"({"num":3,"xp":250})", 0, false, 3, 0, 1, 1, 999},
        {R"({"points":40})", 0, false, 40, 0, 1, 1, 999},
        {R"({"id":"random"})", 0, true, 1, 0, 1, 1, 999},
        {R"({"card_id":7,"id":"random"})", 7, false, 1, 0, 1, 1, 999},
        {R"({"unit_id":0,"hero_id":9,"card":8})", 9, false, 1, 0, 1, 1, 999},
        {R"({"id":12,"level":3,"amount":2,"order":4})", 12, false, 1, 0, 3, 2, 4},
        {R"({"foil":0,"foil_id":6})", 0, false, 1, 6, 1, 1, 999},
        {R"({"foil":5,"foil_id":6})", 0, false, 1, 5, 1, 1, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceRewardUnitData unit(Node(c.json));
        EXPECT_EQ(unit.ID, c.id);
        EXPECT_EQ(unit.IsRandom, c.random);
        EXPECT_EQ(unit.Number, c.number);
        EXPECT_EQ(unit.FoilID, c.foil);
        EXPECT_EQ(unit.Level, c.level);
        EXPECT_EQ(unit.Amount, c.amount);
        EXPECT_EQ(unit.Order, c.order);
    }
}

TEST_F(PlayerRecordsTest, RewardData_IsEmpty) {
    struct Case {
        const char* json;
        bool excludePVP, empty;
    };
    // Foils, energy, guild war points and a title do not make a reward count as filled. Arena
    // points do, unless excludePVP is set: points 3 is empty with the flag and not empty without
    // it. A rating change of -3 counts as well, so the test is for nonzero and not for positive.
    // An event counts even without points.
    const Case cases[] = {
        {R"({})", false, true},
        {R"({"card":[{"card_id":5,"is_foil":1}]})", false, true},
        {R"({"energy":5})", false, true},
        {R"({"guild_war_points":5,"title":"x"})", false, true},
        {R"({"points":3})", true, true},
        {R"({"points":3})", false, false},
        {R"({"rating_change":-3})", false, false},
        {R"({"card":[5]})", false, false},
        {R"({"item":[{"id":1}]})", false, false},
        {R"({"event":{"event_id":3}})", true, false},
        {R"({"starterPack":2})", true, false},
        {R"({"hero_xp":{"hero_id":1234,"xp":50}})", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(ServiceRewardData(Node(c.json)).IsEmpty(c.excludePVP), c.empty);
    }
}

// Each mistyped member falls back to its own default without spoiling the rest, and the record
// ends up empty. Five members are wrong here, but the log is only required to hold two lines, so
// the exact number of messages is left open.
TEST_F(PlayerRecordsTest, RewardData_MistypedValuesGiveDefaults) {
    ServiceRewardData reward(Node(R"({"gold":"lots","card":"x","item":5,"hero_xp":7,"banner_prefab":[1]})"));
    EXPECT_EQ(reward.SoftCurrency, 0);
    EXPECT_TRUE(reward.Cards.empty());
    EXPECT_TRUE(reward.Items.empty());
    EXPECT_TRUE(reward.LeaderTokens.empty());
    EXPECT_TRUE(reward.IsEmpty());
    EXPECT_GE(log.Lines().size(), 2u);
}

TEST_F(PlayerRecordsTest, RewardChoiceData_OptionsAndRerolls) {
    // The fragments come as an object with the keys a, b and c, and the list follows that order.
    // The id "random" and a missing id both give 0, while the text "4501" is converted to a
    // number.
    ServiceRewardChoiceData choice(Node(
        R"({"user_id":4711,"type":3,"reroll_hc_cost":20,"rerolls_limited":1,"rerolls_remaining":2,)"
        R"("open_effect":{"prefab":"Reveal"},"options":[{"id":1,"give_card":[{"id":101},{"id":102,"level":3}]},)"
        R"({"id":2,"item":[{"id":212,"quantity":1}],"give_mythic_fragment":{"a":{"fragment_id":"random","set":"5",)"
        R"("quantity":2},"b":{"fragment_id":"4501","quantity":1},"c":{"quantity":3}}}]})"));
    EXPECT_EQ(choice.UserID, 4711);
    EXPECT_EQ(choice.Type, 3);
    EXPECT_EQ(choice.RerollHCCost, 20);
    EXPECT_TRUE(choice.LimitedRerolls);
    EXPECT_EQ(choice.RerollsRemaining, 2);
    ASSERT_TRUE(choice.OpenEffect);
    ASSERT_EQ(choice.Options.size(), 2u);

    const auto& first = *choice.Options[0];
    ASSERT_EQ(first.Cards.size(), 2u);
    EXPECT_EQ(first.Cards[0]->Level, 1) << "a card without level is level 1";
    EXPECT_EQ(first.Cards[1]->Level, 3);
    EXPECT_TRUE(first.Items.empty());

    const auto& second = *choice.Options[1];
    EXPECT_EQ(Items(second.Items), (Pairs{{212, 1}}));
    ASSERT_EQ(second.MythicFragments.size(), 3u);
    EXPECT_EQ(second.MythicFragments[0]->ID, 0);
    EXPECT_EQ(second.MythicFragments[0]->Set, "5");
    EXPECT_EQ(second.MythicFragments[0]->Quantity, 2);
    EXPECT_EQ(second.MythicFragments[1]->ID, 4501);
    EXPECT_EQ(second.MythicFragments[2]->ID, 0) << "absent fragment id is random";

    // Only rerolls_limited decides whether rerolls are limited, so a remaining count of 4 alone
    // changes nothing.
    ServiceRewardChoiceData bare(Node(R"({"rerolls_remaining":4})"));
    EXPECT_TRUE(bare.Options.empty());
    EXPECT_FALSE(bare.LimitedRerolls) << "unlimited whatever rerolls_remaining says";
    EXPECT_FALSE(bare.OpenEffect);
}

// Unreadable text ends with the same id 0 as a random fragment, so the log line is what tells the
// two apart.
TEST_F(PlayerRecordsTest, MythicFragmentRewardData_NonNumericIdIsLoggedAndRandom) {
    ServiceMythicFragmentRewardData fragment(Node(R"({"fragment_id":"abc"})"));
    EXPECT_EQ(fragment.ID, 0);
    EXPECT_TRUE(log.Contains("fragment_id 'abc' is not a number"));
}

}  // namespace
