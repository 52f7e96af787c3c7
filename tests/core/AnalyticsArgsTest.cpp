// Analytics arguments: insertion order, first value kept, nulls, and the map-like operations
// earlier callers rely on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/AnalyticsArgs.h"

namespace {

using Keys = std::vector<std::string>;

TEST(AnalyticsArgs, KeepsInsertionOrderAndTheFirstValueOfAKey) {
    // The repeated "zeta" is dropped rather than overwriting, so 1 stays and its place stays
    // first. A nullptr is stored as AnalyticsNull under its key, not left out.
    AnalyticsArgs args{{"zeta", 1}, {"alpha", std::string("a")}, {"zeta", 2}, {"mid", nullptr}};
    EXPECT_EQ(args.Keys(), (Keys{"zeta", "alpha", "mid"}));
    EXPECT_EQ(std::get<int>(args.at("zeta")), 1);
    EXPECT_TRUE(std::holds_alternative<AnalyticsNull>(args.at("mid")));

    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas in the table capture nothing; one
        // with a capture would not convert.
        void (*change)(AnalyticsArgs&);
        Keys keys;
        int zeta;
    };
    // emplace leaves a present key alone, while insert_or_assign and the subscript change its
    // value without moving it: "zeta" becomes 7 or 5 but stays first.
    const Case cases[] = {
        {"emplace of a present key keeps it", [](AnalyticsArgs& a) { a.emplace("zeta", 9); },
         Keys{"zeta", "alpha", "mid"}, 1},
        {"emplace of a new key appends", [](AnalyticsArgs& a) { a.emplace("beta", true); },
         Keys{"zeta", "alpha", "mid", "beta"}, 1},
        {"insert_or_assign replaces in place", [](AnalyticsArgs& a) { a.insert_or_assign("zeta", 7); },
         Keys{"zeta", "alpha", "mid"}, 7},
        {"subscript of a new key appends", [](AnalyticsArgs& a) { a["beta"] = 3LL; },
         Keys{"zeta", "alpha", "mid", "beta"}, 1},
        {"subscript of a present key assigns", [](AnalyticsArgs& a) { a["zeta"] = 5; },
         Keys{"zeta", "alpha", "mid"}, 5},
        {"erase keeps the others' order", [](AnalyticsArgs& a) { a.erase("alpha"); }, Keys{"zeta", "mid"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes its own copy, so the expected keys always start from zeta, alpha, mid.
        AnalyticsArgs copy = args;
        c.change(copy);
        EXPECT_EQ(copy.Keys(), c.keys);
        EXPECT_EQ(std::get<int>(copy.at("zeta")), c.zeta);
    }
}

TEST(AnalyticsArgs, MapLikeLookupsAndEquality) {
    AnalyticsArgs args;
    EXPECT_TRUE(args.empty());
    // A new key's default value is the integer 0, as before.
    EXPECT_EQ(std::get<int>(args["n"]), 0);
    // The subscript above inserted "n" just by reading it. The lookups of "m" below insert
    // nothing: count gives 0, find gives end() and at throws.
    EXPECT_EQ(args.count("n"), 1u);
    EXPECT_EQ(args.count("m"), 0u);
    EXPECT_EQ(args.find("m"), args.end());
    EXPECT_THROW(args.at("m"), std::out_of_range);

    // Equal whatever the order; SameOrder tells the order apart.
    const AnalyticsArgs ab{{"a", 1}, {"b", std::string("x")}};
    const AnalyticsArgs ba{{"b", std::string("x")}, {"a", 1}};
    EXPECT_EQ(ab, ba);
    EXPECT_FALSE(ab.SameOrder(ba));
    EXPECT_TRUE(ab.SameOrder(AnalyticsArgs{{"a", 1}, {"b", std::string("x")}}));
    // Equality compares values and their types as well as keys, so text "x" differs from null, and
    // a missing key also makes two sets unequal.
    EXPECT_NE(ab, (AnalyticsArgs{{"a", 1}, {"b", nullptr}}));
    EXPECT_NE(ab, (AnalyticsArgs{{"a", 1}}));
    // A text literal is text, not a flag.
    EXPECT_TRUE(std::holds_alternative<std::string>(AnalyticsArgs{{"t", "text"}}.at("t")));
}

}  // namespace
