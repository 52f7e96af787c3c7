/*
 * Takes one bundle from Unloaded through a fetch to Loaded and back, in coroutines that share the
 * load state. A bundle load ends by storing the open bundle or by counting a failure; single-asset
 * loads wait for either signal and then read from the open bundle. Unloading swaps the
 * cancellation sources, closes the bundle and forgets its assets, so code resuming after a wait
 * has to look at the shared state again. A raw download borrows the Loading state, and a bundle
 * load waits until it is over. Assets may be requested only once a load has begun, which the
 * assertions check.
 */
#include "assets/AssetBundleWrapper.h"

#include <charconv>

#include "core/AbstractManagers.h"
#include "core/CrashReportKeys.h"
#include "engine/Application.h"
#include "engine/AssetBundleCache.h"
#include "engine/AsyncWait.h"
#include "engine/HttpRequest.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

using MeridaneGames::AssetBundles::SimulateAssetBundles;

namespace {

constexpr const char* kSimulationAssert =
    "Should not be loading asset bundles while editor simulation is enabled";

// The "content-length" text as a byte count; 0 when it does not read.
std::int64_t ParseLength(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: " 1024 " gives 1024, while "12ab", an empty text or a
    // value too large for 64 bits gives 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// A completed transfer is not enough: 200 to 299 pass, while a 304 or 404 counts as a failure.
bool Succeeded(const engine::HttpRequest& request) {
    return !request.isNetworkError() && request.responseCode() >= 200 && request.responseCode() < 300;
}

// Meant for requests that failed: a transport error brings its own text, otherwise the status
// stands in, as in "HTTP/1.1 404".
std::string ErrorText(const engine::HttpRequest& request) {
    if (request.isNetworkError()) return request.error();
    return "HTTP/1.1 " + std::to_string(request.responseCode());
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : "\n") + name;
    return out;
}

}  // namespace

std::string_view LoadStateName(LoadState state) {
    switch (state) {
        case LoadState::Unloaded:
            return "Unloaded";
        case LoadState::Precaching:
            return "Precaching";
        case LoadState::Loading:
            return "Loading";
        case LoadState::BackgroundLoading:
            return "BackgroundLoading";
        case LoadState::Loaded:
            return "Loaded";
    }
    return "Unknown";
}

// DownloadApproved is declared before _data in the class, so it is initialised first and still
// sees the parameter before the move empties it. Reversing the declarations would leave bundle 13
// unapproved.
AssetBundleWrapper::AssetBundleWrapper(std::shared_ptr<const IAssetBundleData> data)
    : DownloadApproved(data && data->Id() == 13),
      _data(std::move(data)),
      _unloadCancellationTS(std::make_unique<engine::CancellationTokenSource>()),
      _shutdownCancellationTS(std::make_unique<engine::CancellationTokenSource>()) {}

bool AssetBundleWrapper::IsLocal() const {
    return Id() == 1 && engine::Application::platform() != engine::RuntimePlatform::WebGLPlayer;
}

bool AssetBundleWrapper::IsCached() const {
    if (IsLocal()) return true;
    // A bundle without a cache identity counts as not cached.
    const auto identity = _data->CacheInfo();
    return identity && engine::AssetBundleCache::IsVersionCached(*identity);
}

bool AssetBundleWrapper::IsPersistent() const {
    if (_data->IsPersistent() || Id() == 1) return true;
    // The configuration is read on each call, so the answer for the localisation bundle can change
    // once a configuration arrives.
    const auto config = PlayerState::ConfigData();
    return config && Id() == config->LocalizationBundleID;
}

bool AssetBundleWrapper::CanUnload() const {
    return RefCount == 0 && !IsPersistent() && _loadState == LoadState::Loaded;
}

std::vector<std::string> AssetBundleWrapper::LoadedAssets() const {
    std::vector<std::string> names;
    // Entries are keyed by name and type, so an asset taken under two types is listed twice.
    for (const auto& [key, asset] : _loadedAssets) names.push_back(asset->name);
    return names;
}

void AssetBundleWrapper::SetState(LoadState state) {
    _loadState = state;
}

// The counter is what ends single-asset waits. The state alone would not do, since a new load may
// have set it to Loading again before a waiter next looks.
void AssetBundleWrapper::EndWithoutBundle() {
    ++_loadsEndedWithoutBundle;
    SetState(LoadState::Unloaded);
    OnLoadedStatusChanged.Invoke(*this);
}

// If the source given to attempt 3 fires while attempt 4 is running, the numbers differ and the
// newer load is left alone.
void AssetBundleWrapper::OnLoadCancelled(int attempt) {
    // Only the load the cancelled source was given to, and only while it is still under way.
    if (attempt != _loadAttempt || _assetBundle || _loadState == LoadState::Unloaded) return;
    EndWithoutBundle();
}

void AssetBundleWrapper::ReportFailedAssetLoad(const std::string& name) const {
    CrashReportKeys::Set("last_failed_asset_load", name + " (bundle " + std::to_string(Id()) + ")");
}

engine::Routine AssetBundleWrapper::CalculateFileSize() {
    auto keep = shared_from_this();
    if (IsCached()) {
        DownloadSize = 0;
        co_return;
    }
    std::int64_t size = 0;
    std::string header;
    if (const auto uri = _data->Uri()) {
        auto request = engine::HttpRequest::Head(uri->ToString());
        request->Send();
        // The condition holds a plain pointer; the request itself is owned by this routine and
        // outlives the wait.
        engine::HttpRequest* sent = request.get();
        engine::WaitUntil done([sent] { return sent->isDone(); });
        co_yield done;
        // Only a success describes the file: an error page's length is not the bundle's.
        if (Succeeded(*request)) {
            header = request->GetResponseHeader("content-length").value_or("");
            size = ParseLength(header);
        }
    }
    // A missing URL and a failed request also arrive here, with size 0 and an empty header text.
    if (size <= 0) {
        SLog::Assets::Warn("Asset Bundle invalid size bundle_id=" + std::to_string(Id()) +
                           " contentLengthString=" + header);
    }
    DownloadSize = size;
}

// Moves the state away from Unloaded, fetches or opens the bundle, and then either keeps it as
// Loaded, closes it again after a precache, or ends through EndWithoutBundle. A call that finds
// another load under way returns at once without waiting for it, so its end does not mean the
// bundle is Loaded.
engine::Task<void> AssetBundleWrapper::LoadBundleTask(bool precache, bool background) {
    auto keep = shared_from_this();
    VyxDebug::Assert(!SimulateAssetBundles::IsEnabled(), kSimulationAssert);
    if (!VyxCore::AbstractManagers::IsReady()) co_return;
    if (_rawDownload) {
        // The raw download holds the state; this load starts once it has let go.
        auto rawEnded = [this] { return !_rawDownload; };
        engine::Task<bool> waitRaw = engine::WaitUntilOrCancelled(rawEnded, _shutdownCancellationTS->Token());
        // A shutdown during this wait drops the load before it has touched the state.
        const bool ended = co_await waitRaw;
        if (!ended) co_return;
    }
    if (_loadState != LoadState::Unloaded) {
        // A foreground request takes over a running background load by changing its state. The
        // download keeps the token it started with, so a screen's unloading still does not cancel
        // it.
        if (_loadState == LoadState::BackgroundLoading && !background) SetState(LoadState::Loading);
        co_return;
    }
    // A precaching that single-asset requests wait for is a load: it must serve them.
    const bool precaching = precache && !IsPersistent() && _assetWaiters == 0;
    if (precaching) {
        SetState(LoadState::Precaching);
    } else {
        SetState(background ? LoadState::BackgroundLoading : LoadState::Loading);
    }
    // Nothing needs fetching, but listeners are still told, so those waiting for the precache to
    // end hear of it.
    if (precaching && IsCached()) {
        SetState(LoadState::Unloaded);
        OnLoadedStatusChanged.Invoke(*this);
        co_return;
    }
    // Numbered only after the early returns, so a call that merely joined or skipped a load does
    // not make the running one look outdated.
    const int attempt = ++_loadAttempt;
    std::shared_ptr<engine::AssetBundle> bundle;
    std::string source;
    if (IsLocal()) {
        const auto path = _data->EmbeddedPath();
        source = path ? path->string() : std::string();
        if (path) {
            auto request = engine::AssetBundle::LoadFromFileAsync(*path);
            engine::AssetBundleCreateRequest* opening = request.get();
            auto opened = [opening] { return opening->isDone(); };
            // Opening the local file takes no cancellation token; it runs to its end even if an
            // unload comes in between.
            co_await engine::WaitUntil(opened);
            bundle = request->assetBundle();
        }
        if (!bundle) SLog::Assets::Error("Error retrieving local bundle id={0}", Id());
    } else {
        const auto uri = _data->Uri();
        const auto identity = _data->CacheInfo();
        source = uri ? uri->ToString() : std::string();
        // Both the URL and the cache identity are needed; without either, the bundle stays null
        // and the load ends as failed below.
        if (uri && identity) {
            auto request = engine::AssetBundleWebRequest::Get(uri->ToString(), *identity);
            request->Send();
            // A precache holds no loaded bundle, so a screen's unloading does not stop it: only a
            // shutdown does, or its download would be thrown away and fetched again by the next load.
            engine::CancellationToken token = background || precaching ? _shutdownCancellationTS->Token()
                                                                       : _unloadCancellationTS->Token();
            std::weak_ptr<AssetBundleWrapper> weak = weak_from_this();
            // The listener holds a weak pointer, so a registration does not keep the wrapper
            // alive, and the attempt number ties it to this load.
            const int registration = token.Register([weak, attempt] {
                if (auto wrapper = weak.lock()) wrapper->OnLoadCancelled(attempt);
            });
            engine::AssetBundleWebRequest* sent = request.get();
            auto done = [sent] { return sent->isDone(); };
            engine::Task<bool> waitDone = engine::WaitUntilOrCancelled(done, token);
            const bool finished = co_await waitDone;
            token.Unregister(registration);
            // Cancelled: the state went back to Unloaded when the source was cancelled.
            if (!finished || attempt != _loadAttempt) co_return;
            if (request->result() == engine::AssetBundleWebRequest::Result::Success) {
                bundle = request->assetBundle();
            } else {
                SLog::Assets::Error("Error downloading bundle id={0}: {1}", Id(), request->error());
            }
        }
    }
    if (!bundle) {
        SLog::Assets::Warn("Failed to load bundle id={0} from {1}", Id(), source);
        EndWithoutBundle();
        co_return;
    }
    _assetBundle = std::move(bundle);
    // The state is read again instead of the precaching flag: an asset request may have turned the
    // precache into a Loading during the download, and then the bundle must stay open.
    if (_loadState == LoadState::Precaching) {
        // Fetched into the cache: the file stays there, the bundle closes.
        Unload(true, false);
        co_return;
    }
    SetState(LoadState::Loaded);
    OnLoadedStatusChanged.Invoke(*this);
}

// Works in three waits: for the bundle to be Loaded, for another load of the same asset to finish,
// and for the engine to deliver the asset. Each can be cancelled, and cancellation gives null
// instead of an exception.
engine::Task<std::shared_ptr<engine::Asset>> AssetBundleWrapper::LoadAssetCore(
    std::string name, engine::AssetType type, std::string typeName, std::string shortTypeName,
    engine::CancellationToken cancellation) {
    auto keep = shared_from_this();
    VyxDebug::Assert(!SimulateAssetBundles::IsEnabled(), kSimulationAssert);
    VyxDebug::Assert(_loadState != LoadState::Unloaded,
                     "Asset {0} requested from bundle {1} without loading bundle", name, Id());
    if (_loadState == LoadState::Precaching) SetState(LoadState::Loading);

    // A precaching that starts while this waits turns into a load that serves it; a load that ends
    // without a bundle ends the wait.
    const int endedBefore = _loadsEndedWithoutBundle;
    auto ready = [this, endedBefore] {
        if (_loadState == LoadState::Precaching) SetState(LoadState::Loading);
        return _loadState == LoadState::Loaded || _loadsEndedWithoutBundle != endedBefore;
    };
    bool loaded = false;
    {
        // Counted while waiting, so that a precaching of a cached bundle loads it for us.
        struct Waiting {
            int& count;
            explicit Waiting(int& c) : count(++c) {}
            // Lowering the count in a destructor covers every way out of the block; a count left
            // too high would turn later precaches into full loads.
            ~Waiting() { --count; }
        } waiting(_assetWaiters);
        // Only the caller's token is used here. An unload reaches this wait through the bundle
        // load it cancels, which raises the failure counter.
        engine::Task<bool> waitLoaded = engine::WaitUntilOrCancelled(ready, cancellation);
        loaded = co_await waitLoaded;
    }
    // The wait also ends when the load failed, so the state has to be checked before going on.
    if (!loaded || _loadState != LoadState::Loaded) co_return nullptr;

    // Unloads stop the loads that are past waiting for the bundle.
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(cancellation,
                                                                           _unloadCancellationTS->Token());
    const engine::CancellationToken token = linked->Token();
    VyxDebug::Assert(_assetBundle != nullptr,
                     "Asset bundle was unloaded while we were waiting for it to load: " + name);
    // The type is part of the key: "icon" requested as "Sprite" is kept under "icon_Sprite", apart
    // from the same name under another type.
    const std::string key = name + "_" + typeName;
    auto notInProgress = [this, &key] { return _loadsInProgress.count(key) == 0; };
    // A second request for the same key waits here and then finds the asset in _loadedAssets. If
    // the first one failed or was cancelled, the key is free and this one tries for itself.
    engine::Task<bool> waitOthers = engine::WaitUntilOrCancelled(notInProgress, token);
    const bool free = co_await waitOthers;
    if (!free) co_return nullptr;

    if (_loadedAssets.count(key) == 0) {
        std::shared_ptr<engine::Asset> asset;
        // The local pointer keeps the engine's bundle object alive across the wait, even if Unload
        // lets go of the member meanwhile.
        std::shared_ptr<engine::AssetBundle> bundle = _assetBundle;
        if (bundle) {
            _loadsInProgress.insert(key);
            auto request = bundle->LoadAssetAsync(name, type);
            engine::AssetBundleRequest* loading = request.get();
            auto done = [loading] { return loading->isDone(); };
            engine::Task<bool> waitAsset = engine::WaitUntilOrCancelled(done, token);
            const bool finished = co_await waitAsset;
            // Erased before the result is looked at; a cancelled load that left its key behind
            // would block later requests for this asset.
            _loadsInProgress.erase(key);
            if (!finished) co_return nullptr;
            asset = request->asset();
        }
        if (!asset) {
            // Tells a bundle closed during the wait from an open one that lacks the asset; only
            // the open one can list its valid names.
            if (!_assetBundle || _assetBundle->isUnloaded()) {
                SLog::Assets::Error(
                    "Bundle ID = {0} cannot find asset {1}. Asset bundle was unloaded while we were waiting "
                    "for it "
                    "to load.",
                    Id(), name);
            } else {
                SLog::Assets::Error("Bundle ID={0}: cannot find asset {1} ({2})\nValid assets:\n{3}", Id(),
                                    name, shortTypeName, JoinNames(_assetBundle->GetAllAssetNames()));
            }
            ReportFailedAssetLoad(name);
            co_return nullptr;
        }
        _loadedAssets[key] = asset;
        OnAssetsLoadedChanged.Invoke();
    }
    // The bundle may have been unloaded in the same frame as the load ended.
    auto it = _loadedAssets.find(key);
    co_return it == _loadedAssets.end() ? nullptr : it->second;
}

// Linked to the shutdown source instead of the unload source, so a screen change does not end it.
// The wait ends on Loaded or on cancellation, and the assets are handed over without entering
// _loadedAssets.
engine::Task<std::optional<std::vector<std::shared_ptr<engine::Asset>>>>
AssetBundleWrapper::LoadAllAssetsCore(engine::AssetType type, std::string shortTypeName,
                                      engine::CancellationToken cancellation) {
    auto keep = shared_from_this();
    VyxDebug::Assert(!SimulateAssetBundles::IsEnabled(), kSimulationAssert);
    VyxDebug::Assert(_loadState != LoadState::Unloaded,
                     "LoadAllAssets requested from bundle {0} without loading bundle", Id());
    auto linked = engine::CancellationTokenSource::CreateLinkedTokenSource(cancellation,
                                                                           _shutdownCancellationTS->Token());
    const engine::CancellationToken token = linked->Token();
    if (_loadState == LoadState::Precaching) SetState(LoadState::Loading);
    auto loaded = [this] { return _loadState == LoadState::Loaded; };
    co_await engine::WaitUntil(loaded, token);
    VyxDebug::Assert(_assetBundle != nullptr,
                     "Asset bundle was unloaded while we were waiting for it to LoadAllAssets.");
    // Stays empty when there is no open bundle or the engine gives no list. An empty list is still
    // a result and brings no warning.
    std::optional<std::vector<std::shared_ptr<engine::Asset>>> all;
    if (std::shared_ptr<engine::AssetBundle> bundle = _assetBundle) {
        auto request = bundle->LoadAllAssetsAsync(type);
        engine::AssetBundleRequest* loading = request.get();
        auto done = [loading] { return loading->isDone(); };
        co_await engine::WaitUntil(done, token);
        all = request->allAssets();
    }
    if (!all) {
        const std::string names = _assetBundle ? JoinNames(_assetBundle->GetAllAssetNames()) : std::string();
        SLog::Assets::Warn("Bundle {0}: cannot load all assets of type {1}... \nValid assets:\n{2}", Id(),
                           shortTypeName, names);
    }
    co_return all;
}

engine::Routine AssetBundleWrapper::Coroutine_LoadRawBundle(
    std::function<void(std::span<const std::byte>)> callback) {
    auto keep = shared_from_this();
    VyxDebug::Assert(!SimulateAssetBundles::IsEnabled(), kSimulationAssert);
    // In any other state the routine ends at once, without calling the callback or notifying
    // listeners.
    if (_loadState != LoadState::Unloaded) co_return;
    SetState(LoadState::Loading);
    // With the state at Loading alone, LoadBundleTask would take this for a bundle load and
    // return; the flag makes it wait for its turn.
    _rawDownload = true;
    // Let go of the state however the routine ends, also when its owner is destroyed mid-way.
    struct Release {
        AssetBundleWrapper* wrapper;
        // The plain pointer stays valid because keep is declared earlier and so destroyed later.
        // After a normal end the flag is already false and nothing is left to do.
        ~Release() {
            if (!wrapper->_rawDownload) return;
            wrapper->_rawDownload = false;
            if (wrapper->_loadState == LoadState::Loading && !wrapper->_assetBundle)
                wrapper->SetState(LoadState::Unloaded);
        }
    } release{this};
    if (const auto uri = _data->Uri()) {
        auto request = engine::HttpRequest::Get(uri->ToString());
        request->Send();
        engine::HttpRequest* sent = request.get();
        engine::WaitUntil done([sent] { return sent->isDone(); });
        co_yield done;
        if (Succeeded(*request)) {
            // The bytes are good only during the call, since the request goes away at the end of
            // this block; a callback that needs them later has to copy them.
            if (callback) callback(request->data());
        } else {
            SLog::Assets::Error("Error downloading bundle id={0}: {1}", Id(), ErrorText(*request));
        }
    } else {
        SLog::Assets::Error("Error downloading bundle id={0}: {1}", Id(), "the bundle has no URL");
    }
    // Cleared before listeners are told, so that a load they start neither waits for this download
    // nor has its state reset by Release.
    _rawDownload = false;
    // With no open bundle, Unload only cancels what is pending and returns early, which is why the
    // state and the notification follow here.
    Unload(true, false);
    SetState(LoadState::Unloaded);
    OnLoadedStatusChanged.Invoke(*this);
}

// Cancelling comes before the early return, so a load still under way is stopped although there is
// no bundle to close; that load then sets its own state.
void AssetBundleWrapper::Unload(bool unloadAssets, bool shutdown) {
    CancelPending(shutdown);
    if (!_assetBundle) return;
    _assetBundle->Unload(unloadAssets);
    // The assets, the bundle pointer and the state are all settled before the notification, so
    // listeners that call back see a fully Unloaded wrapper.
    _loadedAssets.clear();
    _assetBundle.reset();
    SetState(LoadState::Unloaded);
    OnLoadedStatusChanged.Invoke(*this);
}

void AssetBundleWrapper::CancelPending(bool shutdown) {
    // The fresh source is in place before the old one fires, so that anything its listeners start
    // is not cancelled at once.
    auto unload = std::exchange(_unloadCancellationTS, std::make_unique<engine::CancellationTokenSource>());
    unload->Cancel();
    unload->Dispose();
    // Without shutdown this source is left alone, and background loads, precaches and all-asset
    // loads carry on.
    if (shutdown) {
        auto stop =
            std::exchange(_shutdownCancellationTS, std::make_unique<engine::CancellationTokenSource>());
        stop->Cancel();
        stop->Dispose();
    }
}
