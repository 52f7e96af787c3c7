// The splash screens across two runs of the client on one data folder: the first start-up saves
// the scheduled splash bundle, the next boot shows its picture before any manager is up.
#include <gtest/gtest.h>

#include <filesystem>

#include "ClientFixture.h"
#include "assets/SplashScreenManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/SpriteCollection.h"
#include "engine/UiSpriteView.h"
#include "game/Startup.h"

namespace {

class SplashBoot : public ClientFixture {
  protected:
    static std::string SplashSprite() {
        engine::GameObject* splash = engine::GameObject::FindByPath("/MainScreen/Splash", true);
        const engine::SpriteView* view = splash ? splash->GetComponent<engine::SpriteView>() : nullptr;
        return view ? view->spriteName() : std::string();
    }
};

TEST_F(SplashBoot, TheFirstRunSavesTheScheduledBundle_TheNextBootShowsIt) {
    StartProcess();
    ASSERT_TRUE(RunUntil([] { return !SplashSprite().empty(); }));
    EXPECT_EQ(SplashSprite(), "splash_default") << "nothing saved yet";
    ASSERT_TRUE(BootToFirstScreen());
    SplashScreenManager* splash = Managers::SplashScreen();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(RunUntil([splash] { return splash->GetCachedVersion(41).has_value(); }));
    EXPECT_TRUE(std::filesystem::exists(SplashScreenManager::GetSplashBundleFilepath(41)));
    EndProcess();

    server_->ClearRequests();
    StartProcess();
    ASSERT_TRUE(RunUntil([] { return SplashSprite() == "splash_winter"; }));
    const auto* view =
        engine::GameObject::FindByPath("/MainScreen/Splash", true)->GetComponent<engine::SpriteView>();
    ASSERT_TRUE(view->HasCollection()) << "the picture outlives the closed bundle file";
    EXPECT_EQ(view->collection()->name, "splash_winter");
    // It covers the screen in its own proportions, as the default picture did.
    const engine::SpriteDefinition* picture = view->CurrentSprite();
    ASSERT_NE(picture, nullptr);
    const float halfHeight = Startup::kViewHeight / 2;
    const float halfWidth = halfHeight * static_cast<float>(engine::Screen::width()) /
                            static_cast<float>(engine::Screen::height());
    EXPECT_GE(view->size().x, 2 * halfWidth - 1e-3f);
    EXPECT_GE(view->size().y, 2 * halfHeight - 1e-3f);
    EXPECT_NEAR(view->size().x / view->size().y,
                static_cast<float>(picture->width) / static_cast<float>(picture->height), 1e-3f);
}

}  // namespace
