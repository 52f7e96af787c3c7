/*
 * Compares the text made from doubles, floats and integers, and the results of the rounding
 * helpers, with tables of expected values. The general form limits the significant digits, to
 * fifteen for double and seven for float, and picks plain or exponent notation by size. Specifiers
 * select other forms, and one that does not apply falls back to the general form. Two rounding
 * rules stand side by side: formatting takes halves away from zero, so 2.5 prints as "3", while
 * the rounding helpers take them to the even neighbour, 2.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/NumberFormat.h"
#include "engine/Log.h"

namespace {

struct DoubleCase {
    double value;
    const char* text;
};

TEST(NumberFormat_Double, GeneralFifteenDigits) {
    // Trailing zeros are dropped after rounding: 0.1 + 0.2 is slightly above 0.3 and prints as
    // "0.3". Plain notation reaches down to 0.0001 and up to fifteen integer digits; beyond that
    // comes an exponent of at least two digits. The form is chosen after rounding, so
    // 999999999999999.5 becomes "1E+15".
    const DoubleCase cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {0.5, "0.5"},
        {-2.5, "-2.5"},
        {100.0, "100"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {123456789012345.0, "123456789012345"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {1e21, "1E+21"},
        {-1.25e100, "-1.25E+100"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        // An exact tie at the sixteenth digit rounds away from zero.
        {1000000000000005.0, "1.00000000000001E+15"},
        {999999999999999.5, "1E+15"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::ToString(c.value), c.text);
    }
}

TEST(NumberFormat_Float, GeneralSevenDigits) {
    // Floats are formatted at their own precision: widened to double, 0.1f would show as
    // 0.100000001490116. The limit lies between 1234567, seven digits and plain, and 12345678,
    // eight digits and with an exponent.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {3.14159265f, "3.141593"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {1e7f, "1E+07"},
        {1.5e-6f, "1.5E-06"},
        {-0.0001f, "-0.0001"},
        {16777216.0f, "1.677722E+07"},
        {1.0f / 3.0f, "0.3333333"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormat::ToString(c.value), c.text);
    }
}

TEST(NumberFormat_General, PrecisionAndExponentForms) {
    EXPECT_EQ(NumberFormat::General(123456.0, 3), "1.23E+05");
    EXPECT_EQ(NumberFormat::General(0.000123456, 2), "0.00012");
    // Rounding comes before the choice of form. 9.96 becomes 10, which fits in two digits, while
    // 99.6 becomes 100, which needs three and so gets an exponent.
    EXPECT_EQ(NumberFormat::General(9.96, 2), "10");
    EXPECT_EQ(NumberFormat::General(99.6, 2), "1E+02");
    // A precision of zero acts as one digit, not as the default, which would give "1.5".
    EXPECT_EQ(NumberFormat::General(1.5, 0), "2");
}

// The number after D is a minimum of digits without the sign, so -5 with D3 is "-005" and a longer
// number is not cut. P and a custom % multiply by 100. In custom forms 0 forces a digit and #
// leaves out one that is not needed, so zero with "#" is empty.
TEST(NumberFormat_Specifiers, StandardAndCustom) {
    // Fixed decimals start from the fifteen-digit value: 2.675 is stored slightly below that, but
    // becomes 2.675 again and then "2.68". For the same reason 123456789012345678 ends in 6000. A
    // result that rounds to zero loses its minus sign.
    const struct {
        const char* name;
        std::string text;
        const char* expected;
    } cases[] = {
        {"D2 pads", NumberFormat::Format(std::int64_t{5}, "D2"), "05"},
        {"D3 negative", NumberFormat::Format(std::int64_t{-5}, "D3"), "-005"},
        {"D keeps longer", NumberFormat::Format(std::int64_t{12345}, "D2"), "12345"},
        {"d lower case", NumberFormat::Format(std::int64_t{7}, "d2"), "07"},
        {"N0 groups", NumberFormat::Format(std::int64_t{1234567}, "N0"), "1,234,567"},
        {"N default decimals", NumberFormat::Format(1234.5, "N"), "1,234.50"},
        {"N negative", NumberFormat::Format(-1234567.891, "N2"), "-1,234,567.89"},
        {"F on integer", NumberFormat::Format(std::int64_t{3}, "F1"), "3.0"},
        {"F0 half away", NumberFormat::Format(0.5, "F0"), "1"},
        {"F0 2.5", NumberFormat::Format(2.5, "F0"), "3"},
        {"F0 -2.5", NumberFormat::Format(-2.5, "F0"), "-3"},
        {"F2 from 15 digits", NumberFormat::Format(2.675, "F2"), "2.68"},
        {"F2 no negative zero", NumberFormat::Format(-0.001, "F2"), "0.00"},
        {"F2 float", NumberFormat::Format(1.1f, "F2"), "1.10"},
        {"F0 large", NumberFormat::Format(1e20, "F0"), "100000000000000000000"},
        {"F0 beyond 15 digits", NumberFormat::Format(123456789012345678.0, "F0"), "123456789012346000"},
        {"P default", NumberFormat::Format(0.125, "P"), "12.50 %"},
        {"P0", NumberFormat::Format(0.5f, "P0"), "50 %"},
        {"G3 on integer", NumberFormat::Format(std::int64_t{12345}, "G3"), "1.23E+04"},
        {"G on integer", NumberFormat::Format(std::uint64_t{18446744073709551615u}, "G"),
         "18446744073709551615"},
        {"empty is G", NumberFormat::Format(0.1f, ""), "0.1"},
        {"custom 0", NumberFormat::Format(2.5, "0"), "3"},
        {"custom 0 small", NumberFormat::Format(0.45, "0"), "0"},
        {"custom 0 negative to zero", NumberFormat::Format(-0.2, "0"), "0"},
        {"custom 0.0", NumberFormat::Format(1.25f, "0.0"), "1.3"},
        {"custom 00", NumberFormat::Format(std::int64_t{7}, "00"), "07"},
        {"custom optional decimals", NumberFormat::Format(1234.5, "#,##0.##"), "1,234.5"},
        {"custom percent", NumberFormat::Format(0.25, "0%"), "25%"},
        {"custom literals", NumberFormat::Format(3.0, "x0 pts"), "x3 pts"},
        {"custom # of zero", NumberFormat::Format(0.0, "#"), ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, c.expected);
    }
}

TEST(NumberFormat_Specifiers, NotApplicableIsLoggedAndGeneral) {
    engine::LogCapture log;
    // D needs an integer and Q is unknown; each gives the general text and one warning.
    EXPECT_EQ(NumberFormat::Format(1.5, "D2"), "1.5");
    EXPECT_EQ(NumberFormat::Format(std::int64_t{1000}, "Q"), "1000");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

TEST(NumberFormat_Rounding, HalvesGoToEven) {
    const struct {
        double value;
        double expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.5, -2}, {-3.5, -4}, {2.4999, 2}, {2.5001, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(NumberFormat::RoundHalfEven(c.value), c.expected);
        EXPECT_EQ(NumberFormat::RoundToInt(c.value), static_cast<int>(c.expected));
    }
    // 0.125 and 0.375 are exact in binary, so these are true halves: 12.5 goes to 12 and 37.5 to
    // 38. A value as large as 1e300 has no decimals and comes back unchanged.
    EXPECT_DOUBLE_EQ(NumberFormat::RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(NumberFormat::RoundHalfEven(0.375, 2), 0.38);
    EXPECT_DOUBLE_EQ(NumberFormat::RoundHalfEven(1e300, 2), 1e300);
}

TEST(NumberFormat_Rounding, IntegerConversionSaturates) {
    // NaN gives 0 and values out of range stop at the limits of int, where a plain cast would be
    // undefined.
    EXPECT_EQ(NumberFormat::RoundToInt(std::nan("")), 0);
    EXPECT_EQ(NumberFormat::RoundToInt(1e20), std::numeric_limits<int>::max());
    EXPECT_EQ(NumberFormat::RoundToInt(-1e20), std::numeric_limits<int>::min());
    // This odd number is 2^52 + 1. Adding 0.5 and cutting off would give ...498, as doubles of
    // this size have no halves.
    EXPECT_EQ(NumberFormat::RoundToLong(4503599627370497.0), 4503599627370497);
}

}  // namespace
