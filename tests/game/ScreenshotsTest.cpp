// Pictures of a real start-up against the fixture server: the boot scene, the first screen and
// every popup that opened, each at the display's size, and the screen once it is ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ClientFixture.h"
#include "core/Managers.h"
#include "engine/CairoPainter.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/UiCanvasGroup.h"
#include "game/Screenshots.h"
#include "game/Startup.h"
#include "rewards/RewardPopup.h"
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

// The picture of the home start-up's reward popup shows its tiles, title and button: inside the
// popup's rectangle (the screen: it has no panel) it differs, in many pixels, from the same frame
// drawn without the popup (the screen behind it, dimmed).
TEST_F(ScreenshotsTest, RewardPopup_PictureDiffersFromItsBackdropWhereThePopupDraws) {
    StartProcess();
    Screenshots shots(Engine(), pictures_.path() / "shots");
    // Right after the pictures of a frame are taken, before anything of that frame updates: the
    // backdrop of the popup's picture, drawn with the popup faded out.
    std::unique_ptr<engine::CairoPainter> backdrop;
    std::filesystem::path shot;
    bool revealedWhenTaken = false;
    const int service = Engine().AddFrameService([&] {
        if (backdrop) return;
        for (const auto& file : shots.written())
            if (Name(file) == "RewardPopup") shot = file;
        if (shot.empty()) return;
        RewardPopup* popup = engine::GameObject::FindObjectOfType<RewardPopup>();
        if (!popup) return;
        revealedWhenTaken = !popup->Revealing();
        auto& fade = popup->gameObject().AddComponent<engine::CanvasGroup>();
        fade.SetAlpha(0);
        backdrop = std::make_unique<engine::CairoPainter>(engine::Screen::width(), engine::Screen::height());
        engine::Display::Draw(*backdrop);
        fade.SetAlpha(1);
    });
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_EQ(FirstScreen(), "HomeScreen");
    const bool drawn = RunUntil([&backdrop] { return backdrop != nullptr; });
    Engine().RemoveFrameService(service);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(revealedWhenTaken) << "the picture waits for the reveal that fills the popup";

    std::ifstream in(shot, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto picture = engine::Texture2D::Decode(std::as_bytes(std::span(bytes.data(), bytes.size())), &error);
    ASSERT_NE(picture, nullptr) << error;
    ASSERT_EQ(picture->width(), backdrop->width());
    ASSERT_EQ(picture->height(), backdrop->height());
    int differing = 0;
    for (int y = 0; y < picture->height(); ++y) {
        for (int x = 0; x < picture->width(); ++x) {
            const engine::Color shown = picture->GetPixel(x, y), behind = backdrop->Pixel(x, y);
            if (std::abs(shown.r - behind.r) > 0.1f || std::abs(shown.g - behind.g) > 0.1f ||
                std::abs(shown.b - behind.b) > 0.1f)
                ++differing;
        }
    }
    // Two tiles with their icons and amounts, the title and the button: thousands of pixels.
    EXPECT_GT(differing, 5000);
}

}  // namespace
