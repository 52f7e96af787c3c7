/*
 * Keeps one shared wrapper per listed bundle and counts the references taken on it. OnAPIResponse
 * stores the lists a reply carries, and InitializeBundles turns the list the configuration selects
 * into wrappers, held both in _assetBundles for lookup by id and in _bundleOrder for walks in
 * listing order. Requests go through GetBundle, raise RefCount and start a load where one is
 * needed; FlagAssetUnloaded lowers the count again. Ids can first be led through the v3 move
 * records to the bundle that now holds an asset.
 */
#include "assets/AssetBundleManager.h"

#include <algorithm>
#include <cctype>

#include "assets/AssetBundleLists.h"
#include "core/ErrorReporting.h"
#include "core/LocalizationPackage.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/AssetBundleCache.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextIcons.h"
#include "net/JSONObject.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace Ostrolux {

void AssetBundleManager::Startup() {
    Messenger::AddListener("SCREEN_NAVIGATING_AWAY", this, &AssetBundleManager::OnScreenNavigatingAway);
    Messenger::AddListener("POPUP_HIDDEN", this, &AssetBundleManager::RequestUnloadUnusedBundles);
    // Made anew on each start, since Shutdown leaves the previous source cancelled.
    _shutdownCancellation = std::make_unique<engine::CancellationTokenSource>();
    // What a run that was killed mid-download left behind goes before anything is read.
    engine::AssetBundleCache::RemovePartialFiles();
    // Lists that arrived before the start were only stored by OnAPIResponse; their wrappers are
    // made here.
    InitializeBundles();
    // The built-in icons serve until the server's own arrive with their bundle (LoadBundles).
    engine::TextIcons::SetDefaultSpriteAsset(
        engine::Resources::Load<engine::SpriteAsset>("Sprites/DefaultInlineTextIcons"));
    _inlineTextIconsStarted = false;
    engine::Forget(WaitForUnusedAssetBundles());
    // Set last: from now on OnAPIResponse builds wrappers itself as soon as a list arrives.
    _status = TManagerStatus::Started;
}

// The order matters. The messenger listeners go first, so that no event starts work during the
// teardown, and the wrappers' listeners go after UnloadBundles, so that status changes it causes
// can still reach this manager.
void AssetBundleManager::Shutdown() {
    Messenger::RemoveListener("SCREEN_NAVIGATING_AWAY", this, &AssetBundleManager::OnScreenNavigatingAway);
    Messenger::RemoveListener("POPUP_HIDDEN", this, &AssetBundleManager::RequestUnloadUnusedBundles);
    CancelBackgroundUnloading();
    // The source is null when Startup has not run.
    if (_shutdownCancellation) _shutdownCancellation->Cancel();
    UnloadBundles(true, {}, true, true);
    // A wrapper is shared and may outlive this manager, while its callbacks capture this; they
    // must be detached before the containers let go of it.
    for (const auto& wrapper : _bundleOrder) {
        wrapper->OnLoadedStatusChanged.RemoveListeners(*this);
        wrapper->OnAssetsLoadedChanged.RemoveListeners(*this);
    }
    _loadedBundles.clear();
    _loadedAssets.clear();
    _assetBundles.clear();
    _bundleOrder.clear();
    ForgetLanguages();
    _status = TManagerStatus::Shutdown;
}

void AssetBundleManager::OnDestroy() {
    ForgetLanguages();
}

// Both Shutdown and OnDestroy call this. The pointer is cleared after the removal, so the second
// call finds null and does nothing.
void AssetBundleManager::ForgetLanguages() {
    if (!_loadedLanguagesSourceData) return;
    LocalizationPackage::Instance().RemoveSource(_loadedLanguagesSourceData);
    _loadedLanguagesSourceData = nullptr;
}

// A list absent from the response keeps its earlier value, while one that is present replaces it,
// even when empty. Replacing _v3Data also invalidates pointers that FindV3 gave out.
void AssetBundleManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    bool listed = false;
    if (auto v2 = AssetBundleLists::ReadV2(response)) {
        _v2Data = std::move(v2);
        listed = true;
    }
    if (auto v3 = AssetBundleLists::ReadV3(response)) {
        _v3Data = std::move(v3);
        listed = true;
    }
    if (listed && _status == TManagerStatus::Started) InitializeBundles();
}

// Only adds wrappers: a bundle that drops out of a later list keeps the one it has. Runs at start
// and again after each response with a list, so it must tolerate ids it already knows.
void AssetBundleManager::InitializeBundles() {
    const auto config = PlayerState::ConfigData();
    const bool v3 = config && config->AssetBundlesV3Enabled;
    std::vector<std::shared_ptr<const IAssetBundleData>> entries;
    if (v3) {
        VyxDebug::Assert(_v3Data.has_value(),
                         "Did not receive v3 asset bundle data, even though v3 bundles are enabled");
        // The list is tested again after the assert, so that a missing one adds no wrapper.
        if (_v3Data)
            for (const auto& entry : *_v3Data)
                entries.push_back(std::make_shared<ExtendedAssetBundleDescription>(entry));
    } else {
        VyxDebug::Assert(_v2Data.has_value(), "Did not receive v2 asset bundle data");
        if (_v2Data)
            for (const auto& entry : *_v2Data) entries.push_back(std::make_shared<AssetBundleData>(entry));
    }
    for (auto& entry : entries) {
        // Read before the entry is moved into the wrapper, after which the pointer is empty.
        const int id = entry->Id();
        // The first entry for an id wins, and its wrapper keeps its count and load state across
        // responses. A list with ids 5, 7, 5 gives two wrappers, in the order 5, 7.
        if (_assetBundles.contains(id)) continue;
        auto wrapper = std::make_shared<AssetBundleWrapper>(std::move(entry));
        _assetBundles.emplace(id, wrapper);
        _bundleOrder.push_back(wrapper);
        // A listed id is no longer missing.
        _reportedMissingIds.erase(id);
        // Registered under this manager, which is the key Shutdown uses to remove both listeners.
        wrapper->OnLoadedStatusChanged.AddListener(*this,
                                                   [this](AssetBundleWrapper& w) { UpdateLoadedBundles(w); });
        wrapper->OnAssetsLoadedChanged.AddListener(*this, [this] { UpdateLoadedAssets(); });
        StartCoroutine(wrapper->CalculateFileSize());
    }
}

// The result shares ownership, so a caller's wrapper stays alive even if Shutdown clears the
// containers meanwhile.
std::shared_ptr<AssetBundleWrapper> AssetBundleManager::GetBundle(int bundleId) const {
    if (auto it = _assetBundles.find(bundleId); it != _assetBundles.end()) return it->second;
    // Once per id and run: queries made every frame would otherwise queue an error each time,
    // and the queue rides on every request.
    if (_reportedMissingIds.insert(bundleId).second) {
        SLog::Assets::Error("Cannot find bundle id=" + std::to_string(bundleId));
        SLog::Assets::Error(VyxCore::ErrorReporting::Code::ASSET_BUNDLE_ERROR, bundleId, "");
    }
    return nullptr;
}

// Sizes of 100, 200, unknown and 400 give false with size at 300, so the sum is a total only when
// the answer is true. With no bundles the answer is true and the size 0.
bool AssetBundleManager::TryGetTotalDownloadSize(std::int64_t& size) const {
    size = 0;
    for (const auto& wrapper : _bundleOrder) {
        if (!wrapper->DownloadSize) return false;
        size += *wrapper->DownloadSize;
    }
    return true;
}

void AssetBundleManager::LoadBundle(int bundleId, bool background) {
    // With simulated bundles the call ends before a reference is counted.
    if constexpr (MeridaneGames::AssetBundles::SimulateAssetBundles::IsEnabled()) return;
    std::shared_ptr<AssetBundleWrapper> bundle = GetBundle(bundleId);
    if (!bundle) return;
    // Counted before the state is looked at, because a request for a bundle that is already loaded
    // must hold it too. Each call that gets here needs its own FlagAssetUnloaded.
    ++bundle->RefCount;
    const LoadState state = bundle->loadState();
    // A raw download holds the bundle Unloaded-in-effect: the wrapper starts the load once it ends.
    if ((state == LoadState::Precaching || state == LoadState::Loading || state == LoadState::Loaded) &&
        !bundle->RawDownloadInProgress())
        return;
    VyxDebug::Assert(bundle->DownloadApproved || bundle->IsCached(),
                     "Bundle {0} is not cached and has not been approved for download, state={1}", bundleId,
                     std::string(LoadStateName(state)));
    // The load runs on after this returns; the caller learns of its end through the bundle's
    // state, not from here.
    engine::Forget(bundle->LoadBundleTask(false, background));
}

// Takes no reference. The local pointer lives in the coroutine and keeps the wrapper alive while
// the download is awaited.
engine::Routine AssetBundleManager::LoadRawBundle(int bundleId,
                                                  std::function<void(std::span<const std::byte>)> callback) {
    std::shared_ptr<AssetBundleWrapper> bundle = GetBundle(bundleId);
    if (!bundle) co_return;
    co_yield bundle->Coroutine_LoadRawBundle(std::move(callback));
}

// The release follows the sprite moves: if the sprite moved from bundle 5 to 9, a sprite that
// still names 5 lowers the count of 9.
void AssetBundleManager::FlagAssetUnloaded(const SpriteData& sprite) {
    FlagAssetUnloaded(GetMovedSpriteData(sprite).BundleId);
}

void AssetBundleManager::FlagAssetUnloaded(const std::string& assetName, int bundleId,
                                           AssetMovementTypes kind) {
    FlagAssetUnloaded(GetMovedAssetBundleId(assetName, bundleId, kind));
}

void AssetBundleManager::FlagAssetUnloaded(int bundleId) {
    // Id 0 stands for no bundle. Without this test GetBundle would report it as missing.
    if (bundleId == 0) return;
    std::shared_ptr<AssetBundleWrapper> bundle = GetBundle(bundleId);
    if (!bundle) return;
    // The count stops at zero. Were it to reach -1, the next load would bring it only to 0, and a
    // bundle in use would look unreferenced.
    if (bundle->RefCount <= 0) {
        engine::Log::Warning(std::to_string(bundleId) + " - The bundle ref count is already zero");
        return;
    }
    --bundle->RefCount;
}

// The pointer leads into _v3Data and holds only until the next v3 list is stored; use it at once
// and do not keep it.
const ExtendedAssetBundleDescription* AssetBundleManager::FindV3(int bundleId) const {
    if (!_v3Data) return nullptr;
    auto it = std::find_if(_v3Data->begin(), _v3Data->end(),
                           [bundleId](const ExtendedAssetBundleDescription& e) { return e.id == bundleId; });
    return it == _v3Data->end() ? nullptr : &*it;
}

// Follows the move records from bundle to bundle and returns the last id reached. With moves 5 to
// 9 and 9 to 12 the answer is 12; with 5 to 9 and 9 back to 5 it is 9. The result may be an id
// that is not listed, since the loop ends after stepping to it.
int AssetBundleManager::GetMovedAssetBundleId(const std::string& assetName, int bundleId,
                                              AssetMovementTypes kind) const {
    const auto config = PlayerState::ConfigData();
    // MoveSpritesEnabled switches the moves of both kinds, prefabs as well as sprites.
    if (!config || !config->AssetBundlesV3Enabled || !config->MoveSpritesEnabled) return bundleId;
    std::set<int> visited;
    int current = bundleId;
    // Each bundle at most once: a chain that comes back stops at the last new bundle.
    while (visited.insert(current).second) {
        const ExtendedAssetBundleDescription* entry = FindV3(current);
        if (!entry) break;
        const auto& moves = kind == AssetMovementTypes::Sprite ? entry->SpritesMoved : entry->PrefabsMoved;
        // Names match whole and without regard to ASCII case: "Icon" matches "icon" but not
        // "Icons". The characters are taken as unsigned because tolower is undefined for negative
        // values.
        auto move = std::find_if(moves.begin(), moves.end(), [&assetName](const AssetMovementMapData& m) {
            return std::equal(
                m.name.begin(), m.name.end(), assetName.begin(), assetName.end(),
                [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
        });
        if (move == moves.end()) break;
        if (visited.contains(move->newAssetBundleId)) break;
        current = move->newAssetBundleId;
    }
    return current;
}

SpriteData AssetBundleManager::GetMovedSpriteData(const SpriteData& sprite) const {
    // A sprite without a name cannot be looked up in the move records, so it is returned
    // unchanged.
    if (!sprite.Name) return sprite;
    return SpriteData(sprite.Name,
                      GetMovedAssetBundleId(*sprite.Name, sprite.BundleId, AssetMovementTypes::Sprite));
}

int AssetBundleManager::GetMovedPrefabBundleId(const std::string& assetName, int bundleId) const {
    return GetMovedAssetBundleId(assetName, bundleId, AssetMovementTypes::Prefab);
}

// An unlisted id answers false, and GetBundle reports it on the first query.
bool AssetBundleManager::IsBundleLoaded(int bundleId) const {
    if (bundleId == 0) return true;
    const auto bundle = GetBundle(bundleId);
    return bundle && bundle->loadState() == LoadState::Loaded;
}

bool AssetBundleManager::IsBundleCached(int bundleId) const {
    if (bundleId == 0) return true;
    const auto bundle = GetBundle(bundleId);
    return bundle && bundle->IsCached();
}

std::optional<engine::Hash128> AssetBundleManager::GetBundleHash(int bundleId) const {
    const auto bundle = GetBundle(bundleId);
    if (!bundle) return std::nullopt;
    return bundle->Hash();
}

// Counts Loading alone; a bundle that is still Precaching does not hold up the waits below.
bool AssetBundleManager::isLoadingInProgress() const {
    return std::any_of(_bundleOrder.begin(), _bundleOrder.end(),
                       [](const auto& w) { return w->loadState() == LoadState::Loading; });
}

bool AssetBundleManager::isCachedLoadInProgress() const {
    return std::any_of(_bundleOrder.begin(), _bundleOrder.end(),
                       [](const auto& w) { return w->loadState() == LoadState::Loading && w->IsCached(); });
}

engine::Routine AssetBundleManager::WaitForLoading(bool cachedOnly) {
    // The wait may run on another component's routine: it ends once this manager is gone.
    const engine::LifetimeWatch alive = Watch();
    // Alive is tested first: the other checks read members, which must not be touched once the
    // manager is gone.
    engine::WaitWhile loading([this, alive, cachedOnly] {
        return alive.Alive() && (cachedOnly ? isCachedLoadInProgress() : isLoadingInProgress());
    });
    co_yield loading;
}

// The task form of WaitForLoading. WaitUntil needs the opposite condition, so the whole test is
// negated: it is done when the manager is gone or nothing is loading.
engine::Task<void> AssetBundleManager::WaitForLoadingAsync(bool cachedOnly, engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    engine::WaitUntil done(
        [this, alive, cachedOnly] {
            return !alive.Alive() || !(cachedOnly ? isCachedLoadInProgress() : isLoadingInProgress());
        },
        std::move(token));
    co_await done;
}

}  // namespace Ostrolux
