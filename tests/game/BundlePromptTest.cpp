// Consent and precaching through the running client's registry: the prompt when the server asks
// for it and a bundle needs consent, at most once a run; the web player's single bundle; the
// localisation source from its bundle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "BundleFixture.h"
#include "core/LocalizationPackage.h"
#include "core/LocalizationUtil.h"
#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "ui/PopupManager.h"

namespace {

using Ostrolux::AssetBundleManager;
using BundlePrompt = BundleFixture;
using ::testing::IsEmpty;

constexpr const char* kPromptOn = R"({"show_download_prompt": 1})";

// The splash screens save their scheduled bundle on their own, whatever the prompt says: these
// cases serve no schedule, so that every fetch is the prompt's.
void NoSplashSchedule(nlohmann::ordered_json& init) {
    init.erase("splashscreen_data");
}

TEST_F(BundlePrompt, PromptOff_NoPopupEveryBundleApprovedAndPrecachedOnceInListOrder) {
    ServeInit(nlohmann::ordered_json::object(), NoSplashSchedule);
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    ASSERT_EQ(assets.Bundles().size(), 12u);
    const engine::RoutineHandle routine = assets.StartCoroutine(assets.PromptAndDownloadBundles());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(assets.downloadPromptAccepted);
    for (const auto& bundle : assets.Bundles()) EXPECT_TRUE(bundle->DownloadApproved) << bundle->Id();
    ASSERT_TRUE(RunUntil([this] { return AllPrecached(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Prompt(), nullptr);
    // Bundle 1 ships inside the application; the others come one each, in list order.
    const std::vector<std::string> fetched = ContentFetches();
    ASSERT_EQ(fetched.size(), 11u);
    EXPECT_NE(fetched[0].find("ui_"), std::string::npos);
    EXPECT_NE(fetched[1].find("cards_"), std::string::npos);
    EXPECT_NE(fetched[2].find("localization_"), std::string::npos);
    EXPECT_NE(fetched[3].find("megaquest_"), std::string::npos);
    EXPECT_NE(fetched[4].find("home_"), std::string::npos);
    EXPECT_NE(fetched[5].find("splash_"), std::string::npos);
    EXPECT_NE(fetched[6].find("skills_"), std::string::npos);
    EXPECT_NE(fetched[7].find("board_"), std::string::npos);
    EXPECT_NE(fetched[8].find("leaders_"), std::string::npos);
    EXPECT_NE(fetched[9].find("events_"), std::string::npos);
    EXPECT_NE(fetched[10].find("news_"), std::string::npos);
    // Persistent bundles (the embedded one and the localisation bundle) stay loaded; the others
    // were let go after precaching.
    EXPECT_TRUE(assets.IsBundleLoaded(1));
    EXPECT_TRUE(assets.IsBundleLoaded(7));
    EXPECT_FALSE(assets.IsBundleLoaded(5));
    EXPECT_FALSE(assets.IsBundleLoaded(13));
    EXPECT_FALSE(assets.IsBundleLoaded(38));
    EXPECT_EQ(engine::CrashReports::CustomKey("loaded_asset_bundles"), "1,7");
}

TEST_F(BundlePrompt, PromptOn_UncachedBundle_ShowsSizeThenPrecachesAfterTheHideAndNeverAsksAgain) {
    ServeInit(nlohmann::ordered_json::parse(kPromptOn), NoSplashSchedule);
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    const engine::RoutineHandle routine = assets.StartCoroutine(assets.PromptAndDownloadBundles());
    EXPECT_TRUE(routine.IsRunning());
    ASSERT_TRUE(PromptVisible());
    ASSERT_TRUE(RunUntil([this] { return SizesProbed(); }));
    // The label shows the size on the next second's asking at the latest.
    ASSERT_TRUE(RunUntil([this] { return Prompt()->DownloadLabel->text() != "Calculating..."; }));
    std::int64_t total = 0;
    ASSERT_TRUE(assets.TryGetTotalDownloadSize(total));
    EXPECT_GT(total, 0);
    EXPECT_EQ(Prompt()->DownloadLabel->text(), AssetBundleDownloadPopup::SizeText(total));
    EXPECT_EQ(engine::CrashReports::CustomKey("latest_download_size"),
              AssetBundleDownloadPopup::SizeText(total));
    engine_->StepFrames(30);
    EXPECT_TRUE(routine.IsRunning());
    EXPECT_FALSE(assets.downloadPromptAccepted);
    EXPECT_THAT(ContentFetches(), IsEmpty());

    Prompt()->Hide();
    ASSERT_TRUE(RunUntil([&routine] { return !routine.IsRunning(); }));
    EXPECT_TRUE(assets.downloadPromptAccepted);
    EXPECT_FALSE(PromptVisible());
    ASSERT_TRUE(RunUntil([this] { return AllPrecached(); }));
    ASSERT_TRUE(Settle());

    // The home scene's call in the same run: no second prompt, precaching again costs nothing.
    const std::size_t fetched = ContentFetches().size();
    const engine::RoutineHandle again = assets.StartCoroutine(assets.PromptAndDownloadBundles());
    EXPECT_FALSE(again.IsRunning());
    EXPECT_FALSE(PromptVisible());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentFetches().size(), fetched);
}

TEST_F(BundlePrompt, PromptOn_ClosedWhileCalculating_StartsTheDownloadAndEndsOnceTheSizeIsShown) {
    ServeInit(nlohmann::ordered_json::parse(kPromptOn), NoSplashSchedule);
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    ASSERT_TRUE(RunUntil([this] { return SizesProbed(); }));
    // One probe still out when the prompt opens.
    std::shared_ptr<AssetBundleWrapper> cards = assets.GetBundle(5);
    const std::int64_t cardsSize = *cards->DownloadSize;
    cards->DownloadSize.reset();
    const engine::RoutineHandle routine = assets.StartCoroutine(assets.PromptAndDownloadBundles());
    ASSERT_TRUE(PromptVisible());
    EXPECT_EQ(Prompt()->DownloadLabel->text(), "Calculating...");
    // Every way of hiding agrees: here the popup manager's own hide of the top popup.
    Managers::Popup()->HideTopPopup();
    ASSERT_TRUE(RunUntil([this] { return !PromptVisible(); }));
    EXPECT_TRUE(assets.downloadPromptAccepted);
    EXPECT_EQ(Prompt()->DownloadLabel->text(), "Calculating...");
    EXPECT_TRUE(routine.IsRunning());
    ASSERT_TRUE(RunUntil([this] { return !ContentFetches().empty(); }));
    cards->DownloadSize = cardsSize;
    ASSERT_TRUE(RunUntil([&routine] { return !routine.IsRunning(); }));
    EXPECT_NE(Prompt()->DownloadLabel->text(), "Calculating...");
    ASSERT_TRUE(RunUntil([this] { return AllPrecached(); }));
}

TEST_F(BundlePrompt, SizeText_WholeUnitsAboveEachBoundary) {
    const struct {
        std::int64_t bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {1024, "1024 bytes"},
        {1025, "1kb"},
        {1048576, "1024kb"},
        {1048577, "1mb"},
        {5767168, "5mb"},  // 5.5 MiB
        {3LL * 1024 * 1048576, "3072mb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(AssetBundleDownloadPopup::SizeText(c.bytes), c.text);
    }
}

TEST_F(BundlePrompt, PromptOn_ProbeOutstanding_KeepsCalculatingAndAsksAgainEachSecond) {
    ServeInit(nlohmann::ordered_json::parse(kPromptOn), NoSplashSchedule);
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    ASSERT_TRUE(RunUntil([this] { return SizesProbed(); }));
    // Every probe answered but one, which stays out until the test answers it.
    for (const auto& bundle : assets.Bundles()) bundle->DownloadSize = 0;
    std::shared_ptr<AssetBundleWrapper> cards = assets.GetBundle(5);
    cards->DownloadSize.reset();
    const double start = engine_->time();
    assets.StartCoroutine(assets.PromptAndDownloadBundles());
    ASSERT_TRUE(PromptVisible());
    while (engine_->time() < start + 2.5) engine_->Step();
    EXPECT_EQ(Prompt()->DownloadLabel->text(), "Calculating...");
    cards->DownloadSize = 5767168;
    // Asked at the start and then once a second: the answer shows at the third second.
    while (engine_->time() < start + 2.95) engine_->Step();
    EXPECT_EQ(Prompt()->DownloadLabel->text(), "Calculating...");
    while (engine_->time() < start + 3.05) engine_->Step();
    EXPECT_EQ(Prompt()->DownloadLabel->text(), "5mb");
}

TEST_F(BundlePrompt, PromptOn_EveryBundleCached_NoPopupAndTheLocalisationSourceComesFirst) {
    ASSERT_TRUE(StartPrecached());
    const std::size_t fetched = ContentFetches().size();

    // A second run on the same data folder, with the prompt asked for.
    ServeInit(nlohmann::ordered_json::parse(kPromptOn), NoSplashSchedule);
    ASSERT_TRUE(Restart());
    AssetBundleManager& assets = Assets();
    EXPECT_FALSE(assets.downloadPromptAccepted);
    const engine::RoutineHandle routine = assets.StartCoroutine(assets.PromptAndDownloadBundles());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_FALSE(PromptVisible());
    EXPECT_TRUE(assets.downloadPromptAccepted);
    ASSERT_TRUE(RunUntil([&assets] { return assets.LoadedLanguagesSourceData() != nullptr; }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ContentFetches().size(), fetched);

    const LocalizationPackage& package = LocalizationPackage::Instance();
    ASSERT_FALSE(package.AddedSources().empty());
    EXPECT_EQ(package.AddedSources().front(), assets.LoadedLanguagesSourceData());
    EXPECT_TRUE(package.HasLanguage("French"));
    EXPECT_EQ(Quobbly::Utils::LocalizationUtil::LocalizeUI("download_title"), "Download new content?");

    // The home scene's call loads the languages again in place of the source taken before.
    const std::shared_ptr<const LanguageSource> first = assets.LoadedLanguagesSourceData();
    const std::size_t sources = package.AddedSources().size();
    assets.StartCoroutine(assets.PromptAndDownloadBundles());
    ASSERT_TRUE(RunUntil([&assets, &first] { return assets.LoadedLanguagesSourceData() != first; }));
    EXPECT_EQ(package.AddedSources().size(), sources);
    EXPECT_EQ(package.AddedSources().front(), assets.LoadedLanguagesSourceData());
}

TEST_F(BundlePrompt, WebPlayer_LoadsOnlyItsSingleBundleAndNoLocalisation) {
    engine::Application::SetPlatform(engine::RuntimePlatform::WebGLPlayer);
    ServeInit(nlohmann::ordered_json::object(), NoSplashSchedule);
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    // Only bundle 1 has a build for the web player.
    ASSERT_EQ(assets.Bundles().size(), 1u);
    assets.StartCoroutine(assets.PromptAndDownloadBundles());
    ASSERT_TRUE(RunUntil([&assets] { return assets.IsBundleLoaded(1); }));
    ASSERT_TRUE(Settle());
    const std::vector<std::string> fetched = ContentFetches();
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_NE(fetched[0].find("core_WebGLPlayer"), std::string::npos);
    EXPECT_EQ(assets.LoadedLanguagesSourceData(), nullptr);
}

}  // namespace
