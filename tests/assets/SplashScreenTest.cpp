/*
 * Checks which splash picture applies at a pinned moment and how the schedule behind that choice
 * is parsed. The choosing tests put a schedule into PlayerPrefs and bundle files on disk, in
 * either order, and then ask SplashScreenManager for the current sprite; clock, prefs and files
 * are the state that links those steps. The last two tests leave the files out and compare parsed
 * entries and counted log lines instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "assets/SplashScreenManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/SpriteCollection.h"
#include "net/JSONObject.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;

// Schedule times are seconds since the epoch. The choosing tests write their windows relative to
// this value, so kNow - 5 to kNow + 5 is current whatever the machine's clock says.
constexpr std::int64_t kNow = 1'700'000'000;

class SplashScreenTest : public testsupport::EngineTest {
  protected:
    void SetUp() override {
        engine().SetNowUtc(std::chrono::system_clock::time_point(std::chrono::seconds(kNow)));
        // An ofstream creates no missing folder and fails without throwing, so a missing folder
        // would only show up later as a picture that is not chosen.
        std::filesystem::create_directories(dataDir());
    }
    // Pastes the entries unchecked between the array brackets: the caller joins several with
    // commas, and an empty string gives a valid, empty schedule. A second call replaces the first
    // schedule.
    static void Schedule(const std::string& entries) {
        engine::PlayerPrefs::SetString(SplashScreenManager::SPLASH_CONFIG_KEY,
                                       R"({"splashscreen":[)" + entries + "]}");
    }
    static std::string Entry(const char* asset, int bundle, std::int64_t start, std::int64_t end) {
        return std::string(R"({"asset":")") + asset + R"(","bundle_id":)" + std::to_string(bundle) +
               R"(,"start_time":)" + std::to_string(start) + R"(,"end_time":)" + std::to_string(end) + "}";
    }
    static void SaveFile(int bundle, const std::string& contents) {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the caller goes on. Binary mode keeps newline bytes in a bundle unchanged.
        std::ofstream(SplashScreenManager::GetSplashBundleFilepath(bundle), std::ios::binary) << contents;
    }
    // A bundle holding one picture.
    static void SaveBundle(int bundle, const char* picture) {
        engine::SpriteCollection sprite;
        sprite.name = picture;
        engine::SpriteDefinition definition;
        definition.name = picture;
        definition.width = 1024;
        definition.height = 768;
        sprite.sprites = {definition};
        engine::AssetBundleWriter writer;
        writer.Add(sprite);
        SaveFile(bundle, writer.ToBytes());
    }
    // The name of the chosen splash sprite; none without one.
    static std::optional<std::string> Chosen() {
        const engine::SpriteCollectionPtr sprite = SplashScreenManager::GetConfiguredSplashScreen();
        if (!sprite) return std::nullopt;
        return sprite->name;
    }
};

// The window is half open: an entry starting at kNow counts, one ending at kNow does not. The
// bundles are saved once and only the schedule changes between cases, so "ended, file there" shows
// that a file alone does not qualify an entry, and bundle 10, which is not saved, that a current
// window alone does not either.
TEST_F(SplashScreenTest, GetConfiguredSplashScreen_TakesTheFirstEntryScheduledNow) {
    SaveBundle(7, "winter");
    SaveBundle(8, "spring");
    SaveBundle(9, "summer");
    const struct {
        const char* name;
        std::string entries;
        std::optional<std::string> sprite;
    } cases[] = {
        {"start is now", Entry("winter", 7, kNow, kNow + 10), "winter"},
        {"end is now", Entry("winter", 7, kNow - 10, kNow), std::nullopt},
        {"ended, file there",
         Entry("winter", 7, kNow - 20, kNow - 10) + "," + Entry("spring", 8, kNow, kNow + 1), "spring"},
        {"two current, first wins",
         Entry("summer", 9, kNow - 5, kNow + 5) + "," + Entry("spring", 8, kNow, kNow + 5), "summer"},
        {"no file", Entry("autumn", 10, kNow - 5, kNow + 5), std::nullopt},
        {"nothing scheduled", "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Schedule(c.entries);
        EXPECT_EQ(Chosen(), c.sprite);
    }
}

TEST_F(SplashScreenTest, GetConfiguredSplashScreen_IgnoresTheDevicesTimeZone) {
    Schedule(Entry("winter", 7, kNow, kNow + 60));
    SaveBundle(7, "winter");
    // The window is 60 seconds long and opens exactly at kNow, so an offset leaking into the
    // comparison would miss it: -8h lands 28,800 seconds before the start, 5h lands 18,000 seconds
    // after it.
    for (const auto offset : {-8h, 0h, 5h}) {
        SCOPED_TRACE(offset.count());
        engine().SetUtcOffset(offset);
        EXPECT_EQ(Chosen(), "winter");
    }
}

TEST_F(SplashScreenTest, GetConfiguredSplashScreen_ErasesAFileWithoutThePicture) {
    for (bool bundle : {true, false}) {
        SCOPED_TRACE(bundle ? "a bundle of another picture" : "not a bundle");
        log.Clear();
        Schedule(Entry("winter", 7, kNow, kNow + 60));
        if (bundle) {
            SaveBundle(7, "other");
        } else {
            // This text names the wanted picture but is no bundle, so finding the name in the
            // file's bytes is not enough to keep it.
            SaveFile(7, R"({"assets":["winter"]})");
        }
        engine::PlayerPrefs::SetString("splashVersion_v37", R"({"Id":7,"Hash":"a7"})");
        EXPECT_EQ(Chosen(), std::nullopt);
        EXPECT_TRUE(log.Contains("[Assets] Erasing old splash cache"));
        EXPECT_FALSE(std::filesystem::exists(SplashScreenManager::GetSplashBundleFilepath(7)));
        // The saved version stays: the next save notices the missing file and downloads again.
        EXPECT_EQ(engine::PlayerPrefs::GetString("splashVersion_v37", ""), R"({"Id":7,"Hash":"a7"})");
    }
}

TEST_F(SplashScreenTest, ScheduleNumbersBeyondTheirType_AreLoggedAndReadAsNoTime) {
    for (const char* number : {"1e30", "-1e30", "12345678901234567890", "-12345678901234567890"}) {
        SCOPED_TRACE(number);
        log.Clear();
        Schedule(std::string(R"({"asset":"a","bundle_id":7,"start_time":)") + number +
                 R"(,"end_time":1800000000},{"asset":"b","bundle_id":)" + number +
                 R"(,"start_time":0,"end_time":)" + number + "}");
        const SplashScreenConfig config = SplashScreenManager::GetSplashScreenConfiguration();
        ASSERT_EQ(config.SplashScreens.size(), 2u);
        EXPECT_EQ(config.SplashScreens[0]._startTime, 0);
        EXPECT_EQ(config.SplashScreens[0]._endTime, 1800000000);
        EXPECT_EQ(config.SplashScreens[1]._endTime, 0);
        // Of the four numbers, 12345678901234567890 alone has neither an exponent nor a minus
        // sign. It gives three "out of range" lines: the first entry's start, then the second
        // entry's bundle id and end. The others give two, because their bundle id reads as 0
        // without such a line.
        const bool integral = std::string(number).find('e') == std::string::npos && number[0] != '-';
        EXPECT_EQ(config.SplashScreens[1].BundleId, 0);
        EXPECT_EQ(log.CountContaining("out of range"), integral ? 3u : 2u)
            << "a bundle id must be an integer";
    }
}

// The schedule read from a reply's node is the schedule its text reads to, log lines included, for
// plain values and for those the text's read takes otherwise (repeated names, escapes, fractions,
// numbers beyond their type, mistyped and null members).
TEST_F(SplashScreenTest, ScheduleFromTheReplysNode_ReadsAsItsText) {
    // The numeric rows sit on the type limits: 2147483648 and 9223372036854775808 are one past the
    // largest 32-bit and 64-bit signed values, while -2147483648 and -9223372036854775808 are the
    // smallest that still fit.
    const char* texts[] = {
        R"({"splashscreen":[{"asset":"a","bundle_id":7,"start_time":10,"end_time":20},{"asset":"b"}]})",
        R"({"splashscreen":[{"bundle_id":-3,"start_time":-0,"end_time":9223372036854775807},null,3,"x"]})",
        R"({"splashscreen":[{"asset":7,"bundle_id":"7","start_time":"10","end_time":true}]})",
        R"({"splashscreen":[{"asset":null,"bundle_id":null,"start_time":null,"end_time":{}}]})",
        R"({"splashscreen":[{"asset":"a","asset":"b","bundle_id":1,"bundle_id":2}]})",
        R"({"splashscreen":[{"asset":"a"}],"splashscreen":[{"asset":"b"}]})",
        R"({"splashscreen":[{"asset":"caf\u00e9\n","bundle_id":7.0,"start_time":1.5,"end_time":2e3}]})",
        R"({"splashscreen":[{"bundle_id":2147483648,"start_time":9223372036854775808,"end_time":1e30}]})",
        R"({"splashscreen":[{"bundle_id":-2147483648,"start_time":-9223372036854775808}]})",
        R"({"splashscreen":{"asset":"a"}})",
        R"({"splashscreen":[]})",
        R"({"other":1})",
        R"([{"splashscreen":[]}])",
        R"(null)",
    };
    // Flattens a schedule for comparison, so asset "a" in bundle 7 from 10 to 20 becomes
    // "a|7|10|20;". An absent schedule gives "none" and an empty one an empty string, which keeps
    // the two apart.
    const auto describe = [](const std::optional<SplashScreenConfig>& config) {
        if (!config) return std::string("none");
        std::string text;
        for (const SplashScreenData& entry : config->SplashScreens)
            text += entry.AssetName + "|" + std::to_string(entry.BundleId) + "|" +
                    std::to_string(entry._startTime) + "|" + std::to_string(entry._endTime) + ";";
        return text;
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        log.Clear();
        const std::string fromText = describe(SplashScreenConfig::FromJson(text));
        const std::size_t textLines = log.CountContaining("Splash schedule");
        log.Clear();
        const auto reply =
            VyxCore::Data::JSONObject::FromText(std::string(R"({"splashscreen_data":)") + text + "}", false);
        EXPECT_EQ(describe(SplashScreenConfig::FromNode(reply->GetField("splashscreen_data"))), fromText);
        EXPECT_EQ(log.CountContaining("Splash schedule"), textLines);
    }
    EXPECT_EQ(describe(SplashScreenConfig::FromNode(nullptr)), "none");
}

}  // namespace
