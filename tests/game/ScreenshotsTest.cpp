// Pictures of a real start-up against the fixture server: the boot scene, the first screen and
// every popup that opened, each at the display's size, and the screen once it is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "game/Screenshots.h"
#include "game/Startup.h"
#include "support/TempDir.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

class ScreenshotsTest : public ClientFixture {
  protected:
    testsupport::TempDir pictures_;
};

std::string Name(const std::filesystem::path& file) {
    // "NNN-" and ".png" aside.
    const std::string stem = file.stem().string();
    return stem.substr(4);
}

TEST_F(ScreenshotsTest, StartUp_WritesTheBootSceneTheFirstScreenAndEveryPopupAtTheDisplaysSize) {
    StartProcess();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    ASSERT_TRUE(shots.ok());
    std::vector<std::string> popups;
    engine::Lifetime listening;
    PopupManager::PerformanceTrackingOnEndLoad().AddListener(
        listening.Watch(), [&popups](const std::string& popup) { popups.push_back(popup); });

    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_TRUE(RunUntil([] { return !Managers::Screen()->IsLoading(); }));
    // A message over the first screen, shown to its end.
    const std::size_t before = popups.size();
    ASSERT_NE(Managers::Popup()->Message("Pictures of every popup"), nullptr);
    ASSERT_TRUE(RunUntil([&] { return popups.size() > before && shots.idle(); }));

    std::vector<std::string> names;
    for (const auto& file : shots.written()) names.push_back(Name(file));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), Startup::kSceneName);
    EXPECT_NE(std::find(names.begin(), names.end(), FirstScreen()), names.end());
    for (const std::string& popup : popups) {
        SCOPED_TRACE(popup);
        EXPECT_NE(std::find(names.begin(), names.end(), popup), names.end());
    }
    for (std::size_t i = 0; i < shots.written().size(); ++i) {
        const std::filesystem::path& file = shots.written()[i];
        SCOPED_TRACE(file.string());
        EXPECT_EQ(file.filename().string().substr(0, 4), (i < 9 ? "00" : "0") + std::to_string(i + 1) + "-");
        std::ifstream in(file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        auto picture = engine::Texture2D::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), &error);
        ASSERT_NE(picture, nullptr) << error;
        EXPECT_EQ(picture->width(), engine::Screen::width());
        EXPECT_EQ(picture->height(), engine::Screen::height());
    }
}

TEST_F(ScreenshotsTest, SceneReady_DrawsTheScreenOnceItsStartUpPopupsHaveClosed) {
    engine::PlayerPrefs::SetInt("autoCompleteQuests", 1);
    StartProcess();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_EQ(FirstScreen(), "HomeScreen");
    CloseHomeStartupPopups();
    ASSERT_TRUE(RunUntil([&shots] { return shots.idle(); }));
    std::vector<std::string> names;
    for (const auto& file : shots.written()) names.push_back(Name(file));
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "HomeScreen-ready") << ::testing::PrintToString(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), "HomeScreen-ready"), 1);
}

}  // namespace
