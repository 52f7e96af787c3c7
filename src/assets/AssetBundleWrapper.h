#pragma once
// The client's handle on one bundle of the server's list: the list entry, the load state, the
// reference count and download consent that the bundle manager keeps on it, the download size,
// and the open engine bundle with the assets already taken from it. It probes the size, fetches
// the bundle through the versioned download cache (or opens the copy shipped with the
// application), precaches, loads single assets or all assets of a type, downloads the raw file,
// and unloads. It decides nothing about when: the bundle manager does.
//
// Wrappers live in shared pointers: a task or routine of a wrapper keeps it alive until it ends.
// Two cancellation sources split the work: an unload (CancelPending without shutdown) stops
// foreground bundle loads and single-asset loads; background bundle loads and all-asset loads
// end only on shutdown or their caller's cancellation.
//
// Load types: an asset type of engine/Asset.h is loaded as itself; a component type is loaded as
// the object template (engine::TemplateAsset) whose root carries it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "assets/IAssetBundleData.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/AssetBundle.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "engine/TemplateDocument.h"
#include "engine/UiEvent.h"

enum class LoadState { Unloaded = 0, Precaching = 1, Loading = 2, BackgroundLoading = 3, Loaded = 4 };

std::string_view LoadStateName(LoadState state);

namespace MeridaneGames::AssetBundles {

// The editor's stand-in for bundles, loading assets straight from the project: never on in the
// application.
class SimulateAssetBundles {
  public:
    static constexpr bool IsEnabled() { return false; }
};

}  // namespace MeridaneGames::AssetBundles

// What a load of T takes from a bundle and gives back.
template <class T>
struct AssetLoadType {
    static constexpr bool isComponent = std::is_base_of_v<engine::Component, T>;
    using Asset = std::conditional_t<isComponent, engine::TemplateAsset, T>;
    using Result = std::shared_ptr<Asset>;
};

class AssetBundleWrapper : public std::enable_shared_from_this<AssetBundleWrapper> {
  public:
    explicit AssetBundleWrapper(std::shared_ptr<const IAssetBundleData> data);
    AssetBundleWrapper(const AssetBundleWrapper&) = delete;
    AssetBundleWrapper& operator=(const AssetBundleWrapper&) = delete;

    int Id() const { return _data->Id(); }
    std::string Name() const { return _data->Name(); }
    std::optional<engine::Hash128> Hash() const { return _data->Hash(); }
    const IAssetBundleData& Data() const { return *_data; }

    LoadState loadState() const { return _loadState; }
    // Bundle 1 ships with the application, except on the web player.
    bool IsLocal() const;
    bool IsCached() const;
    // The list says so, or it is bundle 1 or the configuration's localisation bundle.
    bool IsPersistent() const;
    // No references, not persistent, and Loaded.
    bool CanUnload() const;
    // The names of the assets taken from the open bundle.
    std::vector<std::string> LoadedAssets() const;
    // A raw download (Coroutine_LoadRawBundle) is under way.
    bool RawDownloadInProgress() const { return _rawDownload; }
    // The open engine bundle while Loaded (diagnostics).
    const std::shared_ptr<engine::AssetBundle>& assetBundle() const { return _assetBundle; }

    // The player agreed to download this bundle; true from the start for bundle 13.
    bool DownloadApproved = false;
    // References held by users, counted by the bundle manager.
    int RefCount = 0;
    // Bytes to download; empty until probed.
    std::optional<std::int64_t> DownloadSize;

    // After an asset joins the loaded assets.
    engine::UiEvent<> OnAssetsLoadedChanged;
    // After the state becomes Loaded or Unloaded.
    engine::UiEvent<AssetBundleWrapper&> OnLoadedStatusChanged;

    // Fills DownloadSize: 0 for a cached bundle, else the "content-length" of a HEAD answer that is
    // a success; 0, with a warning, for anything else.
    engine::Routine CalculateFileSize();
    // Loads the bundle, or with precache fetches it into the download cache and lets it go (a
    // persistent bundle asked to precache is loaded and stays loaded). Never ends cancelled.
    engine::Task<void> LoadBundleTask(bool precache, bool background);
    // One asset; none when it cannot be had (logged) or the wait is cancelled. Never ends
    // cancelled or faulted.
    template <class T>
    engine::Task<typename AssetLoadType<T>::Result> LoadAssetTask(std::string name,
                                                                  engine::CancellationToken cancellation);
    // All assets of a type, not entered in the loaded assets; none when the bundle gives no list.
    // A cancellation (the caller's or a shutdown) ends the task cancelled.
    template <class T>
    engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>> LoadAllAssetsTask(
        engine::CancellationToken cancellation);
    // Only from Unloaded: downloads the file itself (not through the cache) and hands its bytes to
    // the callback; always ends Unloaded.
    engine::Routine Coroutine_LoadRawBundle(std::function<void(std::span<const std::byte>)> callback);
    // Cancels what is pending; closes the open bundle (destroying the assets taken from it when
    // unloadAssets is set) and becomes Unloaded.
    void Unload(bool unloadAssets, bool shutdown);
    // A fresh unload cancellation source (and, on shutdown, a fresh shutdown one); the old ones
    // are cancelled.
    void CancelPending(bool shutdown);

  private:
    engine::Task<std::shared_ptr<engine::Asset>> LoadAssetCore(std::string name, engine::AssetType type,
                                                               std::string typeName,
                                                               std::string shortTypeName,
                                                               engine::CancellationToken cancellation);
    engine::Task<std::optional<std::vector<std::shared_ptr<engine::Asset>>>> LoadAllAssetsCore(
        engine::AssetType type, std::string shortTypeName, engine::CancellationToken cancellation);
    void SetState(LoadState state);
    // A load under way ended without a bundle: state Unloaded, waiters told.
    void EndWithoutBundle();
    void OnLoadCancelled(int attempt);
    void ReportFailedAssetLoad(const std::string& name) const;

    std::shared_ptr<engine::AssetBundle> _assetBundle;
    std::shared_ptr<const IAssetBundleData> _data;
    std::map<std::string, std::shared_ptr<engine::Asset>> _loadedAssets;
    std::set<std::string> _loadsInProgress;
    LoadState _loadState = LoadState::Unloaded;
    std::unique_ptr<engine::CancellationTokenSource> _unloadCancellationTS;
    std::unique_ptr<engine::CancellationTokenSource> _shutdownCancellationTS;
    bool _rawDownload = false;
    // Counts bundle loads begun, so that a cancellation reaches only the load it was meant for.
    int _loadAttempt = 0;
    // Counts loads that ended without a bundle (failed or cancelled): single-asset waits end then.
    int _loadsEndedWithoutBundle = 0;
    // Single-asset requests waiting for the bundle to be Loaded.
    int _assetWaiters = 0;
};

template <class T>
engine::Task<typename AssetLoadType<T>::Result> AssetBundleWrapper::LoadAssetTask(
    std::string name, engine::CancellationToken cancellation) {
    using Load = AssetLoadType<T>;
    auto keep = shared_from_this();
    engine::Task<std::shared_ptr<engine::Asset>> loading =
        LoadAssetCore(name, Load::Asset::kType, logtext::TypeName(typeid(typename Load::Asset)),
                      logtext::PlainTypeName(typeid(T)), cancellation);
    std::shared_ptr<engine::Asset> asset = co_await loading;
    if (!asset) co_return nullptr;
    auto typed = std::dynamic_pointer_cast<typename Load::Asset>(asset);
    if (!typed) {
        VyxDebug::Fail("Exception loading asset {0} (bundle {1}): {2}", name, Id(),
                       "Unable to cast an asset of type " +
                           std::string(engine::AssetTypeName(asset->type())) + " to " +
                           logtext::PlainTypeName(typeid(T)));
        ReportFailedAssetLoad(name);
        co_return nullptr;
    }
    if constexpr (Load::isComponent) {
        if (!typed->document.template HasComponent<T>()) co_return nullptr;
    }
    co_return typed;
}

template <class T>
engine::Task<std::optional<std::vector<typename AssetLoadType<T>::Result>>>
AssetBundleWrapper::LoadAllAssetsTask(engine::CancellationToken cancellation) {
    using Load = AssetLoadType<T>;
    auto keep = shared_from_this();
    engine::Task<std::optional<std::vector<std::shared_ptr<engine::Asset>>>> loading =
        LoadAllAssetsCore(Load::Asset::kType, logtext::PlainTypeName(typeid(T)), cancellation);
    std::optional<std::vector<std::shared_ptr<engine::Asset>>> all = co_await loading;
    if (!all) co_return std::nullopt;
    std::vector<typename Load::Result> out;
    for (const std::shared_ptr<engine::Asset>& asset : *all) {
        auto typed = std::dynamic_pointer_cast<typename Load::Asset>(asset);
        if (!typed) continue;
        if constexpr (Load::isComponent) {
            if (!typed->document.template HasComponent<T>()) continue;
        }
        out.push_back(std::move(typed));
    }
    co_return out;
}
