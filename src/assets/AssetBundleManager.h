#pragma once
// The manager through which everything gets art, templates, localisation data and text icons out
// of asset bundles. It keeps one wrapper per bundle the server ever listed in this run, asks once
// per run for consent to download, precaches one bundle at a time, loads on request counting one
// reference per request, follows the assets the builder moved between bundles, and unloads on
// every screen change and, when the server asks for it, in the background after popups close.
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "assets/AssetBundleData.h"
#include "assets/AssetBundleDownloadPrompt.h"
#include "assets/AssetBundleWrapper.h"
#include "assets/AssetMovementMapData.h"
#include "assets/ExtendedAssetBundleDescription.h"
#include "core/GameManager.h"
#include "engine/CancellationToken.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "records/SpriteData.h"

class LanguageSource;

namespace Ostrolux {

class AssetBundleManager : public GameManager {
  public:
    // The bundle shipped inside the application, and the one approved for download from the start.
    static constexpr int kEmbeddedBundleId = 1;
    static constexpr int kPreApprovedBundleId = 13;

    // Ids to spare at the next screen change; set by a screen just before it navigates.
    std::optional<std::vector<int>> keepBundleIDs;
    // The download was agreed (or needed no prompt) in this run.
    bool downloadPromptAccepted = false;

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    void OnDestroy() override;

    // Consent and precaching: the prompt when the server asks for it and some bundle needs
    // consent, else the download at once.
    engine::Routine PromptAndDownloadBundles();
    // Marks the download agreed and starts precaching every bundle.
    void DownloadBundles();
    // The sum of the bundles' download sizes; false as soon as one size is not probed yet (the
    // sum so far is given).
    bool TryGetTotalDownloadSize(std::int64_t& size) const;

    // One asset of the bundle, after the template moves unless ignoreMoves. Takes one reference
    // on the bundle, whatever the result; give it back with FlagAssetUnloaded.
    template <class T>
    engine::Task<typename AssetLoadType<T>::Result> LoadAsset(std::string name, int bundleId,
                                                              bool ignoreMoves = false,
                                                              engine::CancellationToken cancellation = {},
                                                              bool background = false);
    // Every asset of a type; takes one reference. No moves are followed.
    template <class T>
    engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> LoadAllAssets(
        int bundleId, engine::CancellationToken cancellation = {}, bool background = false);
    // Takes one reference and starts the load.
    void LoadBundle(int bundleId, bool background = false);
    // The bundle file's bytes, downloaded past the cache; ends at once for an unlisted id.
    engine::Routine LoadRawBundle(int bundleId, std::function<void(std::span<const std::byte>)> callback);

    // Release one reference: on the bundle the sprite or asset is found in after moves, or on
    // the bundle itself.
    void FlagAssetUnloaded(const SpriteData& sprite);
    void FlagAssetUnloaded(const std::string& assetName, int bundleId, AssetMovementTypes kind);
    void FlagAssetUnloaded(int bundleId);

    SpriteData GetMovedSpriteData(const SpriteData& sprite) const;
    int GetMovedPrefabBundleId(const std::string& assetName, int bundleId) const;

    // True for id 0.
    bool IsBundleLoaded(int bundleId) const;
    bool IsBundleCached(int bundleId) const;
    std::optional<engine::Hash128> GetBundleHash(int bundleId) const;

    // Frame by frame while some bundle (with cachedOnly: some cached bundle) is Loading.
    engine::Routine WaitForLoading(bool cachedOnly);
    engine::Task<void> WaitForLoadingAsync(bool cachedOnly, engine::CancellationToken token);
    bool isLoadingInProgress() const;
    bool isCachedLoadInProgress() const;

    // Asks the background unloading to unload the unreferenced bundles; also the listener of
    // "POPUP_HIDDEN".
    void RequestUnloadUnusedBundles();
    // Unloads at once every bundle that can go, when the server asks for unloading optimisation.
    void UnloadUnusedBundles();
    void CancelBackgroundUnloading();

    int LoadedBundlesCount() const { return static_cast<int>(_loadedBundles.size()); }
    int UnloadableBundlesCount() const;

    // The wrapper of a listed id; for an unlisted id the error is reported and none answered.
    std::shared_ptr<AssetBundleWrapper> GetBundle(int bundleId) const;
    // Every wrapper, in the order first listed.
    const std::vector<std::shared_ptr<AssetBundleWrapper>>& Bundles() const { return _bundleOrder; }
    const std::vector<std::string>& LoadedAssets() const { return _loadedAssets; }
    const std::shared_ptr<const LanguageSource>& LoadedLanguagesSourceData() const {
        return _loadedLanguagesSourceData;
    }

    // Moves followed for the kind (Sprite or Prefab) when the server enables them.
    int GetMovedAssetBundleId(const std::string& assetName, int bundleId, AssetMovementTypes kind) const;

  private:
    void InitializeBundles();
    engine::Task<void> LoadBundles();
    engine::Task<void> LoadLanguages();
    engine::Task<void> LoadInlineTextIcons();
    void StartInlineTextIcons();
    // Where the server's icons are, after moves; 0 when it names none.
    int InlineTextIconsBundleId() const;
    engine::Task<void> WaitForUnusedAssetBundles();
    void OnScreenNavigatingAway();
    void UnloadBundles(bool unloadAssets, const std::vector<int>& exclude, bool unloadPersistent,
                       bool shutdown);
    void UpdateLoadedBundles(AssetBundleWrapper& wrapper);
    void UpdateLoadedAssets();
    // The first v3 entry of that id; none without a list or such an entry.
    const ExtendedAssetBundleDescription* FindV3(int bundleId) const;
    // The localisation package is process-wide: this run's source leaves it with the manager.
    void ForgetLanguages();

    std::optional<LoadedDownloadPrompt> _promptPopup;
    std::optional<std::vector<AssetBundleData>> _v2Data;
    std::optional<std::vector<ExtendedAssetBundleDescription>> _v3Data;
    std::unordered_map<int, std::shared_ptr<AssetBundleWrapper>> _assetBundles;
    std::vector<std::shared_ptr<AssetBundleWrapper>> _bundleOrder;
    std::set<int> _loadedBundles;
    std::vector<std::string> _loadedAssets;
    std::shared_ptr<const LanguageSource> _loadedLanguagesSourceData;
    bool _backgroundUnloadRequested = false;
    bool _inlineTextIconsStarted = false;
    std::unique_ptr<engine::CancellationTokenSource> _backgroundUnloadingCancellation;
    // Ends the background unloading for good.
    std::unique_ptr<engine::CancellationTokenSource> _shutdownCancellation;
    // Unlisted ids already reported in this run: a query made each frame reports once.
    mutable std::set<int> _reportedMissingIds;
};

template <class T>
engine::Task<typename AssetLoadType<T>::Result> AssetBundleManager::LoadAsset(
    std::string name, int bundleId, bool ignoreMoves, engine::CancellationToken cancellation,
    bool background) {
    VyxDebug::Assert(!name.empty(), "Requested asset name must not be empty");
    // The template moves are followed whatever the asset type.
    if (!ignoreMoves) bundleId = GetMovedAssetBundleId(name, bundleId, AssetMovementTypes::Prefab);
    std::shared_ptr<AssetBundleWrapper> bundle = GetBundle(bundleId);
    if (!bundle || name.empty()) co_return nullptr;
    if constexpr (MeridaneGames::AssetBundles::SimulateAssetBundles::IsEnabled()) co_return nullptr;
    LoadBundle(bundleId, background);
    engine::Task<typename AssetLoadType<T>::Result> loading =
        bundle->template LoadAssetTask<T>(std::move(name), std::move(cancellation));
    typename AssetLoadType<T>::Result asset = co_await loading;
    co_return asset;
}

template <class T>
engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> AssetBundleManager::LoadAllAssets(
    int bundleId, engine::CancellationToken cancellation, bool background) {
    std::shared_ptr<AssetBundleWrapper> bundle = GetBundle(bundleId);
    if (!bundle) co_return std::nullopt;
    if constexpr (MeridaneGames::AssetBundles::SimulateAssetBundles::IsEnabled())
        co_return std::vector<typename AssetLoadType<T>::Result>{};
    LoadBundle(bundleId, background);
    engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> loading =
        bundle->template LoadAllAssetsTask<T>(std::move(cancellation));
    std::optional<std::vector<typename AssetLoadType<T>::Result>> all = co_await loading;
    co_return all;
}

}  // namespace Ostrolux
