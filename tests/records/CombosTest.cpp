/*
 * Checks combo recipes, which join two cards into a result card, and the combo cards, mastery
 * levels and research slots that are read beside them. Recipes are plain values built by Recipe or
 * read through the converters, while combo cards and mastery levels are constructed from a JSON
 * node. The tests then look at what equality, copying and flipping keep or drop. CardRecordsTest
 * supplies the converters and the fixture texts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JsonConverter.h"
#include "records/CardRecordsFixture.h"
#include "records/Combo.h"
#include "records/ServiceComboCardData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;

namespace {
// Sets only the three card ids; unit ids and the owned and researched flags keep their defaults.
Combo Recipe(int result, int card1, int card2) {
    Combo combo;
    combo.resultCardID = result;
    combo.Cards = ComboCards(card1, card2);
    return combo;
}
}  // namespace

using CombosTest = CardRecordsTest;

TEST_F(CombosTest, Recipes_ReadFromTheFixture) {
    auto root = Fixture("combos.json");
    // This call gives the records by value, whereas ToJSONList below gives pointers to records
    // built from their nodes.
    auto recipes = JSONObjectExtension_ServiceData::DeserializeList<Combo>(root, "combo_data");
    ASSERT_EQ(recipes.size(), 2u);
    EXPECT_EQ(recipes[0].resultCardID, 500);
    EXPECT_EQ(recipes[0].comboCard1ID(), 10);
    EXPECT_EQ(recipes[0].comboCard2ID(), 20);
    EXPECT_FALSE(recipes[0].researched);
    EXPECT_EQ(recipes[1].ToString(), "[Combo: Card1=20, Card2=30, Result=501]");

    auto slots = JSONObjectExtension_ServiceData::DeserializeList<ServiceResearchSlotData>(
        root, "research_times_slot");
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(slots[0].researchTimes, (std::map<int, int>{{1, 3600}, {2, 7200}}));

    auto levels =
        JSONObjectExtension_ServiceData::ToJSONList<ServiceComboMasteryData>(root, "combo_mastery_levels");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0]->Cost, 10);
    EXPECT_FLOAT_EQ(levels[0]->Time, 1.5f);
    EXPECT_FLOAT_EQ(levels[0]->Boost, 0.25f);
    EXPECT_EQ(levels[0]->ItemCostId, 2005001);
    EXPECT_EQ(levels[0]->ItemCost, 3);
    EXPECT_EQ(levels[1]->Level, 2);
    EXPECT_FLOAT_EQ(levels[1]->Time, 0.0f);
    EXPECT_EQ(levels[1]->ItemCost, 0);
}

// The two cards form an unordered pair, but the result has to match as well. The row 10, 10
// catches a comparison that only checks whether each card of one side occurs in the other, and
// comparing both ways round catches one that depends on the side.
TEST_F(CombosTest, Recipe_EqualInEitherOrder) {
    const Combo base = Recipe(500, 10, 20);
    struct Case {
        Combo other;
        bool equal;
    };
    const Case cases[] = {
        {Recipe(500, 10, 20), true},  {Recipe(500, 20, 10), true},  {Recipe(501, 10, 20), false},
        {Recipe(500, 10, 10), false}, {Recipe(500, 20, 30), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other.ToString());
        EXPECT_EQ(base == c.other, c.equal);
        EXPECT_EQ(c.other == base, c.equal);
    }
}

TEST_F(CombosTest, Recipe_CloneFlippedAndCopy) {
    Combo recipe = Recipe(500, 10, 20);
    recipe.comboCard1UID = UnitIndex(7);
    recipe.comboCard2UID = UnitIndex(9);
    recipe.card1Owned = true;
    recipe.researched = true;
    // Flipping swaps everything that belongs to a card, namely its id, unit id and owned flag, so
    // unit 7 stays with card 10. The researched flag is not carried over.
    const Combo flipped = recipe.CloneFlipped();
    EXPECT_EQ(flipped.resultCardID, 500);
    EXPECT_EQ(flipped.Cards.Card1, 20);
    EXPECT_EQ(flipped.Cards.Card2, 10);
    EXPECT_EQ(flipped.comboCard1UID, UnitIndex(9));
    EXPECT_EQ(flipped.comboCard2UID, UnitIndex(7));
    EXPECT_FALSE(flipped.card1Owned);
    EXPECT_TRUE(flipped.card2Owned);
    EXPECT_FALSE(flipped.researched);

    // CopyOf keeps the recipe but not the unit ids or the researched flag. The copy still equals
    // its source, so equality does not look at those members.
    const Combo copy = Combo::CopyOf(recipe);
    EXPECT_EQ(copy, recipe);
    EXPECT_FALSE(copy.researched);
    EXPECT_EQ(copy.comboCard1UID, UnitIndex(0));
}

// The outer record has a card_id but no unit_id; stats keyed by the outer unit_id alone would end
// up under card 0.
TEST_F(CombosTest, ComboCardOfABattle_WithoutAUnitId_KeysItsStatsByItsCardId) {
    const auto json = VyxCore::Data::JSONObject::FromText(
        R"({"card_id":201,"card_uid1":4,"card_uid2":5,"stats":{"unit_id":201,"level":1,"power":8}})", false);
    const ServiceComboCardData card(json);
    EXPECT_EQ(card.CardID, 201);
    ASSERT_TRUE(card.HasStats());
    EXPECT_EQ(card.Stats().CardID, 201) << "not card 0";
}

TEST_F(CombosTest, ComboCard_ReadFromTheFixture) {
    auto cards = JSONObjectExtension_ServiceData::ToJSONList<ServiceComboCardData>(Fixture("combos.json"),
                                                                                   "user_combos");
    ASSERT_EQ(cards.size(), 1u);
    const ServiceComboCardData& card = *cards[0];
    // The order of reading matters: unit_id 77 is read first and passed to the stats, then card_id
    // 5001 takes its place in CardID. Reading card_id earlier would change the id of the stats.
    EXPECT_EQ(card.CardID, 5001) << "card_id replaces unit_id";
    ASSERT_TRUE(card.HasStats());
    EXPECT_EQ(card.Stats().CardID, 77) << "the stats took the unit_id read first";
    EXPECT_EQ(card.UnitIndex, UnitIndex(3));
    EXPECT_EQ(card.ComboCard1ID, 10);
    EXPECT_EQ(card.ComboCard2ID, 20);
    EXPECT_EQ(card.ComboCard1UID, 5);
    EXPECT_EQ(card.ComboCard2UID, 6);
    ASSERT_NE(card.MaxStats, nullptr);
    EXPECT_EQ(card.MaxStats->Health, 40);
    EXPECT_EQ(card.NextMaxStats, nullptr) << "JSON null gives none";
    ASSERT_TRUE(card.Status.has_value());
    ASSERT_EQ(card.Status->size(), 2u);
    EXPECT_EQ((*card.Status)[0].StatusFlag, "attack");
    EXPECT_EQ((*card.Status)[0].StatusValue, 2);
    EXPECT_EQ((*card.Status)[1].StatusFlag, "health");
    EXPECT_EQ((*card.Status)[1].StatusValue, 3);
    EXPECT_FALSE((*card.Status)[1].StatusString.has_value());

    // A unit_id alone does not set CardID. A missing status list stays absent, which differs from
    // a list that is present but empty.
    ServiceComboCardData bare(Node(R"({"unit_id":1})"));
    EXPECT_EQ(bare.CardID, 0);
    EXPECT_FALSE(bare.Status.has_value());
    EXPECT_EQ(bare.MaxStats, nullptr);
}

TEST_F(CombosTest, ComboCard_CopySharesMasteryStatsButNotStatuses) {
    auto cards = JSONObjectExtension_ServiceData::ToJSONList<ServiceComboCardData>(Fixture("combos.json"),
                                                                                   "user_combos");
    ASSERT_EQ(cards.size(), 1u);
    const ServiceComboCardData& source = *cards[0];
    ServiceComboCardData copy(source);
    EXPECT_EQ(copy.ComboCard2ID, 20);
    // Compares the pointers, so this holds only if both cards share one stats object.
    EXPECT_EQ(copy.MaxStats, source.MaxStats);
    // The status list belongs to each copy. Writing 50 into the copy's first entry must leave the
    // source at 2, and the same goes for the health in Stats() below.
    ASSERT_TRUE(copy.Status.has_value());
    ASSERT_EQ(copy.Status->size(), 2u);
    (*copy.Status)[0].StatusValue = 50;
    EXPECT_EQ((*source.Status)[0].StatusValue, 2);
    copy.Stats().Health = 1;
    EXPECT_EQ(source.Stats().Health, 20);

    // A preview built from a recipe adopts the given stats object itself, hence the comparison of
    // addresses, and takes its level 4. Without stats the level is 1.
    auto stats = std::make_shared<ServiceCardStatsData>();
    stats->Level = 4;
    ServiceComboCardData preview(Recipe(500, 10, 20), stats);
    EXPECT_EQ(preview.CardID, 500);
    EXPECT_EQ(preview.Level, 4);
    EXPECT_EQ(&preview.Stats(), stats.get());
    EXPECT_EQ(preview.ComboCard2ID, 20);
    EXPECT_EQ(ServiceComboCardData(Recipe(500, 10, 20)).Level, 1);
}

// Wrong types give default values, but presence still counts: max_stats 7 and status [4] produce a
// record and a list, whereas a JSON null gives no record.
TEST_F(CombosTest, BadInput_WrongTypesGiveDefaults) {
    engine::LogCapture log;
    ServiceComboCardData card(
        Node(R"({"card_id":"x","cards":[1,2],"card_uid1":{"a":1},"max_stats":7,"status":[4]})"));
    EXPECT_EQ(card.CardID, 0);
    EXPECT_EQ(card.ComboCard1ID, 0);
    EXPECT_EQ(card.ComboCard1UID, 0);
    ASSERT_NE(card.MaxStats, nullptr) << "a present value is read as a record";
    EXPECT_EQ(card.MaxStats->Health, 0);
    ASSERT_TRUE(card.Status.has_value());

    Combo combo;
    // The two cards are read independently, so the bad card1 becomes 0 and card2 keeps its 3.
    EXPECT_TRUE(JsonConvert::DeserializeObject(R"({"card_id":"x","cards":{"card1":"a","card2":3}})", combo));
    EXPECT_EQ(combo.resultCardID, 0);
    EXPECT_EQ(combo.Cards.Card1, 0);
    EXPECT_EQ(combo.Cards.Card2, 3);

    ServiceComboMasteryData mastery(Node(R"({"level":"two","time":"soon","boost":[1]})"));
    EXPECT_EQ(mastery.Level, 0);
    EXPECT_FLOAT_EQ(mastery.Time, 0.0f);
    EXPECT_FLOAT_EQ(mastery.Boost, 0.0f);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 3u);
}
