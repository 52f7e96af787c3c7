/*
 * Checks how the combo manager looks up recipes, keeps owned combos and computes preview cards
 * from two ingredients. Small builders turn ids into JSON, a dispatch hands it to the manager, and
 * the tests read the answers through Combos(). A recipe book has to be loaded before a lookup or
 * preview by pair, because both start from the recipe found there. Previews also depend on the
 * catalogue and on the combo multiplier in force when they are calculated.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ComboItemFixture.h"
#include "engine/CrashReports.h"
#include "engine/Log.h"

namespace comboitemtest {
namespace {

class ComboRecipes : public ComboItemFixture {
  protected:
    // The level-1 X of the card's skill; -1000 when it has none.
    static int SkillX(const Quobbly::Data::Card& card, const std::string& id) {
        // The first skill with a matching id decides; a later one with the same id would be
        // ignored.
        for (const auto& skill : card.getLevel(1).Skills)
            if (skill.SkillID == id) return skill.X;
        // Lies far below the lowest X expected in these tests, -15, so a missing skill cannot pass
        // for a computed value.
        return -1000;
    }
    // Writes the ingredients in the order given, unsorted, so that tests can send a pair such as
    // 105, 103 with the larger id first.
    static std::string Recipe(int result, int card1, int card2) {
        return R"({"card_id": )" + std::to_string(result) + R"(, "cards": {"card1": )" +
               std::to_string(card1) + R"(, "card2": )" + std::to_string(card2) + "}}";
    }
    // Each call replaces the previous book, so a test must pass the complete set of recipes it
    // needs.
    static void SetBook(const std::vector<std::string>& recipes) {
        std::string list;
        for (const auto& r : recipes) list += (list.empty() ? "" : ",") + r;
        Dispatch(R"({"combo_data": [)" + list + "]}");
    }
    // Yields one bare object. Callers add the commas and choose the key, user_combos for a full
    // list or user_combos_partial for an update.
    static std::string Owned(int result, int card1, int card2, int level = 1) {
        return R"({"card_id": )" + std::to_string(result) + R"(, "level": )" + std::to_string(level) +
               R"(, "cards": {"card1": )" + std::to_string(card1) + R"(, "card2": )" + std::to_string(card2) +
               "}}";
    }
    // Formats each owned card as result:card1-card2@level, for example 4100:7-9@2, so one
    // comparison covers order, pair and level together.
    std::vector<std::string> OwnedOrder() {
        std::vector<std::string> out;
        for (const auto& card : Combos().ComboInventory())
            out.push_back(std::to_string(card->CardID) + ":" + std::to_string(card->ComboCard1ID) + "-" +
                          std::to_string(card->ComboCard2ID) + "@" + std::to_string(card->Level));
        return out;
    }
};

TEST_F(ComboRecipes, Lookup_AnswersEitherOrderWithOneKey) {
    // The book covers three shapes of pair: ascending ids, descending ids and a card combined with
    // itself.
    SetBook({Recipe(4100, 101, 102), Recipe(4101, 105, 103), Recipe(4200, 201, 201)});
    struct Case {
        int a, b;
        int result;  // 0: none
    } cases[] = {{101, 102, 4100}, {102, 101, 4100}, {103, 105, 4101}, {105, 103, 4101},
                 {201, 201, 4200}, {101, 103, 0},    {999, 101, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "+" + std::to_string(c.b));
        const auto recipe = Combos().GetComboResult(c.a, c.b);
        EXPECT_EQ(recipe ? recipe->resultCardID : 0, c.result);
        EXPECT_EQ(Combos().IsComboAvailable(c.a, c.b), c.result != 0);
        // The key stores the smaller id first, so both orders compare equal and hash alike. For
        // 101 and 102 the hash is 101 x 33 = 3333, combined by exclusive or with 102, which gives
        // 3427.
        const ComboManager::ComboRecipe key(c.a, c.b), flipped(c.b, c.a);
        EXPECT_EQ(key, flipped);
        EXPECT_EQ(key.Card1, std::min(c.a, c.b));
        EXPECT_EQ(key.Card2, std::max(c.a, c.b));
        EXPECT_EQ(key.Hash(), static_cast<std::size_t>((key.Card1 * 33) ^ key.Card2));
    }
    // The same record from either order, and from the ingredient and result lists in book order.
    EXPECT_EQ(Combos().GetComboResult(101, 102), Combos().GetComboResult(102, 101));
    // 201 fills both slots of its recipe but is listed once, not once for each slot.
    ASSERT_EQ(Combos().GetCombosByComboCardID(201).size(), 1u);
    EXPECT_EQ(Combos().GetCombosByComboCardID(101).front()->resultCardID, 4100);
    EXPECT_TRUE(Combos().GetCombosByResultCardID(4999).empty());
    EXPECT_TRUE(Combos().GetCombosByComboCardID(4999).empty());
}

TEST_F(ComboRecipes, Book_IsReplacedWholeAndItsNodeReparsedByLaterReaders) {
    SetBook({Recipe(4100, 101, 102)});
    // The tree is built here instead of through Dispatch so that the test still holds its
    // combo_data node after the managers have read it.
    auto tree = VyxCore::Data::JSONObject::FromText(
        nlohmann::json::parse(R"({"combo_data": [)" + Recipe(4101, 105, 103) + "]}").dump(), false);
    VyxCore::AbstractManagers::DispatchAPIResponse(*tree);
    // The second book has no 101+102, so the earlier recipe is gone rather than merged.
    EXPECT_EQ(Combos().GetComboResult(101, 102), nullptr);
    ASSERT_NE(Combos().GetComboResult(103, 105), nullptr);
    // Released after reading, the node still gives its whole data to whoever reads it next.
    EXPECT_EQ(tree->GetField("combo_data")->list().size(), 1u);
}

TEST_F(ComboRecipes, Inventory_PartialRecordsReplaceTheirPairAndMoveToTheEnd) {
    SetBook({Recipe(4100, 101, 102), Recipe(4100, 7, 9), Recipe(4101, 105, 103)});
    Dispatch(R"({"user_combos": [)" + Owned(4100, 7, 9) + "," + Owned(4100, 101, 102) + "," +
             Owned(4101, 105, 103) + "]}");
    EXPECT_EQ(events, (std::vector<std::string>{"COMBO_INVENTORY_UPDATED"}));
    EXPECT_EQ(Combos().ResearchedComboCount(), 3);
    EXPECT_EQ(engine::CrashReports::CustomKey("combo_count"), "3");

    events.clear();
    // 4100 from 7+9 is already owned, so its level 2 record replaces the level 1 record and goes
    // to the back. 4102 is new and is stored although the book has no recipe for it.
    Dispatch(R"({"user_combos_partial": [)" + Owned(4100, 7, 9, 2) + "," + Owned(4102, 1, 2) + "]}");
    EXPECT_EQ(OwnedOrder(),
              (std::vector<std::string>{"4100:101-102@1", "4101:105-103@1", "4100:7-9@2", "4102:1-2@1"}));
    // The list for one result card follows the same order as the whole inventory, so the updated
    // 7+9 is now last here too.
    const auto& byResult = Combos().GetComboInventoryByCardID(4100);
    ASSERT_EQ(byResult.size(), 2u);
    EXPECT_EQ(byResult.back()->ComboCard1ID, 7);
    // Three before plus the new 4102; replacing the 7+9 record adds nothing to the count.
    EXPECT_EQ(Combos().ResearchedComboCount(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{"COMBO_INVENTORY_UPDATED"}));

    // A full list and partial records in one reply: the partial ones go on top of the full list.
    events.clear();
    // The full list first discards what was owned, 4102 included, and the partial record is then
    // added. Each of the two steps announces itself, hence two events.
    Dispatch(R"({"user_combos": [)" + Owned(4100, 101, 102) + R"(], "user_combos_partial": [)" +
             Owned(4101, 105, 103, 3) + "]}");
    EXPECT_EQ(OwnedOrder(), (std::vector<std::string>{"4100:101-102@1", "4101:105-103@3"}));
    EXPECT_EQ(events, (std::vector<std::string>{"COMBO_INVENTORY_UPDATED", "COMBO_INVENTORY_UPDATED"}));
}

TEST_F(ComboRecipes, Ownership_FollowsTheUnorderedPair) {
    SetBook({Recipe(4100, 101, 102), Recipe(4101, 105, 103)});
    // Owned with the ids reversed against the recipe, so the checks below pass only if the order
    // of the pair is ignored.
    Dispatch(R"({"user_combos": [)" + Owned(4100, 102, 101) + "]}");
    EXPECT_TRUE(Combos().IsComboInInventory(101, 102));
    EXPECT_TRUE(Combos().IsComboInInventory(*Combos().GetComboResult(102, 101)));
    EXPECT_FALSE(Combos().IsComboInInventory(103, 105));
    EXPECT_FALSE(Combos().IsComboInInventory(101, 103));
    EXPECT_TRUE(Combos().IsComboLearned(102, 101));
    EXPECT_FALSE(Combos().IsComboLearned(105, 103));
    // A task on 103 and 105 is enough to count the pair as learned; no owned record for it has
    // been sent.
    SetTasks({Task(1, 4, 0, 103, 105, 100)});
    EXPECT_TRUE(Combos().IsComboLearned(105, 103));
}

TEST_F(ComboRecipes, CombatCard_IsAnyRecipeWhileThePassRunsElseTheOwnedOne) {
    SetBook({Recipe(4100, 101, 102), Recipe(4101, 105, 103)});
    Dispatch(R"({"user_combos": [)" + Owned(4100, 101, 102, 4) + "]}");
    // The pass must end after the current time to count: 2000 is still running, while an end of
    // exactly 1000 is already over.
    SetClock(1000);
    // While the pass runs, ownership plays no part: the owned 4100 comes back at level 1 instead
    // of its own level 4, and 4101 is given without being owned. Even then a pair without a
    // recipe, 101+103, gives nothing.
    struct Case {
        std::int64_t passEnd;
        int a, b;
        int expectedResult;  // 0: none
        int expectedLevel;
    } cases[] = {{0, 101, 102, 4100, 4},    {0, 103, 105, 0, 0},    {2000, 103, 105, 4101, 1},
                 {2000, 102, 101, 4100, 1}, {2000, 101, 103, 0, 0}, {1000, 103, 105, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pass end " + std::to_string(c.passEnd) + ", " + std::to_string(c.a) + "+" +
                     std::to_string(c.b));
        Dispatch(R"({"user_data": {"user_id": 100001, "all_combos_expiration_time": )" +
                 std::to_string(c.passEnd) + "}}");
        // Only the ingredients are filled in, so the manager has to find the result from the pair.
        Combo pair;
        pair.Cards = ComboCards(c.a, c.b);
        const auto card = Combos().GetComboCardForCombat(pair);
        EXPECT_EQ(card ? card->CardID : 0, c.expectedResult);
        if (card) {
            EXPECT_EQ(card->Level, c.expectedLevel);
        }
    }
}

// Adds a fixed book with one ordinary pair and one weak pair, whose card values fall below what
// the result's skills subtract.
class ComboPreviews : public ComboRecipes {
  protected:
    void SetUp() override {
        ComboRecipes::SetUp();
        SetBook({Recipe(4100, 101, 102), Recipe(4101, 105, 106)});
    }
    // Looks the recipe up anew on each call and dereferences it, so the book must contain 101+102
    // at that moment.
    Combo& Main() { return *Combos().GetComboResult(101, 102); }
};

TEST_F(ComboPreviews, AttackAndHealth_AreTheScaledSumButNeverBelowTheStrongerIngredient) {
    // Attack adds up to 22 with 12 as the stronger value, health to 70 with 40 as the stronger.
    // The scaled sum is rounded first and then raised to the stronger ingredient's value if it
    // falls short.
    struct Case {
        float multiplier;
        int attack, health;
    } cases[] = {
        // 0.75 x 22 = 16.5 rounds up to 17; 0.75 x 70 = 52.5 to 53.
        {0.75f, 17, 53},
        // 0.5 x 22 = 11 is below 12; 0.5 x 70 = 35 below 40.
        {0.5f, 12, 40},
        {1.0f, 22, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.multiplier);
        // Has to come before the preview, which applies the multiplier at the time of the call.
        SetComboMultiplier(c.multiplier);
        const auto preview = Combos().CalculatePreviewComboStats(Main(), 1, 1);
        ASSERT_NE(preview, nullptr);
        const auto stats = preview->getLevel(1);
        EXPECT_EQ(stats.Attack, c.attack);
        EXPECT_EQ(stats.Health(), c.health);
        // Power is worked out from the final, rounded values: 53 + 3 x 17 = 104 in the first case.
        EXPECT_EQ(stats.Power, c.health + 3 * c.attack);
        // Rarity 3 and 4 give 4; the definition's own multipliers do not apply to the copy.
        EXPECT_EQ(preview->Rarity, 4);
        EXPECT_EQ(preview->MaxLevel(), 1);
        EXPECT_FLOAT_EQ(preview->ComboAttackMultiplier, 1.0f);
    }
}

TEST_F(ComboPreviews, MultipliersBeyondAnInt_AreLoggedAndTheStrongerIngredientStands) {
    // The values overshoot an int upwards and downwards, and 3e38 x 22 exceeds even the range of a
    // float.
    for (const float multiplier : {1e30f, -1e30f, 3e38f}) {
        SCOPED_TRACE(multiplier);
        // A new capture for each multiplier starts the count at zero, so the 2 below stands for
        // one message for attack and one for health.
        engine::LogCapture log;
        SetComboMultiplier(multiplier);
        const auto preview = Combos().CalculatePreviewComboStats(Main(), 1, 1);
        ASSERT_NE(preview, nullptr);
        const auto stats = preview->getLevel(1);
        EXPECT_EQ(stats.Attack, 12);
        EXPECT_EQ(stats.Health(), 40);
        EXPECT_EQ(log.CountContaining("does not fit an int"), 2u);
    }
    // Rarities whose sum passes an int: half of it, rounded up, is 2^31, one beyond.
    std::string catalogue = kCatalogue;
    // The health value is part of the search text so that the right card is edited. The single
    // digit after the first space is the rarity that gets replaced; if the text were not in the
    // catalogue, replace would throw.
    for (const char* rarity : {R"("rarity": 3, "health": 30)", R"("rarity": 4, "health": 40)"}) {
        std::string wide = rarity;
        wide.replace(wide.find(' ') + 1, 1, "2147483647");
        catalogue.replace(catalogue.find(rarity), std::strlen(rarity), wide);
    }
    Dispatch(catalogue);
    // Undoes the last multiplier of the loop, so that rarity is the value left out of range.
    SetComboMultiplier(1.0f);
    engine::LogCapture log;
    const auto preview = Combos().CalculatePreviewComboStats(Main(), 1, 1);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->Rarity, 2147483647) << "the rarer ingredient's";
    EXPECT_EQ(log.CountContaining("the combo rarity does not fit an int"), 1u);
}

TEST_F(ComboPreviews, SkillValues_FollowTheIngredientsCardValues) {
    // Card values: 101 is health + 3 x attack + 5 per strike x, so 70 at level 1 and 120 at level 2;
    // 102 is 76 and 120. The first result skill has p 40, v 5; the second p 100.
    struct Case {
        int level1, level2;
        int boostX;
    } cases[] = {
        {1, 1, 5},   // (146 - 40) / 60 = 1
        {2, 1, 9},   // (196 - 40) / 60 = 2
        {2, 2, 13},  // (240 - 40) / 60 = 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level1) + "/" + std::to_string(c.level2));
        const auto preview = Combos().CalculatePreviewComboStats(Main(), c.level1, c.level2);
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(SkillX(*preview, "boost"), c.boostX);
        EXPECT_EQ(SkillX(*preview, "strike"), 1);
    }
    // Ingredient values below p give a zero or negative quotient, truncated toward zero: 8 - 90 over
    // 10 is -8, so 1 + 2 x -8; 8 - 20 over 80 is 0.
    const auto weak = Combos().CalculatePreviewComboStats(*Combos().GetComboResult(105, 106), 1, 1);
    ASSERT_NE(weak, nullptr);
    EXPECT_EQ(SkillX(*weak, "boost"), -15);
    EXPECT_EQ(SkillX(*weak, "strike"), 1);
}

TEST_F(ComboPreviews, Previews_KeepTheirOwnSkillsAndLeaveTheCatalogueAlone) {
    // Both previews exist before either is read. If they shared their skills, the second
    // calculation would overwrite the first and low would show 13.
    const auto low = Combos().CalculatePreviewComboStats(Main(), 1, 1);
    const auto high = Combos().CalculatePreviewComboStats(Main(), 2, 2);
    ASSERT_NE(low, nullptr);
    ASSERT_NE(high, nullptr);
    EXPECT_EQ(SkillX(*low, "boost"), 5);
    EXPECT_EQ(SkillX(*high, "boost"), 13);
    // The catalogue card still has its X of 1 and multiplier of 2, so the previews were written to
    // copies.
    const auto definition = Managers::Card()->GetCardByID(4100);
    EXPECT_EQ(SkillX(*definition, "boost"), 1);
    EXPECT_FLOAT_EQ(definition->ComboAttackMultiplier, 2.0f);
}

TEST_F(ComboPreviews, UnknownIngredient_GivesNoPreview) {
    Combo unknown;
    // The result card is a known one, so the null answer comes from ingredient 999.
    unknown.resultCardID = 4100;
    unknown.Cards = ComboCards(101, 999);
    EXPECT_EQ(Combos().CalculatePreviewComboStats(unknown, 1, 1), nullptr);
}

TEST_F(ComboRecipes, BestCard_IsTheStrongestThenRarestThenEarliestPreview) {
    // Level-1 previews at multiplier 1: 201+202 (80, rarity 3), 203+204 (95, 3), 205+206 (95, 4) and
    // 207+208 (95, 4, but card values 10 higher, so its skill X is 2 rather than 1).
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> pairs;
        int power, rarity, skillX;
    } cases[] = {
        {"higher power, then higher rarity", {{201, 202}, {203, 204}, {205, 206}}, 95, 4, 1},
        {"equal previews keep the earliest", {{201, 202}, {205, 206}, {207, 208}}, 95, 4, 1},
        {"earliest of equals, later pair first", {{207, 208}, {205, 206}}, 95, 4, 2},
        {"one recipe", {{201, 202}}, 80, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> book;
        // Each pair is given the same result card, which makes the recipes compete for 4200.
        for (const auto& [a, b] : c.pairs) book.push_back(Recipe(4200, a, b));
        SetBook(book);
        const auto best = Combos().GetBestComboCard(4200);
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->getLevel(1).Power, c.power);
        EXPECT_EQ(best->Rarity, c.rarity);
        EXPECT_EQ(SkillX(*best, "boost"), c.skillX);
    }
    // The book left by the last case holds a single recipe for 4200, so 4100 has nothing to
    // preview.
    EXPECT_EQ(Combos().GetBestComboCard(4100), nullptr);
    // The records reach it through their own interface while the manager runs.
    ASSERT_EQ(IComboCatalog::Current(), &Combos());
}

}  // namespace
}  // namespace comboitemtest
