// The screen navigator's share of the screen and input helpers in the running client, after a real
// start-up against the fixture server: it steps the on-screen keyboard's driver every frame and
// empties the shared material copies when the screen changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RegistryFixture.h"
#include "core/ScreenUtil.h"
#include "engine/Renderer.h"
#include "engine/TouchScreenKeyboard.h"
#include "ui/ScreenManager.h"

namespace {

class ScreenInputStartup : public RegistryFixture {};

TEST_F(ScreenInputStartup, Navigator_StepsTheKeyboardAndForgetsMaterialCopiesOnAScreenChange) {
    CreateRegistry();
    ASSERT_TRUE(StepUntilReady());
    ScreenManager* screens = Managers::Screen();
    ASSERT_NE(screens, nullptr);
    ASSERT_NE(screens->Keyboard(), nullptr);

    std::vector<std::string> typed;
    std::string completed;
    screens->Keyboard()->openKeyboard(
        "Jo", [&typed](const std::string& text, const std::string&) { typed.push_back(text); },
        [&completed](const std::string& text) { completed = text; }, nullptr, nullptr, 4);
    auto keyboard = engine::TouchScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    keyboard->Type("hnny");
    StepFrame();
    ASSERT_FALSE(typed.empty());
    EXPECT_EQ(typed.back(), "John");
    keyboard->Submit();
    StepFrame();
    EXPECT_EQ(completed, "John");

    using Quobbly::Utils::ScreenUtil;
    auto& card = engine::GameObject::Create("Card").AddComponent<engine::SpriteRenderer>();
    ScreenUtil::SetGreyShader(&card);
    ASSERT_FALSE(ScreenUtil::customMaterials().empty());
    ASSERT_TRUE(screens->NavigateTo(TScreen::Home));
    // Emptied once the old screen is left, after the transition has covered it.
    for (int i = 0; i < 600 && screens->IsLoading(); ++i) StepFrame();
    EXPECT_FALSE(screens->IsLoading());
    EXPECT_TRUE(ScreenUtil::customMaterials().empty());
}

}  // namespace
