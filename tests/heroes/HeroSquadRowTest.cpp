// The squad row's rules: slot order, drop multiplier text, wheel turn and the scroll back.
#include <gtest/gtest.h>

#include <vector>

#include "heroes/HeroSquadRow.h"

namespace {

// Takes the entries by value, so Sort can reorder its own copy while the case table stays const.
std::vector<int> Order(std::vector<herosquadrow::Entry> entries) {
    herosquadrow::Sort(entries);
    std::vector<int> ids;
    for (const auto& entry : entries) ids.push_back(entry.cardID);
    return ids;
}

TEST(HeroSquadRow, OrderByTrainingLevelThenUnlockedThenStoreOrderThenCatalogue) {
    struct Case {
        const char* why;
        std::vector<herosquadrow::Entry> entries;  // cardID, storeOrder, unlocked, trainingLevel
        std::vector<int> expected;
    };
    // In the first case cards 1 and 2 share level 2, so the unlocked card 2 leads, and card 3
    // comes last on level 0 although it is unlocked. In the second, cards 2 and 3 tie on every key
    // and keep their incoming order.
    const Case cases[] = {
        {"levels 2 (locked), 2 and 0", {{1, 1, false, 2}, {2, 2, true, 2}, {3, 3, true, 0}}, {2, 1, 3}},
        {"store order among equals", {{1, 5, true, 1}, {2, 2, true, 1}, {3, 2, true, 1}}, {2, 3, 1}},
        {"unlocked beats store order", {{1, 1, false, 0}, {2, 9, true, 0}}, {2, 1}},
        {"training level beats all", {{1, 1, true, 0}, {2, 9, false, 3}}, {2, 1}},
        {"empty", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Order(c.entries), c.expected);
    }
}

TEST(HeroSquadRow, DropMultiplierInGeneralFormatWithHalvesToEven) {
    struct Case {
        float multiplier;
        const char* text;
        int percent;
    };
    // 0.125 is exact in binary, so 1.125 and 12.5 are true ties and go to the even digit, giving
    // x1.12 and 12; rounding halves up would give x1.13 and 13.
    for (const Case& c : {Case{0.25f, "x1.25", 25}, Case{0.1f, "x1.1", 10}, Case{0, "x1", 0}, Case{0.125f, "x1.12", 12},
                          Case{0.135f, "x1.14", 14}, Case{1.0f, "x2", 100}}) {
        SCOPED_TRACE(c.multiplier);
        EXPECT_EQ(herosquadrow::DropMultiplierText(c.multiplier), c.text);
        EXPECT_EQ(herosquadrow::WholePercent(c.multiplier), c.percent);
    }
}

TEST(HeroSquadRow, WheelsTurnHalfATurnPerUnitAgainstTheMovement) {
    // The result is the first argument minus the second, times 180: 0 - (-1) = 1 gives 180.
    EXPECT_FLOAT_EQ(herosquadrow::WheelTurn(0, -1), 180);
    EXPECT_FLOAT_EQ(herosquadrow::WheelTurn(-1, 0), -180);
    EXPECT_FLOAT_EQ(herosquadrow::WheelTurn(2, 2), 0);
}

TEST(HeroSquadRow, ScrollToFrontTakesAFortiethOfASecondPerUnitAndNothingCloseBy) {
    // 12 / 40 = 0.3, and the sign of the distance is dropped.
    EXPECT_DOUBLE_EQ(herosquadrow::ScrollToFrontSeconds(12), 0.3);
    EXPECT_DOUBLE_EQ(herosquadrow::ScrollToFrontSeconds(-12), 0.3);
    EXPECT_DOUBLE_EQ(herosquadrow::ScrollToFrontSeconds(0.3f), 0);
    EXPECT_DOUBLE_EQ(herosquadrow::ScrollToFrontSeconds(-0.49f), 0);
    // With 0.49 giving no time, this puts 0.5 itself on the scrolling side.
    EXPECT_GT(herosquadrow::ScrollToFrontSeconds(0.5f), 0);
}

}  // namespace
