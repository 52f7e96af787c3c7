/*
 * Checks how durations, month names and dates are turned into text or Unix seconds. The plain
 * formatters take whole seconds and run through tables. The localized ones read their words from a
 * shared language package, which the fixture resets around each test. The date conversion runs
 * against an engine whose clock offset is set by the test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/DateTimeUtils.h"
#include "core/FormatUtils.h"
#include "core/LocalizationPackage.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Time.h"

namespace {

struct TimeCase {
    std::int64_t time;
    const char* text;
};

// Takes formatters with a single argument; TimeConcise has a second one and therefore loops over
// its own table.
void ExpectAll(std::string (*format)(std::int64_t), std::initializer_list<TimeCase> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_EQ(format(c.time), c.text);
    }
}

// The hours part appears from 3600 s on and never rolls over into days, so 360000 s reads as 100
// hours. Negative times read as zero.
TEST(FormatUtils_TimeDigital, MinutesSecondsAndUnboundedHours) {
    ExpectAll(FormatUtils::TimeDigital, {{0, "00:00"},
                                         {59, "00:59"},
                                         {600, "10:00"},
                                         {3599, "59:59"},
                                         {3600, "01:00:00"},
                                         {3661, "01:01:01"},
                                         {86400, "24:00:00"},
                                         {360000, "100:00:00"},
                                         {-5, "00:00"}});
}

// 90061 is 86400 + 3600 + 60 + 1, one of each unit. Parts that are zero are left out, which makes
// 0 an empty text, while a negative time still gives "0s".
TEST(FormatUtils_TimeFull, NonZeroPartsOnly) {
    ExpectAll(FormatUtils::TimeFull, {{90061, "1d, 1h, 1m, 1s"},
                                      {3600, "1h"},
                                      {86405, "1d, 5s"},
                                      {59, "59s"},
                                      {172800 + 120, "2d, 2m"},
                                      {0, ""},
                                      {-1, "0s"}});
}

TEST(FormatUtils_TimeConcise, StopsAfterMaxSigFigsParts) {
    // Only the parts written count towards the limit: 86405 with a limit of 2 skips the zero hours
    // and minutes and still shows the 5 s. What lies beyond the limit is dropped, not rounded.
    const struct {
        std::int64_t time;
        int maxSigFigs;
        const char* text;
    } cases[] = {
        {90061, 2, "1d, 1h"}, {90061, 1, "1d"},    {90061, 3, "1d, 1h, 1m"}, {90061, 4, "1d, 1h, 1m, 1s"},
        {86405, 2, "1d, 5s"}, {3661, 2, "1h, 1m"}, {3661, 1, "1h"},          {61, 2, "1m, 1s"},
        {45, 2, "45s"},       {0, 2, ""},          {-30, 2, "0s"},           {86400 * 3, 2, "3d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " / " + std::to_string(c.maxSigFigs));
        EXPECT_EQ(FormatUtils::TimeConcise(c.time, c.maxSigFigs), c.text);
    }
    // Without a limit given, two parts are shown.
    EXPECT_EQ(FormatUtils::TimeConcise(90061), "1d, 1h");
}

// The remainder is cut off: 7260 s is 2 h 1 min and reads "2h". Days are the largest unit, however
// many there are.
TEST(FormatUtils_TimeBallpark, LargestUnitOnly) {
    ExpectAll(FormatUtils::TimeBallpark, {{59, "under 1m"},
                                          {0, "under 1m"},
                                          {60, "1m"},
                                          {7260, "2h"},
                                          {90061, "1d"},
                                          {86400 * 400, "400d"},
                                          {-1, "0s"}});
}

// The language package is a single shared instance, so a language chosen in one test would carry
// over into the next without the resets.
class LocalizedTimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Paths::SetResourcesDir(QUOBBLY_RESOURCES_DIR);
        LocalizationPackage::Instance().Reset();
    }
    void TearDown() override { LocalizationPackage::Instance().Reset(); }
};

TEST_F(LocalizedTimeTest, MonthName_LocalisedWithinOneToTwelve) {
    EXPECT_EQ(FormatUtils::MonthName(1), "January");
    EXPECT_EQ(FormatUtils::MonthName(12), "December");
    EXPECT_EQ(FormatUtils::MonthName(0), "");
    EXPECT_EQ(FormatUtils::MonthName(13), "");
    LocalizationPackage::Instance().SetCurrentLanguage("French");
    EXPECT_EQ(FormatUtils::MonthName(12), "décembre");
    EXPECT_EQ(FormatUtils::MonthName(6), "June");  // no translation
}

TEST_F(LocalizedTimeTest, DaysHoursAndMinutes_LocalisedParts) {
    // Days and hours bring a trailing blank and minutes do not, hence "1h " but "1d 2m". Seconds
    // are dropped, so anything under a minute is "Now". Above 2^24 = 16777216 single precision
    // holds only even whole numbers, and 17279999 lies midway between two of them; the tie goes to
    // 17280000, which is 200 * 86400.
    const struct {
        double seconds;
        const char* english;
        const char* french;
    } cases[] = {
        {3600, "1h ", "1h "},
        {30, "Now", "Maintenant"},
        {0, "Now", "Maintenant"},
        {90061, "1d 1h 1m", "1j 1h 1min"},
        {86400 + 120, "1d 2m", "1j 2min"},
        {59.9, "Now", "Maintenant"},
        {172799, "1d 23h 59m", "1j 23h 59min"},
        // In single precision 17279999 s reads as 17280000 s, 200 days exactly.
        {17279999, "200d ", "200j "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        LocalizationPackage::Instance().SetCurrentLanguage("English");
        EXPECT_EQ(DateTimeUtils::DaysHoursAndMinutesInTimestamp(c.seconds), c.english);
        LocalizationPackage::Instance().SetCurrentLanguage("French");
        EXPECT_EQ(DateTimeUtils::DaysHoursAndMinutesInTimestamp(c.seconds), c.french);
    }
}

TEST_F(LocalizedTimeTest, DaysHoursAndMinutes_SecondsBeyond64BitsAreLoggedAndReadAsNow) {
    LocalizationPackage::Instance().SetCurrentLanguage("English");
    engine::LogCapture log;
    // The third value, about 1.23e19, would fit an unsigned 64-bit number but exceeds the signed
    // limit of about 9.22e18.
    for (const double seconds : {1e30, -1e30, 1.2345678901234567e19, std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(seconds);
        // One capture serves the whole loop, so it is cleared to count the messages of this value
        // only.
        log.Clear();
        EXPECT_EQ(DateTimeUtils::DaysHoursAndMinutesInTimestamp(seconds), "Now");
        EXPECT_EQ(log.CountContaining("out of range"), 1u);
    }
}

TEST(DateTimeUtils_DateTimeToUnixTimestamp, UniversalAndLocalTimes) {
    using namespace std::chrono;
    engine::Engine engine;
    engine.SetUtcOffset(hours(2));
    const system_clock::time_point epoch{};
    const auto utc = engine.NowUtc();
    // Cut to whole seconds, because the conversion drops the fraction as well.
    const double now = static_cast<double>(duration_cast<seconds>(utc.time_since_epoch()).count());

    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(epoch, DateTimeKind::Utc), 0.0);
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(utc, DateTimeKind::Utc), now);
    // Local and unknown kinds are turned into universal time with the device's offset.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(engine.NowLocal(), DateTimeKind::Local), now);
    // With the kind left out, the time is treated like a local one and the two hours are taken off
    // again.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(engine.NowLocal()), now);
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(epoch + hours(2)), 0.0);
    // Whole seconds towards zero, within 32 bits.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(epoch - milliseconds(1500), DateTimeKind::Utc), -1.0);
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(epoch + milliseconds(1999), DateTimeKind::Utc), 1.0);
    // 100 years of 365 days are 3153600000 s, more than a signed 32-bit number holds, so the
    // result stops at the largest one.
    EXPECT_EQ(DateTimeUtils::DateTimeToUnixTimestamp(epoch + hours(24 * 365 * 100), DateTimeKind::Utc),
              2147483647.0);
}

}  // namespace
