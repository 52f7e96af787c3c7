// The bundle manager's list intake and its loads of whole bundles: every reply's list, a missing
// list, all assets of a type, the raw file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "BundleFixture.h"
#include "core/AbstractManagers.h"
#include "core/IManager.h"
#include "core/LocalizationPackage.h"
#include "engine/Asset.h"
#include "engine/CancellationToken.h"
#include "engine/Log.h"
#include "engine/SpriteCollection.h"
#include "engine/TextIcons.h"
#include "net/JSONObject.h"

namespace {

using Ostrolux::AssetBundleManager;
using BundleLoads = BundleFixture;

// The ids come in the manager's own list order, so comparing the result checks the order of intake
// as well as which bundles are known.
std::vector<int> Ids(const AssetBundleManager& assets) {
    std::vector<int> ids;
    for (const auto& bundle : assets.Bundles()) ids.push_back(bundle->Id());
    return ids;
}

TEST_F(BundleLoads, ListsOfLaterRepliesAddNewIdsInOrderAndPassOverKnownOnes) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    EXPECT_EQ(Ids(assets), (std::vector<int>{1, 13, 5, 7, 38, 21, 41, 3, 20, 22, 4, 6}));
    // One entry is new and one repeats a known id with another name, revision and hash. Id 44 goes
    // to the end of the list, while 5 keeps its place between 13 and 7 and is not listed twice.
    const std::string reply = R"({"asset_bundles_v3": [
        {"id": 44, "revision": 1, "bundle": {"name": "later", "hashes": {"Android": "a4400000000000000000000000000044"}}},
        {"id": 5, "revision": 12, "bundle": {"name": "renamed", "hashes": {"Android": "a0500000000000000000000000000099"}}}]})";
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(reply));
    EXPECT_EQ(Ids(assets), (std::vector<int>{1, 13, 5, 7, 38, 21, 41, 3, 20, 22, 4, 6, 44}));
    // A changed entry of a known id takes effect only in the next run.
    EXPECT_EQ(assets.GetBundle(5)->Name(), "cards");
}

TEST_F(BundleLoads, MissingList_ReportedAndNoWrappersButTheManagerStarts) {
    // The edit runs after the configuration changes and takes out both list versions, so the reply
    // offers no bundle list at all while v3 bundles stay enabled.
    ServeInit(nlohmann::ordered_json::object(), [](nlohmann::ordered_json& init) {
        init.erase("asset_bundles_v2");
        init.erase("asset_bundles_v3");
    });
    // The capture has to exist before Start, because the report is logged while the registry
    // starts.
    engine::LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Assets().Bundles().empty());
    EXPECT_EQ(Assets().Status(), TManagerStatus::Started);
    EXPECT_EQ(log.CountContaining("Did not receive v3 asset bundle data, even though v3 bundles are enabled"),
              1u);
    // Nothing to consent to: the download is agreed at once.
    const engine::RoutineHandle routine = Assets().StartCoroutine(Assets().PromptAndDownloadBundles());
    // No frame is stepped between starting the routine and this check, so it must have run to its
    // end inside StartCoroutine, without waiting once.
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(Assets().downloadPromptAccepted);
}

TEST_F(BundleLoads, AllAssetsOfATypeAndTheRawFile) {
    ASSERT_TRUE(StartPrecached());
    AssetBundleManager& assets = Assets();

    auto all = assets.LoadAllAssets<engine::SpriteCollection>(5);
    ASSERT_TRUE(RunUntil([&all] { return all.IsDone(); }));
    ASSERT_TRUE(all.Result().has_value());
    EXPECT_EQ(all.Result()->size(), 2u);
    // The call holds a single reference on the bundle, not one for each of the two collections it
    // returned.
    EXPECT_EQ(assets.GetBundle(5)->RefCount, 1);
    // Id 99 is not in the list. The load is finished on return, with no frame stepped, and its
    // result is empty rather than an empty collection of assets.
    auto none = assets.LoadAllAssets<engine::SpriteCollection>(99);
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Result().has_value());

    std::size_t bytes = 0;
    int calls = 0;
    // The callback notes only the size and does not keep the span. It writes to the locals by
    // reference, so the test must step until the routine has ended before it reads them.
    auto take = [&bytes, &calls](std::span<const std::byte> data) {
        bytes = data.size();
        ++calls;
    };
    const engine::RoutineHandle raw = assets.StartCoroutine(assets.LoadRawBundle(38, take));
    ASSERT_TRUE(RunUntil([&raw] { return !raw.IsRunning(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_GT(bytes, 0u);
    // For an unlisted id the routine ends at once and leaves the callback uncalled: the count
    // stays at 1 from bundle 38.
    const engine::RoutineHandle unlisted = assets.StartCoroutine(assets.LoadRawBundle(99, take));
    EXPECT_FALSE(unlisted.IsRunning());
    EXPECT_EQ(calls, 1);
}

TEST_F(BundleLoads, WaitsForLoading_AllOrOnlyCachedBundles_Cancellable) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    // Nothing loading: both waits end at once.
    EXPECT_TRUE(assets.WaitForLoadingAsync(false, {}).IsDone());
    EXPECT_FALSE(assets.StartCoroutine(assets.WaitForLoading(false)).IsRunning());

    // An uncached bundle loading: only the wait over every bundle waits.
    assets.LoadBundle(38);
    // Nothing in this test agreed to or ran the precaching, so bundle 38 is not on disk yet. Its
    // load therefore counts for isLoadingInProgress but not for isCachedLoadInProgress.
    ASSERT_EQ(assets.GetBundle(38)->loadState(), LoadState::Loading);
    EXPECT_TRUE(assets.isLoadingInProgress());
    EXPECT_FALSE(assets.isCachedLoadInProgress());
    EXPECT_TRUE(assets.WaitForLoadingAsync(true, {}).IsDone());
    auto all = assets.WaitForLoadingAsync(false, {});
    const engine::RoutineHandle routine = assets.StartCoroutine(assets.WaitForLoading(false));
    engine::CancellationTokenSource cancel;
    // This wait watches the same load as the one above and differs only in its token. Cancelling
    // must end this wait alone; the load and the other waits go on.
    auto cancelled = assets.WaitForLoadingAsync(false, cancel.Token());
    EXPECT_FALSE(all.IsDone());
    EXPECT_TRUE(routine.IsRunning());
    cancel.Cancel();
    engine_->Step();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_FALSE(all.IsDone());
    ASSERT_TRUE(RunUntil([&all] { return all.IsDone(); }));
    EXPECT_TRUE(all.IsCompleted());
    // Routines are asked in their own stage of the frame.
    ASSERT_TRUE(RunUntil([&routine] { return !routine.IsRunning(); }, 2));
    EXPECT_TRUE(assets.IsBundleLoaded(38));

    // A cached bundle loading again: the cached-only wait waits too.
    Messenger::Broadcast("SCREEN_NAVIGATING_AWAY");
    // Bundle 38 was loaded a moment ago. The broadcast has released it, so this call begins a new
    // load instead of finding it loaded, and the file left by the first load now makes it a cached
    // one.
    assets.LoadBundle(38);
    ASSERT_EQ(assets.GetBundle(38)->loadState(), LoadState::Loading);
    auto cached = assets.WaitForLoadingAsync(true, {});
    EXPECT_FALSE(cached.IsDone());
    ASSERT_TRUE(RunUntil([&cached] { return cached.IsDone(); }));
}

TEST_F(BundleLoads, InlineTextIcons_BuiltInUnlessTheServerNamesAnAssetEvenOneThatIsMissing) {
    // The fixture's own configuration already names icons from bundle 7, as the next test shows by
    // changing nothing. The null in the first case therefore overwrites that entry; leaving the
    // key out would not give "none configured".
    const struct {
        const char* name;
        nlohmann::ordered_json icons;
        const char* expected;  // none: no default asset
    } cases[] = {
        {"none configured", nullptr, "DefaultInlineTextIcons"},
        {"the localisation bundle's", {{"asset", "InlineTextIcons"}, {"bundle_id", 7}}, "InlineTextIcons"},
        {"an asset the bundle lacks", {{"asset", "NoSuchIcons"}, {"bundle_id", 7}}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The default asset is global and outlives a registry. Without this reset, icons set by
        // the case before could pass for this one's, and the last case could not see that none was
        // set.
        engine::TextIcons::SetDefaultSpriteAsset(nullptr);
        // The bundle's icons arrive once the bundle does.
        ASSERT_TRUE(StartPrecached({{"inline_text_icons_prefab", c.icons}}));
        engine_->StepFrames(2);
        const auto& icons = engine::TextIcons::DefaultSpriteAsset();
        if (c.expected) {
            ASSERT_NE(icons, nullptr);
            EXPECT_EQ(icons->name, c.expected);
        } else {
            // A configured asset that cannot be found leaves the default empty; the built-in icons
            // do not step in for it.
            EXPECT_EQ(icons, nullptr);
        }
        // The registry is destroyed and a frame stepped before the next case creates its own, the
        // same order as in Restart.
        engine::Destroy(&Managers::Instance()->gameObject());
        engine_->Step();
    }
}

TEST_F(BundleLoads, InlineTextIcons_WaitForTheDownloadToBeAgreed_NoFetchWithoutConsent) {
    engine::TextIcons::SetDefaultSpriteAsset(nullptr);
    ServeInit(nlohmann::ordered_json::object());
    engine::LogCapture log;
    ASSERT_TRUE(Start());
    // These frames give an early fetch of bundle 7 time to show itself. The built-in icons stand
    // in meanwhile, and the bundle stays unloaded and uncached.
    engine_->StepFrames(20);
    ASSERT_NE(engine::TextIcons::DefaultSpriteAsset(), nullptr);
    EXPECT_EQ(engine::TextIcons::DefaultSpriteAsset()->name, "DefaultInlineTextIcons");
    EXPECT_EQ(Assets().GetBundle(7)->loadState(), LoadState::Unloaded);
    EXPECT_FALSE(Assets().IsBundleCached(7));

    Assets().StartCoroutine(Assets().PromptAndDownloadBundles());
    ASSERT_TRUE(RunUntil([this] { return AllPrecached(); }) && Settle());
    ASSERT_NE(engine::TextIcons::DefaultSpriteAsset(), nullptr);
    EXPECT_EQ(engine::TextIcons::DefaultSpriteAsset()->name, "InlineTextIcons");
    // The capture spans the whole test, so a count of zero also shows that the icons did not ask
    // for their bundle before the download was agreed.
    EXPECT_EQ(log.CountContaining("has not been approved for download"), 0u);
}

TEST_F(BundleLoads, Shutdown_UnloadsEveryBundleThePersistentOnesTooAndForgetsTheLanguages) {
    ASSERT_TRUE(StartPrecached());
    // A copy of the list, since shutdown empties the manager's own. The shared pointers keep the
    // wrappers alive so that their states can still be read afterwards.
    const std::vector<std::shared_ptr<AssetBundleWrapper>> bundles = Assets().Bundles();
    ASSERT_TRUE(Assets().IsBundleLoaded(7));
    ASSERT_NE(Assets().LoadedLanguagesSourceData(), nullptr);
    // Holding the source keeps its address from being reused, so the search by pointer at the end
    // cannot match a different source.
    const std::shared_ptr<const LanguageSource> source = Assets().LoadedLanguagesSourceData();
    VyxCore::AbstractManagers::ForceShutdown();
    ASSERT_TRUE(RunUntil([this] { return Assets().Status() == TManagerStatus::Shutdown; }));
    for (const auto& bundle : bundles) EXPECT_EQ(bundle->loadState(), LoadState::Unloaded) << bundle->Id();
    EXPECT_TRUE(Assets().Bundles().empty());
    EXPECT_EQ(Assets().LoadedBundlesCount(), 0);
    const auto& added = LocalizationPackage::Instance().AddedSources();
    EXPECT_EQ(std::find(added.begin(), added.end(), source), added.end());
}

}  // namespace
