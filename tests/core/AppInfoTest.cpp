/*
 * Checks the values AppInfo derives from its settings resource, the build type, the platform,
 * stored developer entries and the environment. Most tests write a resource with Use, set the
 * engine state and then compare the static getters with fixed results. Failures are checked
 * through the captured log lines and the non-fatal crash reports, which both add up over a test.
 * The last test reads the application's own resource instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/AppInfo.h"
#include "core/AppInfoFixture.h"
#include "engine/Application.h"

namespace coretest {
namespace {

using AppInfoTest = AppInfoFixture;

// Configuration 2 gives production and 1 gives staging, whatever the developer entries say.
// Configuration 0 obeys those entries only in a debug build and otherwise falls back to
// production.
TEST_F(AppInfoTest, TargetServerAndUrl_ByBuildAndDeveloperEntries) {
    struct Case {
        const char* what;
        int configuration;
        bool debugBuild;
        std::optional<int> overrideServer;
        std::string branch;
        bool useLocal;
        std::string host;
        GameServer target;
        std::string url;
        bool custom;
    };
    const Case cases[] = {
        {"release", 2, true, std::nullopt, "", false, "", GameServer::Production, "https://live.test/",
         false},
        {"release ignores entries", 2, true, 0, "feature", true, "", GameServer::Production,
         "https://live.test/", false},
        {"staging", 1, true, 2, "feature", false, "", GameServer::Staging, "https://staging.test/", false},
        {"development config in a release engine", 0, false, 0, "feature", false, "", GameServer::Production,
         "https://live.test/", false},
        {"developer default", 0, true, std::nullopt, "", false, "", GameServer::Development,
         "https://dev.test/", false},
        {"developer on live", 0, true, 2, "feature", false, "", GameServer::Production, "https://live.test/",
         false},
        {"developer on staging", 0, true, 1, "", false, "", GameServer::Staging, "https://staging.test/",
         false},
        {"developer branch", 0, true, std::nullopt, "feature", false, "", GameServer::Development,
         "https://feature.branches.test/", true},
        {"local machine", 0, true, 0, "feature", true, "", GameServer::Development, "http://localhost:3000/",
         true},
        {"blank local host", 0, true, 0, "", true, "  ", GameServer::Development, "http://localhost:3000/",
         false},
        {"named local host", 0, true, 0, "", true, "devbox", GameServer::Development,
         "http://devbox.local:3000/", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Use(Settings(c.configuration));
        // Developer entries are stored preferences, so without this clear a row would inherit the
        // branch or override of the row before.
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetDebugBuild(c.debugBuild);
        // An empty optional leaves the entry unset, which is a different case from storing 0.
        if (c.overrideServer) AppInfo::SetDevServerOverride(*c.overrideServer);
        if (!c.branch.empty()) AppInfo::SetDevBranch(c.branch);
        AppInfo::SetUseLocalServer(c.useLocal);
        if (!c.host.empty()) AppInfo::SetLocalHostName(c.host);

        EXPECT_EQ(AppInfo::TargetServer(), c.target);
        EXPECT_EQ(AppInfo::MeridaneServerUrl(), c.url);
        EXPECT_EQ(AppInfo::IsCustomServerActive(), c.custom);
    }
    // Nothing may be logged by any row, including those where developer entries are ignored.
    EXPECT_TRUE(capture_.Lines().empty());
}

// Switching off removes the key instead of storing 0, so an unused entry leaves no trace in the
// preferences.
TEST_F(AppInfoTest, UseLocalServer_StoresOneOrDeletesTheKey) {
    Use(Settings(0));
    AppInfo::SetUseLocalServer(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("use_local", 0), 1);
    EXPECT_TRUE(AppInfo::UseLocalServer());
    AppInfo::SetUseLocalServer(false);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("use_local"));
    EXPECT_FALSE(AppInfo::UseLocalServer());
}

// The "pvh" branch maps to one of two host names and the test accepts either. The URL is read once
// so that both comparisons look at the same pick.
TEST_F(AppInfoTest, PvhBranch_PicksOneOfTwoBackends) {
    Use(Settings(0));
    engine::Application::SetDebugBuild(true);
    AppInfo::SetDevBranch("pvh");
    const std::string url = AppInfo::MeridaneServerUrl();
    EXPECT_TRUE(url == "https://pvh-php.branches.test/" || url == "https://pvh-hhvm.branches.test/") << url;
}

// Configuration 2 selects the live URL, which is empty here. The getter still returns, with an
// empty string, and leaves one non-fatal report and a log line.
TEST_F(AppInfoTest, EmptyUrl_AssertsAndGivesEmpty) {
    Use(Settings(2, ""));
    EXPECT_EQ(AppInfo::MeridaneServerUrl(), "");
    ASSERT_EQ(engine::CrashReports::NonFatalReports().size(), 1u);
    EXPECT_TRUE(capture_.Contains("AppInfo LiveUrl needs defined in AppInfo"));
}

// Configuration 0 is used so that the debug flag alone switches between development and live
// values.
TEST_F(AppInfoTest, ModeDependentValues_FollowDevModeAndPlatform) {
    Use(Settings(0));
    struct Case {
        bool debugBuild;
        engine::RuntimePlatform platform;
        std::string appleKey;
        int appId;
        std::string adjustToken, adjustLevel, adjustEnvironment;
    };
    using P = engine::RuntimePlatform;
    // The app id depends on both mode and platform: 1 and 2 off the web, 3 and 4 on WebGL. The
    // Adjust token depends on the platform only and is empty on WebGL, while log level and
    // environment follow the mode.
    const Case cases[] = {
        {true, P::Android, "apple-dev", 1, "g-app", "verbose", "sandbox"},
        {false, P::Android, "apple-live", 2, "g-app", "info", "production"},
        {true, P::WebGLPlayer, "apple-dev", 3, "", "verbose", "sandbox"},
        {false, P::IPhonePlayer, "apple-live", 2, "i-app", "info", "production"},
        {false, P::WebGLPlayer, "apple-live", 4, "", "info", "production"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.debugBuild << " " << static_cast<int>(c.platform));
        engine::Application::SetDebugBuild(c.debugBuild);
        engine::Application::SetPlatform(c.platform);
        EXPECT_EQ(AppInfo::AppleIDKey(), c.appleKey);
        EXPECT_EQ(AppInfo::QorvAppID(), c.appId);
        EXPECT_EQ(AppInfo::AdjustAppToken(), c.adjustToken);
        EXPECT_EQ(AppInfo::AdjustLogLevel(), c.adjustLevel);
        EXPECT_EQ(AppInfo::AdjustEnvironment(), c.adjustEnvironment);
    }
}

// On Android the review link equals the store link. On iOS the store id 123 becomes "id123" in the
// path, and the review link adds an action parameter.
TEST_F(AppInfoTest, StoreUrls_ByPlatform) {
    Use(Settings(2));
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    const std::string google = "https://play.test/store/apps/details?id=" + engine::Application::identifier();
    EXPECT_EQ(AppInfo::StoreUrl(), google);
    EXPECT_EQ(AppInfo::StoreReviewUrl(), google);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(AppInfo::StoreUrl(), "https://apps.test/us/app/quobbly/id123?mt=8");
    EXPECT_EQ(AppInfo::StoreReviewUrl(), "https://apps.test/us/app/quobbly/id123?mt=8&action=write-review");
    EXPECT_TRUE(capture_.Lines().empty());

    // A platform without a store gives empty links, and each of the two getters files its own
    // report, hence the count of 2.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(AppInfo::StoreUrl(), "");
    EXPECT_EQ(AppInfo::StoreReviewUrl(), "");
    EXPECT_TRUE(capture_.Contains("StoreUrl is undefined for platform 'LinuxPlayer'"));
    EXPECT_TRUE(capture_.Contains("StoreReviewUrl is undefined for platform 'LinuxPlayer'"));
    EXPECT_EQ(engine::CrashReports::NonFatalReports().size(), 2u);
    EXPECT_EQ(AppInfo::ImageUrl(), "https://img.test/ruckle/images/");
}

TEST_F(AppInfoTest, Secrets_ComeFromTheAssetUnlessTheEnvironmentSetsThem) {
    Use(Settings(2));
    EXPECT_EQ(AppInfo::MessageSalt(), "m-salt");
    EXPECT_EQ(AppInfo::ClientSalt(), "c-salt");
    EXPECT_EQ(AppInfo::AdSalt(), "a-salt");
    EXPECT_EQ(AppInfo::DevPassword(), "pw");
    ::setenv("QUOBBLY_CLIENT_SALT", "deployed", 1);
    // The resource was not reloaded in between, so the variable is looked up on each call. EXPECT
    // rather than ASSERT keeps the test running to the unsetenv; the environment belongs to the
    // whole process and would otherwise affect later tests.
    EXPECT_EQ(AppInfo::ClientSalt(), "deployed");
    ::unsetenv("QUOBBLY_CLIENT_SALT");
    EXPECT_EQ(AppInfo::ClientSalt(), "c-salt");
}

TEST_F(AppInfoTest, Versions_ParseOrFailLoudly) {
    Use(Settings(2));
    EXPECT_EQ(AppInfo::CLIENT_VERSION(), 412);
    ASSERT_TRUE(AppInfo::BundleVersion());
    EXPECT_EQ(AppInfo::BundleVersion()->ToString(), "4.12.0");
    // A version with fewer parts sorts before the same one with an added zero. Parts compare as
    // numbers: 9 is less than 12, although as text "4.9" would come after "4.12".
    EXPECT_LT(*Version::Parse("4.12"), *Version::Parse("4.12.0"));
    EXPECT_LT(*Version::Parse("4.9.9.9"), *Version::Parse("4.12"));
    // Two to four numeric parts are accepted. One part, five parts, an empty part, a letter, a
    // minus sign and empty text all fail.
    for (const char* bad : {"4", "4.x", "4..1", "1.2.3.4.5", "-1.2", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Version::Parse(bad));
    }
    Use(R"({"_bundleVersion": "four"})");
    EXPECT_FALSE(AppInfo::BundleVersion());
    EXPECT_TRUE(capture_.Contains("AppInfo _bundleVersion 'four' is not a version"));
}

TEST_F(AppInfoTest, MissingOrMalformedResource_GivesDefaultsAndLogs) {
    Use("not json");
    EXPECT_EQ(AppInfo::CLIENT_VERSION(), 0);
    // One error is expected for the malformed text; the missing file below brings the running
    // total to 2.
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 1u);
    fs::remove(dir_ / "resources" / "AppInfo.json");
    // Deleting the file is not enough, because values already loaded stay in use until they are
    // unloaded.
    AppInfo::Unload();
    EXPECT_EQ(AppInfo::ClientID(), "");
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 2u);
}

// Parses the file directly with FromJson, so it needs neither the fixture nor redirected paths.
TEST(AppInfoResource, ShippedSettingsAreComplete) {
    // The application's own resource names every server and a content version.
    const auto info = AppInfo::FromJson([] {
        std::ifstream in(fs::path(QUOBBLY_RESOURCES_DIR) / "AppInfo.json");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    EXPECT_FALSE(info.devUrl.empty());
    EXPECT_FALSE(info.stagingUrl.empty());
    EXPECT_FALSE(info.liveUrl.empty());
    EXPECT_TRUE(Version::Parse(info._bundleVersion));
}

}  // namespace
}  // namespace coretest
