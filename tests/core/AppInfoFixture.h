/*
 * Gives each test a private resources folder and data folder, so settings and preferences can be
 * changed freely. Settings builds the JSON text, Use writes it as AppInfo.json and unloads
 * AppInfo, and the next AppInfo call then reads the new values. SetUp redirects the global engine
 * paths and TearDown puts them back, so nothing carries over to the next test.
 */
#pragma once
// A fresh engine with its own resources and data folders, and a build settings resource written
// per test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/AppInfo.h"
#include "engine/CrashReports.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"

namespace coretest {

namespace fs = std::filesystem;

// Both texts are pasted in unescaped: liveUrl lands inside quotes, while manifest must itself be a
// complete JSON value.
inline std::string Settings(int configuration, const std::string& liveUrl = "https://live.test/",
                            const std::string& manifest =
                                R"({"Revision": "", "Branch": "Release-4.12", "BuildDate": "2026-12-01"})") {
    return R"({
      "client_version": 412, "_bundleVersion": "4.12.0",
      "devUrl": "https://dev.test/", "stagingUrl": "https://staging.test/", "liveUrl": ")" +
           liveUrl + R"(",
      "appleIdKeyDev": "apple-dev", "appleIdKeyLive": "apple-live",
      "qorvAppIdDev": 1, "qorvAppIdLive": 2, "qorvAppIdWebDev": 3, "qorvAppIdWebLive": 4,
      "adjustGoogleAppToken": "g-app", "adjustIosAppToken": "i-app",
      "iosStoreName": "quobbly", "iosStoreID": "123",
      "_BuildManifest": )" +
           manifest + R"(,
      "_buildConfiguration": )" +
           std::to_string(configuration) + R"(,
      "settings": {"messageSalt": "m-salt", "clientSalt": "c-salt", "adSalt": "a-salt", "devPassword": "pw",
                   "devBranchUrlTemplate": "https://{0}.branches.test/", "imageHost": "https://img.test",
                   "googleStoreHost": "https://play.test", "iosStoreHost": "https://apps.test"}
    })";
}

class AppInfoFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::CrashReports::Reset();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("quobbly-appinfo-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "resources");
        fs::create_directories(dir_ / "data");
        // The old paths must be read before the setters below replace them, since TearDown
        // restores them.
        savedResources_ = engine::Paths::ResourcesDir();
        savedData_ = engine::Paths::PersistentDataDir();
        engine::Paths::SetResourcesDir(dir_ / "resources");
        engine::Paths::SetPersistentDataDir(dir_ / "data");
        engine::PlayerPrefs::DeleteAll();
    }

    // Preferences are closed and AppInfo is unloaded while the test's folders still exist; the
    // folders go last, once the paths no longer point to them.
    void TearDown() override {
        AppInfo::Unload();
        engine::PlayerPrefs::Close();
        engine::Paths::SetResourcesDir(savedResources_);
        engine::Paths::SetPersistentDataDir(savedData_);
        fs::remove_all(dir_);
        engine::Log::SetEcho(true);
    }

    void Use(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Unload lets it be read again.
        std::ofstream(dir_ / "resources" / "AppInfo.json") << json;
        AppInfo::Unload();
    }

    engine::Engine engine_;
    engine::LogCapture capture_;
    fs::path dir_, savedResources_, savedData_;
};

}  // namespace coretest
