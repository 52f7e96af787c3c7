// The bundle wrapper over the fixture server's content: precaching, loads from the cache and from
// the streaming folder, single and all-asset loads, unloads and their cancellations, the size
// probe and the raw download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/BundleWrapperFixture.h"
#include "engine/CrashReports.h"
#include "engine/Paths.h"
#include "engine/SpriteCollection.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace {

using engine::RuntimePlatform;
using fixture::FixtureReply;

using AssetBundleWrapperTest = BundleWrapperFixture;

// LoadBundleTask(true, false) is the precaching call. For a bundle that is not persistent it
// passes through Precaching, leaves the file in the cache and ends Unloaded with no open bundle,
// so a completed task alone does not mean that assets can be served.
TEST_F(AssetBundleWrapperTest, Precache_FetchesIntoTheCacheOnceAndKeepsPersistentBundlesLoaded) {
    AssetBundleWrapper& ui = Wrap(13);
    EXPECT_TRUE(ui.DownloadApproved) << "bundle 13 needs no consent";
    EXPECT_FALSE(ui.IsCached());
    engine::Task<void> first = ui.LoadBundleTask(true, false);
    EXPECT_EQ(ui.loadState(), LoadState::Precaching);
    RunUntilDone(first);
    EXPECT_EQ(ui.loadState(), LoadState::Unloaded);
    EXPECT_FALSE(ui.assetBundle());
    EXPECT_TRUE(ui.IsCached());
    EXPECT_EQ(Downloads(), 1u);

    // Cached: nothing to fetch, Unloaded at once.
    statusChanges.clear();
    engine::Task<void> again = ui.LoadBundleTask(true, false);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(ui.loadState(), LoadState::Unloaded);
    // The cached path announces Unloaded although the state was Unloaded already, and it does so
    // before LoadBundleTask returns. A listener that waits for the announcement is thus answered
    // even when there is nothing to fetch.
    EXPECT_EQ(statusChanges, std::vector<std::string>{"13:Unloaded"});
    EXPECT_EQ(Downloads(), 1u);

    // Persistent by the list (5) and as the configuration's localisation bundle (7): loaded and kept.
    for (int id : {5, 7}) {
        SCOPED_TRACE(id);
        AssetBundleWrapper& persistent = Wrap(id);
        EXPECT_TRUE(persistent.IsPersistent());
        engine::Task<void> precache = persistent.LoadBundleTask(true, false);
        // The same precaching call goes to Loading here, because a persistent bundle has to stay
        // open; Precaching would end with the bundle closed.
        EXPECT_EQ(persistent.loadState(), LoadState::Loading);
        RunUntilDone(precache);
        EXPECT_EQ(persistent.loadState(), LoadState::Loaded);
        EXPECT_TRUE(persistent.assetBundle());
        EXPECT_FALSE(persistent.CanUnload()) << "persistent";
    }
    EXPECT_EQ(Downloads(), 3u);
}

// The asset request changes the running fetch: the state moves from Precaching to Loading inside
// LoadAssetTask, before any frame has run. Without that the precaching would end Unloaded and the
// request would have no bundle to be served from.
TEST_F(AssetBundleWrapperTest, AssetAskedWhilePrecaching_TurnsTheFetchIntoALoad) {
    AssetBundleWrapper& mega = Wrap(38);
    engine::Task<void> precache = mega.LoadBundleTask(true, false);
    auto graphic = mega.LoadAssetTask<engine::TemplateAsset>("MegaPass_Graphic", {});
    EXPECT_EQ(mega.loadState(), LoadState::Loading);
    RunUntilDone(graphic);
    ASSERT_TRUE(graphic.IsCompleted());
    ASSERT_TRUE(graphic.Result());
    EXPECT_EQ(graphic.Result()->document.name, "MegaPass_Graphic");
    EXPECT_EQ(mega.loadState(), LoadState::Loaded);
    EXPECT_TRUE(precache.IsCompleted());
    EXPECT_EQ(mega.LoadedAssets(), std::vector<std::string>{"MegaPass_Graphic"});
}

// An asset request on an unloaded bundle starts no load of its own. It logs the early call and
// waits until a later LoadBundleTask on the same wrapper ends, with a bundle or without one.
TEST_F(AssetBundleWrapperTest, AssetAskedBeforeAnyLoad_WaitsForTheLoadThatServesItOrEndsWithNone) {
    // Served by a precaching that starts later.
    AssetBundleWrapper& mega = Wrap(38);
    auto early = mega.LoadAssetTask<engine::TemplateAsset>("MegaPass_Graphic", {});
    EXPECT_TRUE(log.Contains("Asset MegaPass_Graphic requested from bundle 38 without loading bundle"));
    StepFrames(5);
    EXPECT_FALSE(early.IsDone()) << "still waiting";
    engine::Task<void> precache = mega.LoadBundleTask(true, false);
    RunUntilDone(early);
    ASSERT_TRUE(early.Result());
    EXPECT_EQ(mega.loadState(), LoadState::Loaded);

    // The same with the bundle already cached: the precaching has nothing to fetch, and loads it.
    ASSERT_TRUE(mega.IsCached());
    // A second wrapper for bundle 38 has a load state of its own, but finds the file that the
    // first one put in the cache.
    AssetBundleWrapper& cached = Wrap(38);
    auto second = cached.LoadAssetTask<engine::TemplateAsset>("MegaPass_Graphic", {});
    engine::Task<void> noFetch = cached.LoadBundleTask(true, false);
    // With a request waiting, precaching a cached bundle goes on to Loading; with none waiting, as
    // in the first test, it ends Unloaded at once.
    EXPECT_EQ(cached.loadState(), LoadState::Loading);
    RunUntilDone(second);
    ASSERT_TRUE(second.Result());
    EXPECT_EQ(Downloads(), 1u) << "answered from the cache";

    // A load that ends without a bundle ends the wait with none.
    server_->SetReply(V2Path(13), FixtureReply::Status(404));
    AssetBundleWrapper& ui = Wrap(13);
    auto waiting = ui.LoadAssetTask<engine::SpriteAsset>("DefaultInlineTextIcons", {});
    engine::Task<void> load = ui.LoadBundleTask(false, false);
    RunUntilDone(waiting);
    EXPECT_TRUE(waiting.IsCompleted());
    EXPECT_FALSE(waiting.Result());
    EXPECT_EQ(ui.loadState(), LoadState::Unloaded);
    EXPECT_TRUE(log.Contains("Error downloading bundle id=13: HTTP/1.1 404"));
    EXPECT_TRUE(log.Contains("Failed to load bundle id=13 from " + server_->BaseUrl() +
                             "content/v2/Android/bundle-13.bundle"));
}

// Where bundle 1 comes from depends on the platform and not on the list format. On a phone it
// counts as cached before anything was loaded; on the web player it starts uncached and costs one
// download.
TEST_F(AssetBundleWrapperTest, BundleOne_ShipsWithAPhoneAndIsDownloadedOnTheWebPlayer) {
    const struct {
        const char* name;
        bool v3;
        RuntimePlatform platform;
        bool local;
        std::size_t downloads;
    } cases[] = {
        {"v2 list, phone", false, RuntimePlatform::Android, true, 0},
        {"v3 list, phone", true, RuntimePlatform::Android, true, 0},
        {"v2 list, web player", false, RuntimePlatform::WebGLPlayer, false, 1},
        {"v3 list, web player", true, RuntimePlatform::WebGLPlayer, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunAs(c.platform);
        server_->ClearRequests();
        AssetBundleWrapper& core = Wrap(1, c.v3);
        EXPECT_EQ(core.IsLocal(), c.local);
        EXPECT_EQ(core.IsCached(), c.local);
        EXPECT_TRUE(core.IsPersistent());
        engine::Task<void> load = core.LoadBundleTask(false, false);
        RunUntilDone(load);
        EXPECT_EQ(core.loadState(), LoadState::Loaded);
        EXPECT_EQ(Downloads(), c.downloads);
        auto hit = core.LoadAssetTask<engine::TemplateAsset>("CardHit", {});
        RunUntilDone(hit);
        ASSERT_TRUE(hit.Result());
        EXPECT_TRUE(core.IsCached());
        core.Unload(true, true);
    }
}

// The table of loaded assets is keyed by name and type together. Requests for a key that is
// loading or loaded share one engine load, which loadsRequested() makes visible.
TEST_F(AssetBundleWrapperTest, AssetKeys_OneEngineLoadPerNameAndType) {
    AssetBundleWrapper& cards = Wrap(5);
    engine::Task<void> load = cards.LoadBundleTask(false, false);
    RunUntilDone(load);
    ASSERT_EQ(cards.loadState(), LoadState::Loaded);
    int changes = 0;
    cards.OnAssetsLoadedChanged.AddListener(engine::LifetimeWatch{}, [&changes] { ++changes; });

    // Asked twice in one frame: one engine load, both answered with the same object.
    auto first = cards.LoadAssetTask<engine::TemplateAsset>("Frame", {});
    auto second = cards.LoadAssetTask<engine::TemplateAsset>("Frame", {});
    RunUntil([&] { return first.IsDone() && second.IsDone(); });
    ASSERT_TRUE(first.Result());
    EXPECT_EQ(first.Result(), second.Result());
    EXPECT_EQ(cards.assetBundle()->loadsRequested(), 1);
    auto later = cards.LoadAssetTask<engine::TemplateAsset>("Frame", {});
    RunUntilDone(later);
    EXPECT_EQ(later.Result(), first.Result());
    EXPECT_EQ(cards.assetBundle()->loadsRequested(), 1) << "answered from the table";

    // The same name as another type is another entry.
    auto sprites = cards.LoadAssetTask<engine::SpriteCollection>("Frame", {});
    RunUntilDone(sprites);
    ASSERT_TRUE(sprites.Result());
    EXPECT_TRUE(sprites.Result()->Find("card_001_frame"));
    EXPECT_EQ(cards.assetBundle()->loadsRequested(), 2);
    EXPECT_EQ(cards.LoadedAssets(), (std::vector<std::string>{"Frame", "Frame"}));
    // Four requests so far made two entries and two announcements, for the first Frame and for the
    // sprite collection. The request that joined a running load and the one answered from the
    // table announced nothing.
    EXPECT_EQ(changes, 2);

    // A component type loads the template whose root carries it.
    auto view = cards.LoadAssetTask<engine::SpriteView>("Frame", {});
    auto label = cards.LoadAssetTask<engine::Label>("Frame", {});
    RunUntil([&] { return view.IsDone() && label.IsDone(); });
    // What comes back is the template itself, the same object as in the first request, and not the
    // component on it. The type acts as a condition on the root: Frame's root carries a SpriteView
    // but no Label, so the second request ends with none.
    EXPECT_EQ(view.Result(), first.Result());
    EXPECT_FALSE(label.Result());

    // All assets of a type bypass the table.
    auto all = cards.LoadAllAssetsTask<engine::SpriteCollection>({});
    RunUntilDone(all);
    ASSERT_TRUE(all.IsCompleted());
    ASSERT_TRUE(all.Result());
    EXPECT_EQ(all.Result()->size(), 2u);
    // Still the two entries from before: neither the component requests nor the two collections
    // loaded together were added.
    EXPECT_EQ(cards.LoadedAssets().size(), 2u);
}

// The request waits for the load started just before it, so the miss is found in an open bundle.
// The task completes with none instead of failing, and its caller has to test the result.
TEST_F(AssetBundleWrapperTest, MissingAsset_LogsTheValidAssetsAndSetsTheCrashKey) {
    AssetBundleWrapper& ui = Wrap(13);
    engine::Task<void> load = ui.LoadBundleTask(false, false);
    auto missing = ui.LoadAssetTask<engine::TemplateAsset>("ShopBanner", {});
    RunUntilDone(missing);
    EXPECT_TRUE(missing.IsCompleted());
    EXPECT_FALSE(missing.Result());
    EXPECT_TRUE(
        log.Contains("Bundle ID=13: cannot find asset ShopBanner (TemplateAsset)\nValid assets:\n"
                     "DefaultInlineTextIcons\nUI_Common.page0\nUI_Common\nLoadWheel\nquobbly_popup_close"));
    EXPECT_EQ(engine::CrashReports::CustomKey("last_failed_asset_load"), "ShopBanner (bundle 13)");
    EXPECT_TRUE(ui.LoadedAssets().empty());
}

// Unload with its second argument false stops a foreground load only. A load started with the
// second argument of LoadBundleTask set runs as BackgroundLoading and outlives it, together with
// the request waiting on it.
TEST_F(AssetBundleWrapperTest, Unload_CancelsAForegroundDownloadButNotABackgroundOne) {
    // Foreground, with the file on the wire: the server holds its answer until it stops.
    server_->SetReply(V2Path(13), FixtureReply::File().WithDelay(std::chrono::seconds(30)));
    AssetBundleWrapper& ui = Wrap(13);
    engine::Task<void> load = ui.LoadBundleTask(false, false);
    auto asset = ui.LoadAssetTask<engine::SpriteAsset>("DefaultInlineTextIcons", {});
    // The unload has to hit a download that has begun, so the test waits until the server has seen
    // the request; unloading earlier could pass without stopping any transfer.
    RunUntil([&] { return Downloads() > 0; });
    ui.Unload(true, false);
    EXPECT_EQ(ui.loadState(), LoadState::Unloaded);
    RunUntil([&] { return load.IsDone() && asset.IsDone(); });
    EXPECT_TRUE(load.IsCompleted()) << "a load never ends cancelled";
    EXPECT_FALSE(asset.Result());
    EXPECT_FALSE(ui.IsCached()) << "the download was stopped";
    // A single entry: going into Loading is not announced, and the stopped load does not announce
    // Unloaded a second time after Unload has done so.
    EXPECT_EQ(statusChanges, std::vector<std::string>{"13:Unloaded"});

    // Background: the same unload leaves it alone and it ends Loaded.
    server_->ClearReplies();
    AssetBundleWrapper& mega = Wrap(38);
    engine::Task<void> background = mega.LoadBundleTask(false, true);
    auto graphic = mega.LoadAssetTask<engine::TemplateAsset>("MegaPass_Graphic", {});
    mega.Unload(true, false);
    EXPECT_EQ(mega.loadState(), LoadState::BackgroundLoading);
    RunUntil([&] { return background.IsDone() && graphic.IsDone(); });
    EXPECT_EQ(mega.loadState(), LoadState::Loaded);
    EXPECT_TRUE(graphic.Result());
}

TEST_F(AssetBundleWrapperTest, Unload_ClosesTheBundleAndShutdownStopsBackgroundWork) {
    AssetBundleWrapper& cards = Wrap(5);
    engine::Task<void> load = cards.LoadBundleTask(false, false);
    auto frame = cards.LoadAssetTask<engine::TemplateAsset>("Frame", {});
    RunUntilDone(frame);
    ASSERT_TRUE(frame.Result());
    statusChanges.clear();
    // Bundle 5 is persistent and still gets closed: CanUnload is an answer for the caller to ask
    // for, and Unload itself does not hold back.
    cards.Unload(true, false);
    EXPECT_EQ(cards.loadState(), LoadState::Unloaded);
    // The task still holds its result, but the object behind it went with the bundle. Code that
    // keeps a loaded template must expect this after an unload.
    EXPECT_TRUE(frame.Result()->IsDestroyed());
    EXPECT_TRUE(cards.LoadedAssets().empty());
    EXPECT_EQ(statusChanges, std::vector<std::string>{"5:Unloaded"});
    cards.Unload(true, false);
    EXPECT_EQ(statusChanges.size(), 1u) << "nothing open: nothing more happens";

    // A background load and an all-asset wait go on through unloads and end on shutdown.
    AssetBundleWrapper& mega = Wrap(38);
    engine::Task<void> background = mega.LoadBundleTask(false, true);
    auto all = mega.LoadAllAssetsTask<engine::TemplateAsset>({});
    mega.CancelPending(false);
    EXPECT_EQ(mega.loadState(), LoadState::BackgroundLoading);
    mega.Unload(true, true);
    EXPECT_EQ(mega.loadState(), LoadState::Unloaded);
    RunUntil([&] { return background.IsDone() && all.IsDone(); });
    // The two waits end differently. The load task completes even when stopped, while the
    // all-asset task is cancelled, so code that awaits the latter must be ready for a
    // cancellation.
    EXPECT_TRUE(background.IsCompleted());
    EXPECT_TRUE(all.IsCanceled()) << "the caller sees the cancellation";
}

// The expected size is read from the fixture's folder on disk. The first character of the request
// path, its slash, is cut off there, because std::filesystem drops the folder in front when an
// absolute path is joined to it.
TEST_F(AssetBundleWrapperTest, SizeProbe_TakesTheLengthOfASuccessfulAnswerOnly) {
    // The file's size, for comparison.
    const auto fileSize = static_cast<std::int64_t>(std::filesystem::file_size(
        std::filesystem::path(QUOBBLY_BINARY_DIR) / "fixture/www" / V2Path(13).substr(1)));
    AssetBundleData noUrl;
    noUrl.id = 40;
    AssetBundleData noServer;
    noServer.id = 41;
    noServer.Platforms =
        std::map<std::string, std::string>{{"Android", "http://127.0.0.1:1/bundle-41.bundle"}};
    // The warning shows how far the probe got. An empty file is a successful answer whose length 0
    // is read and refused, so the line ends in 0; with an error status, no connection or no URL it
    // ends after the equals sign. The shipped bundle has size 0 without a warning.
    const struct {
        const char* name;
        std::shared_ptr<const IAssetBundleData> entry;
        std::optional<FixtureReply> reply;
        std::int64_t size;
        const char* warning;  // none: no warning
    } cases[] = {
        {"downloadable bundle", Find(v2_, 13), std::nullopt, fileSize, nullptr},
        {"bundle shipped with the application", Find(v2_, 1), std::nullopt, 0, nullptr},
        // An error page's length is not the bundle's: the header is not even read.
        {"missing file", Find(v2_, 13), FixtureReply::Status(404, "no such bundle"), 0,
         "[Assets] Asset Bundle invalid size bundle_id=13 contentLengthString="},
        {"server error", Find(v2_, 13), FixtureReply::Status(503, "busy"), 0,
         "[Assets] Asset Bundle invalid size bundle_id=13 contentLengthString="},
        {"empty file", Find(v2_, 13), FixtureReply::Empty(), 0,
         "[Assets] Asset Bundle invalid size bundle_id=13 contentLengthString=0"},
        {"no server", std::make_shared<const AssetBundleData>(noServer), std::nullopt, 0,
         "[Assets] Asset Bundle invalid size bundle_id=41 contentLengthString="},
        {"entry without a URL", std::make_shared<const AssetBundleData>(noUrl), std::nullopt, 0,
         "[Assets] Asset Bundle invalid size bundle_id=40 contentLengthString="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        server_->ClearReplies();
        server_->ClearRequests();
        if (c.reply) server_->SetReply(V2Path(13), *c.reply);
        AssetBundleWrapper& wrapper = Wrap(c.entry);
        EXPECT_FALSE(wrapper.DownloadSize);
        engine::RoutineHandle probe = runner_->StartCoroutine(wrapper.CalculateFileSize());
        RunUntil([&] { return !probe.IsRunning(); });
        // DownloadSize is empty until the probe has run and has a value afterwards even if the
        // probe failed. So 0 stands for a finished probe with nothing usable or nothing to fetch,
        // and is not the same as unset.
        ASSERT_TRUE(wrapper.DownloadSize);
        EXPECT_EQ(*wrapper.DownloadSize, c.size);
        if (c.warning) {
            EXPECT_TRUE(HasLine(c.warning));
        } else {
            EXPECT_FALSE(log.Contains("invalid size"));
        }
        // Bundle 1 is local, 40 has no URL and 41 points elsewhere, so none of them may appear
        // here; for 13 a failed probe is not repeated.
        EXPECT_EQ(server_->RequestCount(), c.entry->Id() == 13 ? 1u : 0u) << "one HEAD, none when cached";
    }
}

// The raw download shares the wrapper's load state: it starts only from Unloaded and shows as
// Loading. A normal load asked for meanwhile waits for it to end and then makes its own fetch.
TEST_F(AssetBundleWrapperTest, RawDownload_HandsOverTheFileAndALoadAskedMeanwhileFollowsIt) {
    AssetBundleWrapper& ui = Wrap(13);
    std::string bytes;
    auto keep = [&bytes](std::span<const std::byte> data) {
        bytes.assign(reinterpret_cast<const char*>(data.data()), data.size());
    };
    engine::RoutineHandle raw = runner_->StartCoroutine(ui.Coroutine_LoadRawBundle(keep));
    EXPECT_EQ(ui.loadState(), LoadState::Loading);
    EXPECT_TRUE(ui.RawDownloadInProgress());
    engine::Task<void> load = ui.LoadBundleTask(false, false);
    auto icons = ui.LoadAssetTask<engine::SpriteAsset>("DefaultInlineTextIcons", {});
    RunUntil([&] { return !raw.IsRunning(); });
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(bytes, "raw")) << "the callback had the whole file";
    EXPECT_FALSE(ui.RawDownloadInProgress());
    RunUntil([&] { return load.IsDone() && icons.IsDone(); });
    EXPECT_EQ(ui.loadState(), LoadState::Loaded);
    ASSERT_TRUE(icons.Result());
    EXPECT_EQ(icons.Result()->sprites.front(), "coin");
    // One request came from the raw download and one from the load that followed it, which found
    // nothing in the cache.
    EXPECT_EQ(Downloads(), 2u) << "the raw file bypasses the cache";

    // Only from Unloaded.
    bool called = false;
    engine::RoutineHandle again = runner_->StartCoroutine(
        ui.Coroutine_LoadRawBundle([&called](std::span<const std::byte>) { called = true; }));
    EXPECT_FALSE(again.IsRunning());
    EXPECT_FALSE(called);

    // A failed raw download calls nothing back and ends Unloaded.
    ui.Unload(true, false);
    // The unload before this matters: from Loaded the routine would end at once, as above, and the
    // failing answer would never be asked for.
    server_->SetReply(V2Path(13), FixtureReply::Status(500));
    engine::RoutineHandle failed = runner_->StartCoroutine(
        ui.Coroutine_LoadRawBundle([&called](std::span<const std::byte>) { called = true; }));
    RunUntil([&] { return !failed.IsRunning(); });
    EXPECT_FALSE(called);
    EXPECT_EQ(ui.loadState(), LoadState::Unloaded);
    EXPECT_TRUE(log.Contains("Error downloading bundle id=13: HTTP/1.1 500"));
}

TEST_F(AssetBundleWrapperTest, SecondRun_OnTheSameDataFolderIsAnsweredFromTheCache) {
    const auto precacheAll = [this] {
        for (const ExtendedAssetBundleDescription& entry : v3_) {
            AssetBundleWrapper& wrapper = Wrap(std::make_shared<const ExtendedAssetBundleDescription>(entry));
            engine::Task<void> precache = wrapper.LoadBundleTask(true, false);
            RunUntilDone(precache);
            EXPECT_TRUE(wrapper.IsCached()) << wrapper.Name();
        }
    };
    precacheAll();
    EXPECT_EQ(Downloads(), 11u) << "every bundle but the one shipped with the application";

    // The next run: fresh wrappers from a fresh "init", the same persistent data folder.
    wrappers_.clear();
    // With the first wrappers gone no open bundle is left to answer from, so the checks below rest
    // on the files in the data folder.
    ReadInit();
    for (const ExtendedAssetBundleDescription& entry : v3_) {
        EXPECT_TRUE(
            AssetBundleWrapper(std::make_shared<const ExtendedAssetBundleDescription>(entry)).IsCached())
            << entry.Name();
    }
    precacheAll();
    EXPECT_EQ(Downloads(), 0u) << "the fixture server saw no second download";
    AssetBundleWrapper& ui = Wrap(13, true);
    engine::Task<void> load = ui.LoadBundleTask(false, false);
    RunUntilDone(load);
    EXPECT_EQ(ui.loadState(), LoadState::Loaded);
    EXPECT_EQ(Downloads(), 0u) << "loaded from the cache";
}

TEST_F(AssetBundleWrapperTest, BadInput_GivesALogLineAndNoBundle) {
    // A download that is not a bundle is not kept.
    server_->SetReply(V2Path(13), FixtureReply::Text("<html>maintenance</html>"));
    AssetBundleWrapper& ui = Wrap(13);
    engine::Task<void> load = ui.LoadBundleTask(false, false);
    RunUntilDone(load);
    EXPECT_EQ(ui.loadState(), LoadState::Unloaded);
    // Keeping the page would be worse than the failed load: later loads would be answered with it
    // from the cache and would not ask the server again.
    EXPECT_FALSE(ui.IsCached());
    EXPECT_TRUE(log.Contains(
        "Error downloading bundle id=13: Downloaded file is not an asset bundle: not an asset bundle"));

    // A damaged copy in the streaming folder.
    const auto streaming = tempDir() / "streaming";
    std::filesystem::create_directories(streaming / "EmbeddedAssetBundles");
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the load opens it.
    std::ofstream(streaming / "EmbeddedAssetBundles" / "bundle-1") << "QUOBBNDL but truncated";
    const auto savedStreaming = engine::Paths::StreamingAssetsDir();
    engine::Paths::SetStreamingAssetsDir(streaming);
    AssetBundleWrapper& core = Wrap(1);
    engine::Task<void> local = core.LoadBundleTask(false, false);
    RunUntilDone(local);
    // The streaming folder is a setting shared by the whole test program. It is put back only once
    // the load has ended, as the load depends on it.
    engine::Paths::SetStreamingAssetsDir(savedStreaming);
    EXPECT_EQ(core.loadState(), LoadState::Unloaded);
    EXPECT_TRUE(log.Contains("Error retrieving local bundle id=1"));
    EXPECT_TRUE(log.Contains("Failed to load bundle id=1 from " +
                             (streaming / "EmbeddedAssetBundles" / "bundle-1").string()));

    // An entry whose name would leave its folder (were it not refused by the list) gives no URL,
    // no cache file and no path.
    log.Clear();
    // at(1) is a position in the list and not a bundle id: this is a copy of the entry for bundle
    // 13, as the log line below shows. The hash is read from the old Bundle before the assignment
    // replaces it.
    ExtendedAssetBundleDescription unsafe = v3_.at(1);
    unsafe.Bundle = MeridaneGames::AssetBundle::AssetBundleDescription(
        "../../escape", {{RuntimePlatform::Android, *unsafe.Hash()}}, {});
    AssetBundleWrapper& escape = Wrap(std::make_shared<const ExtendedAssetBundleDescription>(unsafe));
    EXPECT_FALSE(escape.Data().Uri());
    EXPECT_FALSE(escape.Data().CacheInfo());
    EXPECT_FALSE(escape.Data().EmbeddedPath());
    engine::Task<void> refused = escape.LoadBundleTask(false, false);
    RunUntilDone(refused);
    EXPECT_EQ(escape.loadState(), LoadState::Unloaded);
    EXPECT_TRUE(HasLine("[Assets] Failed to load bundle id=13 from "));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "escape"));

    // Before the registry is ready nothing loads.
    engine::Destroy(&VyxCore::AbstractManagers::Instance()->gameObject());
    // Destroy takes effect with the next frame, hence the step before the check. This part comes
    // last because the registry is gone for the rest of the test.
    Step();
    ASSERT_FALSE(VyxCore::AbstractManagers::IsReady());
    AssetBundleWrapper& cards = Wrap(5);
    engine::Task<void> early = cards.LoadBundleTask(false, false);
    EXPECT_TRUE(early.IsCompleted());
    EXPECT_EQ(cards.loadState(), LoadState::Unloaded);
}

}  // namespace
