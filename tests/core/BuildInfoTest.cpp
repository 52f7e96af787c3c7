/*
 * Checks the build stamp text and the component that shows it as a label. The stamp tests vary the
 * manifest in the settings resource, and the label tests step the engine by hand because the label
 * is filled in after start, not on creation.
 */
#include <gtest/gtest.h>

#include "core/AppInfoFixture.h"
#include "core/BuildInfo.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

namespace coretest {
namespace {

using BuildInfoTest = AppInfoFixture;

TEST_F(BuildInfoTest, ShortStamp_NamesVersionRevisionDateAndChannel) {
    struct Case {
        const char* manifest;
        const char* stamp;
    };
    // A Release-4.12 branch is marked RC; main or no branch is marked DEV. An empty or absent
    // revision reads LOCAL, and an absent date leaves two spaces in a row.
    const Case cases[] = {
        {R"({"Revision": "", "Branch": "Release-4.12", "BuildDate": "2026-12-01"})",
         "4.12.0 rev LOCAL 2026-12-01 RC"},
        {R"({"Revision": "abc123", "Branch": "main", "BuildDate": "2026-12-02"})",
         "4.12.0 rev abc123 2026-12-02 DEV"},
        {R"({})", "4.12.0 rev LOCAL  DEV"},
    };
    engine::Application::SetVersion("4.12.0");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        Use(Settings(0, "https://live.test/", c.manifest));
        EXPECT_EQ(BuildInfo::shortStamp(), c.stamp);
    }
}

TEST_F(BuildInfoTest, Label_ShownOnDeveloperBuildsOneFrameAfterStart) {
    Use(Settings(0));
    engine::Application::SetDebugBuild(true);
    engine::GameObject& object = engine::GameObject::Create("BuildInfo");
    BuildInfo& info = object.AddComponent<BuildInfo>();
    EXPECT_EQ(BuildInfo::Instance(), &info);
    // The first step leaves the label empty and the second fills it, so code that reads it must
    // allow for that delay.
    engine_.Step();
    EXPECT_EQ(info.shortLabel, "");
    engine_.Step();
    EXPECT_EQ(info.shortLabel, BuildInfo::shortStamp());
    EXPECT_TRUE(object.activeSelf());

    // It survives scene loads, and a second one removes its own object.
    engine::SceneManager::Register("Next", [](engine::Scene&) {});
    engine::SceneManager::LoadScene("Next");
    engine_.Step();
    engine::GameObject& second = engine::GameObject::Create("BuildInfo2");
    second.AddComponent<BuildInfo>();
    // The second object is destroyed during the step, so its fate is read through a watch and not
    // through the reference.
    const auto secondWatch = second.Watch();
    engine_.Step();
    EXPECT_FALSE(secondWatch.Alive());
    EXPECT_EQ(BuildInfo::Instance(), &info);
}

// Configuration 2 hides the label even with the debug flag set: the object is deactivated and the
// text never filled in.
TEST_F(BuildInfoTest, Label_HiddenOnOtherBuilds) {
    Use(Settings(2));
    engine::Application::SetDebugBuild(true);
    engine::GameObject& object = engine::GameObject::Create("BuildInfo");
    BuildInfo& info = object.AddComponent<BuildInfo>();
    engine_.StepFrames(2);
    EXPECT_FALSE(object.activeSelf());
    EXPECT_EQ(info.shortLabel, "");
}

}  // namespace
}  // namespace coretest
