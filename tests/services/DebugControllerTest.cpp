// The developer switches: stored in the preferences, effective only in a development build.
#include <gtest/gtest.h>

#include <optional>

#include "core/LocalizationPackage.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "services/DebugController.h"
#include "store/StoreManager.h"
#include "store/StoreNavigation.h"
#include "ui/StoreNavigationData.h"
#include "support/EngineTest.h"

namespace {

// The build flag and the highlight switch outlive a test, so this fixture puts them back: the flag
// to the value it had at construction, the highlight to off.
class DebugControllerTest : public testsupport::EngineTest {
  protected:
    void TearDown() override {
        engine::Application::SetDebugBuild(debugBuild_);
        LocalizationPackage::Instance().SetHighlightLocalizedTargets(false);
        testsupport::EngineTest::TearDown();
    }

  private:
    // Read while the fixture is being constructed, before a test body can change the flag; reading
    // it in TearDown would save the changed value.
    bool debugBuild_ = engine::Application::isDebugBuild();
};

TEST_F(DebugControllerTest, Switches_ReadTheirPreferenceOnlyInADevelopmentBuild) {
    struct Case {
        const char* name;
        bool developmentBuild;
        std::optional<int> showIds;    // none: not stored
        std::optional<int> highlight;  // none: not stored
        std::optional<int> navAsError;  // none: not stored
        bool showIdsOn;
        bool highlightOn;
        bool navAsErrorOn;
    };
    // With nothing stored, a development build shows ids but neither highlights nor reports
    // errors. In the stored row 2 counts as on, so a nonzero value is enough. In a release build
    // all three are off, even with 1 stored.
    for (const Case& c :
         {Case{"defaults", true, std::nullopt, std::nullopt, std::nullopt, true, false, false},
          Case{"stored", true, 0, 2, 1, false, true, true},
          Case{"release build, defaults", false, std::nullopt, std::nullopt, std::nullopt, false, false, false},
          Case{"release build, stored", false, 1, 1, 1, false, false, false}}) {
        SCOPED_TRACE(c.name);
        // Without this, the values stored by one row would still be there for the next, and an
        // empty optional would no longer mean a missing key.
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetDebugBuild(c.developmentBuild);
        if (c.showIds) engine::PlayerPrefs::SetInt("show_ids", *c.showIds);
        if (c.highlight) engine::PlayerPrefs::SetInt("highlight_localization", *c.highlight);
        if (c.navAsError) engine::PlayerPrefs::SetInt("log_nav_track_as_error", *c.navAsError);
        EXPECT_EQ(DebugController::ShowIDs(), c.showIdsOn);
        EXPECT_EQ(DebugController::HighlightLocalization(), c.highlightOn);
        EXPECT_EQ(DebugController::LogNavTrackAsError(), c.navAsErrorOn);
    }
}

TEST_F(DebugControllerTest, WritingTheHighlightStoresItAndSwitchesThePackage) {
    DebugController::SetHighlightLocalization(true);
    // The fallback passed to GetInt is the opposite of the expected value here and below, so a key
    // that was never written fails the check instead of passing by default.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highlight_localization", 0), 1);
    // The setter works in two places: it stores the preference and switches the running package,
    // so no restart is needed.
    EXPECT_TRUE(LocalizationPackage::Instance().HighlightLocalizedTargets());
    DebugController::SetHighlightLocalization(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highlight_localization", 1), 0);
    EXPECT_FALSE(LocalizationPackage::Instance().HighlightLocalizedTargets());

    DebugController::SetLogNavTrackAsError(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("log_nav_track_as_error", 0), 1);

    DebugController::SetShowIDs(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("show_ids", 1), 0);
    EXPECT_FALSE(DebugController::ShowIDs());
}

}  // namespace

namespace {

TEST_F(DebugControllerTest, TheNavigationSwitchTurnsTheTrackingLineIntoAnError) {
    engine::Application::SetDebugBuild(true);
    StoreManager& store = engine::GameObject::Create("Managers").AddComponent<StoreManager>();
    const StoreNavigationData navigation{"shop_island", "home_screen", -1};
    DebugController::SetLogNavTrackAsError(true);
    store.TrackNavAction(&navigation, StoreNavigationAction::Navigate, std::optional<std::string>("Box"));
    // The log count is cumulative. The first call adds one error; after the switch is turned off
    // the same call must leave the count at 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    DebugController::SetLogNavTrackAsError(false);
    store.TrackNavAction(&navigation, StoreNavigationAction::Navigate, std::optional<std::string>("Box"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);

    // Outside a development build the stored switch does nothing.
    engine::Application::SetDebugBuild(false);
    // The preference is written directly, bypassing the setter, so ApplyLogNavTrackAsError has to
    // work out the flag from the stored 1 and the build kind.
    engine::PlayerPrefs::SetInt("log_nav_track_as_error", 1);
    DebugController::ApplyLogNavTrackAsError();
    EXPECT_FALSE(StoreManager::LogNavTrackAsError);
    // The flag is static and would carry over into later tests.
    StoreManager::LogNavTrackAsError = false;
}

}  // namespace
