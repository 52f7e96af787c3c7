// The running client's bundles after a real start-up against the fixture server: precached once,
// the localisation bundle kept with its translations and text icons, nothing fetched again on the
// next run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ClientFixture.h"
#include "assets/AssetBundleManager.h"
#include "assets/SplashScreenManager.h"
#include "core/InterfaceSlots.h"
#include "core/LocalizationPackage.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Log.h"
#include "engine/TextIcons.h"

namespace {

class BundleStartup : public ClientFixture {
  protected:
    std::map<std::string, int> Fetches() const {
        std::map<std::string, int> counts;
        for (const auto& request : server_->Requests())
            if (request.method == "GET" && request.path.rfind("/content/", 0) == 0) ++counts[request.path];
        return counts;
    }

    bool Precached() {
        Ostrolux::AssetBundleManager* assets = Managers::Assets();
        if (!assets || assets->Bundles().empty() || !assets->LoadedLanguagesSourceData()) return false;
        for (const auto& bundle : assets->Bundles()) {
            if (!bundle->IsCached()) return false;
            const LoadState state = bundle->loadState();
            if (state != LoadState::Unloaded && state != LoadState::Loaded) return false;
        }
        return true;
    }
};

TEST_F(BundleStartup, EveryListedBundlePrecachedOnce_LocalisationKept_SecondRunFetchesNothing) {
    engine::LogCapture log;
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_TRUE(RunUntil([this] { return Precached(); }));
    Ostrolux::AssetBundleManager& assets = *Managers::Assets();
    EXPECT_EQ(assets.Bundles().size(), 12u);
    ASSERT_TRUE(
        RunUntil([] { return std::filesystem::exists(SplashScreenManager::GetSplashBundleFilepath(41)); }));
    const std::map<std::string, int> fetched = Fetches();
    // Bundle 1 ships inside the application; each other bundle is fetched once, and the scheduled
    // splash bundle once more for its saved copy.
    EXPECT_EQ(fetched.size(), 11u);
    for (const auto& [path, count] : fetched)
        EXPECT_EQ(count, path.find("splash") != std::string::npos ? 2 : 1) << path;
    EXPECT_TRUE(assets.IsBundleLoaded(7));
    EXPECT_EQ(Quobbly::Utils::LocalizationUtil::LocalizeUI("download_title"), "Download new content?");
    ASSERT_NE(engine::TextIcons::DefaultSpriteAsset(), nullptr);
    EXPECT_EQ(engine::TextIcons::DefaultSpriteAsset()->name, "InlineTextIcons");
    EXPECT_TRUE(engine::TextIcons::HasIcon("token"));
    // The icons' bundle was asked for only once the download was agreed.
    EXPECT_EQ(log.CountContaining("has not been approved for download"), 0u);
    EXPECT_TRUE(InterfaceSlots::Find("AssetBundleDownloadPrompt::SetLoader")->Filled());

    // A screen change keeps the localisation bundle and its icons.
    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    EXPECT_TRUE(assets.IsBundleLoaded(7));
    EXPECT_FALSE(engine::TextIcons::DefaultSpriteAsset()->IsDestroyed());
    EndProcess();

    server_->ClearRequests();
    StartProcess();
    ASSERT_TRUE(BootToFirstScreen());
    ASSERT_TRUE(RunUntil([this] { return Precached(); }));
    EXPECT_TRUE(Fetches().empty());
    EXPECT_EQ(Quobbly::Utils::LocalizationUtil::LocalizeUI("download_title"), "Download new content?");
}

}  // namespace
