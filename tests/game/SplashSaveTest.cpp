// The saving half of the splash screens against the fixture server: the schedule of every reply
// stored, each scheduled bundle saved once per run, saved again when its hash changed or its file
// went, an unknown bundle skipped, a failed write leaving nothing behind, the legacy file removed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "BundleFixture.h"
#include "assets/SplashScreenManager.h"
#include "engine/AssetBundle.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"

namespace {

// Runs the splash manager against a content server and checks three things together: the file on
// disk, the saved version in the preferences and the number of downloads. A save begins either
// from a schedule in a reply, at start-up or through DispatchAPIResponse, or from Save, which
// starts the routine by hand. Saving goes on after those calls return, so tests wait for the
// version, the log or the end of the routine before they look. Download counts are not reset
// within a test and so build up from step to step.
class SplashSave : public BundleFixture {
  protected:
    SplashScreenManager& Splash() { return *Managers::SplashScreen(); }
    static std::filesystem::path File() { return SplashScreenManager::GetSplashBundleFilepath(kBundle); }

    // Downloads of the splash bundle since the server started.
    std::size_t Downloads() const {
        // Picks out the fetches whose path contains "splash", so other content fetched at start-up
        // does not disturb the count.
        const auto fetches = ContentFetches();
        return std::count_if(fetches.begin(), fetches.end(), [](const std::string& path) {
            return path.find("splash") != std::string::npos;
        });
    }
    // Runs one save routine to its end.
    bool Save() {
        // The handle is polled until the routine stops, whether or not it saved anything. A true
        // result therefore means finished, not saved.
        const engine::RoutineHandle routine = Splash().StartCoroutine(Splash().SaveSplashScreenAssets());
        return RunUntil([&routine] { return !routine.IsRunning(); });
    }
    std::optional<CachedBundle> Saved() { return Splash().GetCachedVersion(kBundle); }

    static constexpr int kBundle = 41;
    // The version expected after a successful save; the hash is compared along with the ID.
    const CachedBundle current{kBundle, "a4100000000000000000000000000041"};
};

TEST_F(SplashSave, StartUp_StoresTheScheduleAndSavesItsBundleOnce) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntil([this] { return Saved().has_value(); }));
    // Both entries name bundle 41: one download.
    EXPECT_EQ(Downloads(), 1u);
    EXPECT_EQ(Saved(), current);
    const auto bundle = engine::AssetBundle::LoadFromFile(File());
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("splash_winter"));
    const std::string stored = engine::PlayerPrefs::GetString(SplashScreenManager::SPLASH_CONFIG_KEY, "");
    // Compared as parsed JSON, so spacing and key order in the stored text do not matter.
    EXPECT_EQ(nlohmann::json::parse(stored), MergedInitJson()["splashscreen_data"]);
    EXPECT_EQ(engine::PlayerPrefs::GetString("splashVersion_v341", ""),
              R"({"Hash":"a4100000000000000000000000000041","Id":41})");

    // Nothing has changed since the first save, so this run must end with the count still at 1.
    ASSERT_TRUE(Save());
    EXPECT_EQ(Downloads(), 1u) << "the saved version matches and the file is there";
}

TEST_F(SplashSave, AChangedHashOrAMissingFileDownloadsAgain) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    ASSERT_TRUE(RunUntil([this] { return Saved().has_value(); }));
    // Overwrites the saved version with the same ID and a different hash while the file stays, so
    // only the hash can cause the second download.
    Splash().SaveCachedVersion(CachedBundle{kBundle, "00000000000000000000000000000000"}, kBundle);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Downloads(), 2u);
    EXPECT_EQ(Saved(), current);

    // Now the version matches and only the file is gone; a check of the version alone would miss
    // this.
    std::filesystem::remove(File());
    ASSERT_TRUE(Save());
    EXPECT_EQ(Downloads(), 3u);
    EXPECT_TRUE(std::filesystem::exists(File()));
}

TEST_F(SplashSave, LaterReplies_SkipAnUnknownBundleAndRemoveTheLegacyFile) {
    // With the schedule taken out of the start-up reply, nothing is saved yet and the reply
    // dispatched below is the first to bring one.
    ServeInit(nlohmann::ordered_json::object(),
              [](nlohmann::ordered_json& init) { init.erase("splashscreen_data"); });
    ASSERT_TRUE(Start());
    EXPECT_EQ(Downloads(), 0u);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the reply arrives.
    std::ofstream(SplashScreenManager::GetLegacySplashBundleFilepath()) << "old";
    engine::LogCapture log;
    const std::string schedule =
        R"({"splashscreen":[{"asset":"gone","bundle_id":99,"start_time":0,"end_time":1},)"
        R"({"asset":"splash_winter","bundle_id":41,"start_time":0,"end_time":4102444800}]})";
    Managers::DispatchAPIResponse(
        *VyxCore::Data::JSONObject::FromText(R"({"splashscreen_data":)" + schedule + "}"));
    // Checked with no frames run since the dispatch, so the removal must happen while the reply is
    // handled and not in the save routine.
    EXPECT_FALSE(std::filesystem::exists(SplashScreenManager::GetLegacySplashBundleFilepath()));
    EXPECT_EQ(engine::PlayerPrefs::GetString(SplashScreenManager::SPLASH_CONFIG_KEY, ""), schedule);
    // The unknown bundle comes first in the schedule, so this also shows that skipping it does not
    // end the run for the entries behind it.
    ASSERT_TRUE(RunUntil([this] { return Saved().has_value(); }));
    EXPECT_TRUE(log.Contains("[Assets] Splash screen gone: bundle 99 is not in the bundle list, not saved"));
    EXPECT_EQ(Downloads(), 1u);
}

TEST_F(SplashSave, AWriteThatFails_LeavesNoFileAndNoVersion) {
    ServeInit(nlohmann::ordered_json::object(),
              [](nlohmann::ordered_json& init) { init.erase("splashscreen_data"); });
    ASSERT_TRUE(Start());
    // A folder where the file goes: the rename into place fails.
    std::filesystem::create_directories(File() / "blocked");
    engine::LogCapture log;
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(
        R"({"splashscreen_data":{"splashscreen":[{"asset":"splash_winter","bundle_id":41,"start_time":0,"end_time":4102444800}]}})"));
    // The download itself succeeds and only the last step fails, so both the fetch and the log
    // line are awaited.
    ASSERT_TRUE(RunUntil([this, &log] { return Downloads() == 1 && log.Contains("not saved"); }));
    EXPECT_TRUE(log.Contains("[Assets] Splash bundle 41 not saved: cannot move"));
    EXPECT_FALSE(Saved().has_value());
    std::filesystem::path temp = File();
    // += adds to the file name, where / would name something inside the folder, so this is the
    // temporary file beside the target.
    temp += ".writing";
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(SplashSave, NoScheduleOnStartUp_IsReported) {
    // The key is present but null here, unlike the tests that erase it.
    ServeInit(nlohmann::ordered_json::object(),
              [](nlohmann::ordered_json& init) { init["splashscreen_data"] = nullptr; });
    // The capture must exist before Start, because the message is logged during start-up.
    engine::LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(log.Contains(
        "[Assets] Received no splash screen configuration on startup, unable to save splash screen assets"));
    EXPECT_EQ(Downloads(), 0u);
}

}  // namespace
