/*
 * Checks a number conversion that answers with an optional: the converted value when the target
 * type can hold it, and nothing when it cannot. The cases sit on either side of the limits,
 * because an out-of-range cast is undefined from floating input and silently wraps into an
 * unsigned target. NarrowOr is checked once, with a fallback in place of the empty result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/Narrow.h"

namespace {

using engine::Narrow;

TEST(Narrow, FloatingToInt_FitsOrIsEmptyAtEveryEdge) {
    struct Case {
        const char* what;
        double value;
        std::optional<int> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The fraction is dropped before the range counts, so 2147483647.99 still gives 2147483647 and
    // -2147483648.5 still gives the smallest int.
    for (const Case& c :
         {Case{"in range", 42.9, 42}, Case{"negative, toward zero", -42.9, -42},
          Case{"largest int", 2147483647.0, 2147483647},
          Case{"just below the next", 2147483647.99, 2147483647},
          Case{"the next", 2147483648.0, std::nullopt}, Case{"smallest int", -2147483648.0, -2147483647 - 1},
          Case{"fraction below it", -2147483648.5, -2147483647 - 1},
          Case{"one below it", -2147483649.0, std::nullopt}, Case{"1e30", 1e30, std::nullopt},
          Case{"-1e30", -1e30, std::nullopt}, Case{"infinity", inf, std::nullopt},
          Case{"NaN", nan, std::nullopt}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Narrow<int>(c.value), c.expected);
    }
}

TEST(Narrow, To64Bits_AndUnsigned) {
    // Doubles just below 2^63 are 1024 apart, so this is the largest one that fits; the maximum
    // itself, 2^63 - 1, would round up to 2^63.
    EXPECT_EQ(Narrow<std::int64_t>(9223372036854774784.0), std::int64_t{9223372036854774784});
    EXPECT_EQ(Narrow<std::int64_t>(9223372036854775808.0), std::nullopt) << "2^63";
    EXPECT_EQ(Narrow<std::int64_t>(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Narrow<std::uint64_t>(18446744073709549568.0), std::uint64_t{18446744073709549568u});
    EXPECT_EQ(Narrow<std::uint64_t>(18446744073709551616.0), std::nullopt) << "2^64";
    EXPECT_EQ(Narrow<std::uint32_t>(-0.5), 0u) << "toward zero first";
    EXPECT_EQ(Narrow<std::uint32_t>(-1.0), std::nullopt);
}

TEST(Narrow, Integers_InRangeOrEmpty) {
    EXPECT_EQ(Narrow<int>(std::int64_t{2147483647}), 2147483647);
    EXPECT_EQ(Narrow<int>(std::int64_t{2147483648}), std::nullopt);
    EXPECT_EQ(Narrow<int>(std::uint64_t{18446744073709551615u}), std::nullopt) << "20 digits";
    EXPECT_EQ(Narrow<std::int64_t>(std::uint64_t{9223372036854775808u}), std::nullopt);
    // Compared as unsigned, -1 would turn into the largest value and seem to fit.
    EXPECT_EQ(Narrow<unsigned>(-1), std::nullopt);
    EXPECT_EQ(Narrow<std::int16_t>(40000), std::nullopt);
}

TEST(Narrow, DoubleToFloat_BeyondTheRangeOrNotANumberIsEmpty) {
    EXPECT_EQ(Narrow<float>(0.25), 0.25f);
    EXPECT_EQ(Narrow<float>(-3.4e38), -3.4e38f);
    EXPECT_EQ(Narrow<float>(1e300), std::nullopt);
    EXPECT_EQ(Narrow<float>(-1e300), std::nullopt);
    EXPECT_EQ(Narrow<float>(std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(Narrow<double>(1e300), 1e300) << "not narrower";
    // 2^62 is a power of two, so a float holds it exactly.
    EXPECT_EQ(Narrow<float>(std::int64_t{1} << 62), static_cast<float>(std::int64_t{1} << 62));
    EXPECT_EQ(engine::NarrowOr<int>(1e30, -5), -5);
}

}  // namespace
