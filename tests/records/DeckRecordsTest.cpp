/*
 * Checks how deck, commander, hero training, commander unlock and starter pack records are built
 * from server JSON. Larger shapes come from a fixture reply or an inline node read through
 * ToJSONList; single records are constructed straight from a node. Tables of small JSON snippets
 * fix the edge cases, such as which values switch a flag on and which default replaces a missing
 * or unreadable number. Sizes and pointers are checked with ASSERT before elements are used, so a
 * short list ends the test instead of being read past its end.
 */
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/PlayerRecordsFixture.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceStarterPackData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;

namespace {

// One reply feeds three lists, each picked by its own key: the decks, the heroes outside a deck
// and the deck types.
TEST_F(PlayerRecordsTest, DeckData_ReadsTheDeckList) {
    auto reply = Fixture("decks.json");
    auto decks = JSONObjectExtension_ServiceData::ToJSONList<ServiceDeckData>(reply, "user_decks");
    ASSERT_EQ(decks.size(), 2u);

    const ServiceDeckData& main = *decks[0];
    EXPECT_EQ(main.DeckID, 1);
    EXPECT_FALSE(main.AutoDeck);
    EXPECT_EQ(main.Name, "Main");
    EXPECT_EQ(main.RepairStartTime, 1799990000);
    EXPECT_EQ(main.RepairEndTime, 1800000000);
    EXPECT_FLOAT_EQ(main.PowerLevel, 2.5f);
    EXPECT_EQ(main.SquadDamage, 12);
    EXPECT_EQ(main.MaxDamage, 40);
    EXPECT_EQ(main.RepairSpeed, 3);
    EXPECT_EQ(main.RetreatDamage, 5);
    ASSERT_EQ(main.cards.size(), 2u);
    EXPECT_EQ(main.cards[0].UnitId, 101);
    // The unit index is a wrapped value, so the test compares the raw number inside it.
    EXPECT_EQ(main.cards[0].UnitIndex.RawValue(), 17);
    EXPECT_EQ(main.cards[1].UnitIndex.RawValue(), 18);
    EXPECT_TRUE(main.cards[1].IsFoil);
    // The RepairTime printed here is the repair end, 1800000000, not the start, 1799990000.
    EXPECT_EQ(main.ToString(), "[ServiceDeckData: DeckID=1, Name=Main, RepairTime=1800000000]");

    ASSERT_TRUE(main.commander);
    const ServiceDeckCommanderData& leader = *main.commander;
    EXPECT_EQ(leader.CardID, 1002) << "hero_id replaces unit_id";
    EXPECT_EQ(leader.Level, 4);
    EXPECT_EQ(leader.XP, 350);
    EXPECT_EQ(leader.BaseXP, 300);
    EXPECT_EQ(leader.NextXP, 500);
    EXPECT_TRUE(leader.IsUnlocked);
    EXPECT_EQ(leader.TrainingLevel, 3);
    EXPECT_EQ(leader.SquadID, 5);
    EXPECT_EQ(leader.UserID, 4711);

    // The second deck covers the sparse case: no cards gives an empty list, and no commander gives
    // a null pointer that callers have to test.
    const ServiceDeckData& autoDeck = *decks[1];
    EXPECT_TRUE(autoDeck.AutoDeck);
    EXPECT_TRUE(autoDeck.cards.empty());
    EXPECT_FLOAT_EQ(autoDeck.PowerLevel, 1.0f);
    EXPECT_FALSE(autoDeck.commander);

    auto heroes = JSONObjectExtension_ServiceData::ToJSONList<ServiceDeckCommanderData>(reply, "user_heroes");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(heroes[0]->CardID, 1005);
    EXPECT_EQ(heroes[0]->NextXP, 1);

    auto types = JSONObjectExtension_ServiceData::ToJSONList<ServiceDeckTypeData>(reply, "deck_type");
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[1]->DeckTypeID, ServiceDeckTypeData::RUMBLE_DEFENSE_DECK_TYPE);
    EXPECT_EQ(types[1]->Name, "Rumble defense");
}

TEST_F(PlayerRecordsTest, DeckData_AutoDeckAndPowerLevel) {
    struct Case {
        const char* json;
        bool autoDeck;
        float power;
    };
    // Only the number 1 or the text "1" marks an auto deck; 2 and true do not. Power level is
    // accepted as a number or as numeric text, so "3.25" gives 3.25, and it stays at 1.0 when the
    // field is missing or cannot be read.
    const Case cases[] = {
        {R"({"autodeck":1})", true, 1.0f},           {R"({"autodeck":2})", false, 1.0f},
        {R"({"autodeck":true})", false, 1.0f},       {R"({"autodeck":"1","power_level":2.5})", true, 2.5f},
        {R"({"power_level":"3.25"})", false, 3.25f}, {R"({"power_level":""})", false, 1.0f},
        {R"({"power_level":12})", false, 12.0f},     {R"({"power_level":"strong"})", false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceDeckData deck(Node(c.json));
        EXPECT_EQ(deck.AutoDeck, c.autoDeck);
        EXPECT_FLOAT_EQ(deck.PowerLevel, c.power);
    }
    // The fallback for unreadable text leaves a log line that quotes the value, and the count of 1
    // shows it is written once per read.
    EXPECT_EQ(log.CountContaining("power_level 'strong' is not a number"), 1u);
}

// The copy constructor is not a memberwise copy. Card, level, XP values and the unlocked flag
// carry over, while training level 3, squad 5 and user 4711 become 0 in the copy. A defaulted copy
// constructor would break the three zero checks, and a new field needs a decision on which side it
// belongs.
TEST_F(PlayerRecordsTest, DeckCommanderData_DeckCopyLeavesTrainingSquadAndOwner) {
    ServiceDeckCommanderData leader(
        Node(R"({"unit_id":1001,"level":2,"stats":{"health":30},"xp":9,"next_level_xp":20,"base_level_xp":5,)"
             R"("unlocked":1,"training_level":3,"squad_id":5,"user_id":4711})"));
    EXPECT_EQ(leader.CardID, 1001) << "without hero_id the unit id stays";

    ServiceDeckCommanderData copy(leader);
    EXPECT_EQ(copy.CardID, 1001);
    EXPECT_EQ(copy.Level, 2);
    EXPECT_EQ(copy.XP, 9);
    EXPECT_EQ(copy.BaseXP, 5);
    EXPECT_EQ(copy.NextXP, 20);
    EXPECT_TRUE(copy.IsUnlocked);
    EXPECT_EQ(copy.TrainingLevel, 0);
    EXPECT_EQ(copy.SquadID, 0);
    EXPECT_EQ(copy.UserID, 0);
    // Comparing addresses shows that the two do not share one stats object, so a change to the
    // copy's stats cannot reach the original.
    EXPECT_NE(&copy.Stats(), &leader.Stats()) << "the copy has stats of its own";
}

// Upgrade levels come in two shapes. Level 1 nests its details in a "boost" object; level 2 has
// "boost":7, which is no object, so type, id, multiplier and hero are read from the level entry
// itself. The "upgrade" object is keyed "1" and "2", and its values become BoostLevels in that
// order.
TEST_F(PlayerRecordsTest, HeroTrainingData_CostsAndBonusLevels) {
    auto reply = Node(
        R"({"training_levels":[{"id":2,"time_required":3600,"cost":{"item":2001,"num":4},"instant_hc_cost":50},)"
        R"({"id":3}],"hero_training_upgrades":[{"id":1005,"upgrade":{"1":{"level":1,"boost":{"type":"stat",)"
        R"("id":"health","mult":1.5,"y":2,"hero_id":1005}},"2":{"level":2,"type":"drop","id":"gold","mult":2,)"
        R"("hero_id":1005,"boost":7}}}]})");
    auto costs =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingCostData>(reply, "training_levels");
    ASSERT_EQ(costs.size(), 2u);
    EXPECT_EQ(costs[0]->ID, 2);
    EXPECT_EQ(costs[0]->TimeRequired, 3600);
    EXPECT_EQ(costs[0]->IngredientID, 2001);
    EXPECT_EQ(costs[0]->IngredientQuantity, 4);
    EXPECT_EQ(costs[0]->PremiumInstantTrainingCost, 50);
    // Level 3 has no "cost", so item and quantity are both 0; a reader must not take item 0 for a
    // real ingredient.
    EXPECT_EQ(costs[1]->IngredientID, 0) << "no cost object";
    EXPECT_EQ(costs[1]->IngredientQuantity, 0);

    auto ladders =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingData>(reply, "hero_training_upgrades");
    ASSERT_EQ(ladders.size(), 1u);
    EXPECT_EQ(ladders[0]->HeroID, 1005);
    ASSERT_EQ(ladders[0]->BoostLevels.size(), 2u);
    const auto& boosted = *ladders[0]->BoostLevels[0];
    EXPECT_EQ(boosted.Level, 1);
    EXPECT_EQ(boosted.BoostType, ServiceHeroTrainingBoostLevelData::STAT_BOOST);
    EXPECT_EQ(boosted.BoostID, "health");
    EXPECT_FLOAT_EQ(boosted.Multiplier, 1.5f);
    // The JSON field "y" ends up in IPModifier.
    EXPECT_EQ(boosted.IPModifier, 2);
    const auto& flat = *ladders[0]->BoostLevels[1];
    EXPECT_EQ(flat.Level, 2);
    EXPECT_EQ(flat.BoostType, ServiceHeroTrainingBoostLevelData::DROP_BOOST) << "a boost that is no object";
    EXPECT_EQ(flat.HeroID, 1005);
    // Raw data is absent for the flat shape, so code that uses it has to check first.
    EXPECT_FALSE(flat.RawData());
}

TEST_F(PlayerRecordsTest, CommanderUnlockData_CardIdAndReward) {
    struct Case {
        const char* json;
        int cardID;
        bool reward;
    };
    // "card_id" replaces "id" when present: 1005 with card_id 1006 gives 1006. The reward flag
    // takes the number 1 only, so 2 and true leave it off.
    const Case cases[] = {
        {R"({"id":1005})", 1005, false},
        {R"({"id":1005,"card_id":1006,"reward":1})", 1006, true},
        {R"({"id":1005,"reward":2})", 1005, false},
        {R"({"id":1005,"reward":true})", 1005, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        ServiceCommanderUnlockData offer(Node(c.json));
        EXPECT_EQ(offer.CardID, c.cardID);
        EXPECT_EQ(offer.IsReward, c.reward);
    }
    ServiceCommanderUnlockData full(Node(R"({"id":1,"rank_req":4,"sc_cost":900,"order":2})"));
    EXPECT_EQ(full.PVPLevelReq, 4);
    EXPECT_EQ(full.RegularCost, 900);
    EXPECT_EQ(full.Order, 2);
}

// The commander id arrives as the number 1005 but is kept as text.
TEST_F(PlayerRecordsTest, StarterPackData_DeckCards) {
    ServiceStarterPackData pack(
        Node(R"({"id":3,"name":"Forest","description":"Green","commander_id":1005,"index_order":2,)"
             R"("starter_deck":{"card":[{"id":101},{"id":101},{"level":2}]}})"));
    EXPECT_EQ(pack.PackID, 3);
    EXPECT_EQ(pack.Name, "Forest");
    EXPECT_EQ(pack.Description, "Green");
    EXPECT_EQ(pack.CommanderId, "1005");
    EXPECT_EQ(pack.IndexOrder, 2);
    // Card entries are neither merged nor dropped: the repeated 101 stays twice, and the entry
    // without an id holds its place as 0, so three entries give three ids.
    EXPECT_EQ(pack.CardIDs, (std::vector<int>{101, 101, 0}));
    EXPECT_EQ(pack.ToString(), "");

    // A missing starter deck and a starter deck without cards both end in an empty list.
    EXPECT_TRUE(ServiceStarterPackData(Node(R"({"id":3})")).CardIDs.empty());
    EXPECT_TRUE(ServiceStarterPackData(Node(R"({"starter_deck":{}})")).CardIDs.empty());
}

}  // namespace
