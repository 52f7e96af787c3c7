// The bundle manager's list intake and its loads of whole bundles: every reply's list, a missing
// list, all assets of a type, the raw file.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "BundleFixture.h"
#include "core/IManager.h"
#include "engine/Asset.h"
#include "engine/Log.h"
#include "net/JSONObject.h"

namespace {

using Ostrolux::AssetBundleManager;
using BundleLoads = BundleFixture;

std::vector<int> Ids(const AssetBundleManager& assets) {
    std::vector<int> ids;
    for (const auto& bundle : assets.Bundles()) ids.push_back(bundle->Id());
    return ids;
}

TEST_F(BundleLoads, ListsOfLaterRepliesAddNewIdsInOrderAndPassOverKnownOnes) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    EXPECT_EQ(Ids(assets), (std::vector<int>{1, 13, 5, 7, 38}));
    const std::string reply = R"({"asset_bundles_v3": [
        {"id": 44, "revision": 1, "bundle": {"name": "later", "hashes": {"Android": "a4400000000000000000000000000044"}}},
        {"id": 5, "revision": 12, "bundle": {"name": "renamed", "hashes": {"Android": "a0500000000000000000000000000099"}}}]})";
    Managers::DispatchAPIResponse(*VyxCore::Data::JSONObject::FromText(reply));
    EXPECT_EQ(Ids(assets), (std::vector<int>{1, 13, 5, 7, 38, 44}));
    // A changed entry of a known id takes effect only in the next run.
    EXPECT_EQ(assets.GetBundle(5)->Name(), "cards");
}

TEST_F(BundleLoads, MissingList_ReportedAndNoWrappersButTheManagerStarts) {
    ServeInit(nlohmann::ordered_json::object(), [](nlohmann::ordered_json& init) {
        init.erase("asset_bundles_v2");
        init.erase("asset_bundles_v3");
    });
    engine::LogCapture log;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Assets().Bundles().empty());
    EXPECT_EQ(Assets().Status(), TManagerStatus::Started);
    EXPECT_EQ(log.CountContaining("Did not receive v3 asset bundle data, even though v3 bundles are enabled"),
              1u);
    // Nothing to consent to: the download is agreed at once.
    const engine::RoutineHandle routine = Assets().StartCoroutine(Assets().PromptAndDownloadBundles());
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(Assets().downloadPromptAccepted);
}

TEST_F(BundleLoads, AllAssetsOfATypeAndTheRawFile) {
    ServeInit(nlohmann::ordered_json::object());
    ASSERT_TRUE(Start());
    AssetBundleManager& assets = Assets();
    assets.StartCoroutine(assets.PromptAndDownloadBundles());
    ASSERT_TRUE(RunUntil([this] { return AllPrecached(); }));
    ASSERT_TRUE(Settle());

    auto all = assets.LoadAllAssets<engine::SpriteCollection>(5);
    ASSERT_TRUE(RunUntil([&all] { return all.IsDone(); }));
    ASSERT_TRUE(all.Result().has_value());
    EXPECT_EQ(all.Result()->size(), 2u);
    EXPECT_EQ(assets.GetBundle(5)->RefCount, 1);
    auto none = assets.LoadAllAssets<engine::SpriteCollection>(99);
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Result().has_value());

    std::size_t bytes = 0;
    int calls = 0;
    auto take = [&bytes, &calls](std::span<const std::byte> data) {
        bytes = data.size();
        ++calls;
    };
    const engine::RoutineHandle raw = assets.StartCoroutine(assets.LoadRawBundle(38, take));
    ASSERT_TRUE(RunUntil([&raw] { return !raw.IsRunning(); }));
    EXPECT_EQ(calls, 1);
    EXPECT_GT(bytes, 0u);
    const engine::RoutineHandle unlisted = assets.StartCoroutine(assets.LoadRawBundle(99, take));
    EXPECT_FALSE(unlisted.IsRunning());
    EXPECT_EQ(calls, 1);
}

}  // namespace
