// The developer switches: stored in the preferences, effective only in a development build.
#include <gtest/gtest.h>

#include <optional>

#include "core/LocalizationPackage.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "services/DebugController.h"
#include "support/EngineTest.h"

namespace {

class DebugControllerTest : public testsupport::EngineTest {
  protected:
    void TearDown() override {
        engine::Application::SetDebugBuild(debugBuild_);
        LocalizationPackage::Instance().SetHighlightLocalizedTargets(false);
        testsupport::EngineTest::TearDown();
    }

  private:
    bool debugBuild_ = engine::Application::isDebugBuild();
};

TEST_F(DebugControllerTest, Switches_ReadTheirPreferenceOnlyInADevelopmentBuild) {
    struct Case {
        const char* name;
        bool developmentBuild;
        std::optional<int> showIds;    // none: not stored
        std::optional<int> highlight;  // none: not stored
        bool showIdsOn;
        bool highlightOn;
    };
    for (const Case& c : {Case{"defaults", true, std::nullopt, std::nullopt, true, false},
                          Case{"stored", true, 0, 2, false, true},
                          Case{"release build, defaults", false, std::nullopt, std::nullopt, false, false},
                          Case{"release build, stored", false, 1, 1, false, false}}) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        engine::Application::SetDebugBuild(c.developmentBuild);
        if (c.showIds) engine::PlayerPrefs::SetInt("show_ids", *c.showIds);
        if (c.highlight) engine::PlayerPrefs::SetInt("highlight_localization", *c.highlight);
        EXPECT_EQ(DebugController::ShowIDs(), c.showIdsOn);
        EXPECT_EQ(DebugController::HighlightLocalization(), c.highlightOn);
    }
}

TEST_F(DebugControllerTest, WritingTheHighlightStoresItAndSwitchesThePackage) {
    DebugController::SetHighlightLocalization(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highlight_localization", 0), 1);
    EXPECT_TRUE(LocalizationPackage::Instance().HighlightLocalizedTargets());
    DebugController::SetHighlightLocalization(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("highlight_localization", 1), 0);
    EXPECT_FALSE(LocalizationPackage::Instance().HighlightLocalizedTargets());

    DebugController::SetShowIDs(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("show_ids", 1), 0);
    EXPECT_FALSE(DebugController::ShowIDs());
}

}  // namespace
