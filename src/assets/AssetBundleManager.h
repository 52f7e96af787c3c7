#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetBundleWrapper.h"
#include "assets/AssetMovementMapData.h"
#include "core/GameManager.h"
#include "engine/Routine.h"
#include "records/SpriteData.h"

namespace Ostrolux {

// Asset bundles: listing, download prompt, cache.
// Starts at once; the state it owns arrives with the replies it reads.
class AssetBundleManager : public GameManager {
  public:
    struct BundleEntry {
        std::string name;
        bool cached = false;
        bool approved = false;  // approved for download
    };

    void Startup() override;
    void Shutdown() override;

    // Shows the download prompt when the configuration asks for one, the player has not accepted
    // before and some listed bundle needs a download; ends when the prompt ends. Otherwise starts
    // the downloads (unless a prompt was asked for and nothing needs one) and ends at once.
    engine::Routine PromptAndDownloadBundles();

    // The bundles the server listed; empty until a listing arrives.
    const std::vector<BundleEntry>& Bundles() const { return bundles_; }
    void SetBundles(std::vector<BundleEntry> bundles) { bundles_ = std::move(bundles); }

    bool DownloadAccepted() const { return downloadAccepted_; }
    // The prompt's answer; an acceptance starts the downloads. Either ends the prompt.
    void OnPromptEnded(bool accepted);
    bool PromptOpen() const { return promptOpen_; }
    int DownloadStarts() const { return downloadStarts_; }

    // Loads of assets for the sprite manager and the template loader, over the wrappers of
    // the listed bundles (AssetBundleManagerAssets.cpp). Each load takes one reference on its
    // bundle, FlagAssetUnloaded gives one back. Bundle 0 is the application's own art: no wrapper,
    // no reference, always loaded.
    void AddBundle(std::shared_ptr<AssetBundleWrapper> wrapper);
    // None, logged as "Cannot find bundle id=", for an unlisted id.
    std::shared_ptr<AssetBundleWrapper> GetBundle(int bundleId) const;
    template <class T>
    engine::Task<typename AssetLoadType<T>::Result> LoadAsset(std::string name, int bundleId,
                                                              bool ignoreMoves,
                                                              engine::CancellationToken cancellation,
                                                              bool background);
    template <class T>
    engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> LoadAllAssets(
        int bundleId, engine::CancellationToken cancellation, bool background);
    // Takes one reference and starts the load.
    void LoadBundle(int bundleId, bool background);
    void FlagAssetUnloaded(const SpriteData& sprite);
    void FlagAssetUnloaded(const std::string& assetName, int bundleId, AssetMovementTypes kind);
    void FlagAssetUnloaded(int bundleId);
    SpriteData GetMovedSpriteData(const SpriteData& sprite) const;
    int GetMovedPrefabBundleId(const std::string& assetName, int bundleId) const;
    // True for bundle 0; else the bundle is Loaded.
    bool IsBundleLoaded(int bundleId) const;
    std::optional<engine::Hash128> GetBundleHash(int bundleId) const;

  private:
    void StartBundleDownloads();
    int GetMovedAssetBundleId(const std::string& assetName, int bundleId, AssetMovementTypes kind) const;

    std::map<int, std::shared_ptr<AssetBundleWrapper>> _bundles;

    std::vector<BundleEntry> bundles_;
    bool downloadAccepted_ = false;
    bool promptOpen_ = false;
    int downloadStarts_ = 0;
};

template <class T>
engine::Task<typename AssetLoadType<T>::Result> AssetBundleManager::LoadAsset(
    std::string name, int bundleId, bool ignoreMoves, engine::CancellationToken cancellation,
    bool background) {
    if (!ignoreMoves) bundleId = GetMovedAssetBundleId(name, bundleId, AssetMovementTypes::Prefab);
    std::shared_ptr<AssetBundleWrapper> wrapper = GetBundle(bundleId);
    if (!wrapper) co_return nullptr;
    LoadBundle(bundleId, background);
    engine::Task<typename AssetLoadType<T>::Result> loading = wrapper->LoadAssetTask<T>(name, cancellation);
    typename AssetLoadType<T>::Result asset = co_await loading;
    co_return asset;
}

template <class T>
engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> AssetBundleManager::LoadAllAssets(
    int bundleId, engine::CancellationToken cancellation, bool background) {
    std::shared_ptr<AssetBundleWrapper> wrapper = GetBundle(bundleId);
    if (!wrapper) co_return std::nullopt;
    LoadBundle(bundleId, background);
    engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> loading =
        wrapper->LoadAllAssetsTask<T>(cancellation);
    std::optional<std::vector<typename AssetLoadType<T>::Result>> all = co_await loading;
    co_return all;
}

}  // namespace Ostrolux
