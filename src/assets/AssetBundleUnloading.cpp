// The bundle manager's releases: unloading at screen changes, on demand and in the background,
// and the crash-report keys that name what is loaded.
#include <algorithm>
#include <map>
#include <string>
#include <type_traits>

#include "assets/AssetBundleManager.h"
#include "assets/AssetPrefab.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/CrashReportKeys.h"
#include "engine/AsyncWait.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace Ostrolux {
namespace {

// While there is no configuration yet, the optimisation counts as off.
bool UnloadingOptimizationOn() {
    if constexpr (MeridaneGames::AssetBundles::SimulateAssetBundles::IsEnabled()) return false;
    const auto config = PlayerState::ConfigData();
    return config && config->AssetUnloadingOptimization;
}

// Builds the comma-separated text of a crash-report key: the ids 1 and 13 become "1,13", and an
// empty collection gives an empty string.
template <class T>
std::string Join(const T& items) {
    std::string out;
    for (const auto& item : items) {
        if (!out.empty()) out += ',';
        if constexpr (std::is_same_v<std::decay_t<decltype(item)>, std::string>) {
            out += item;
        } else {
            out += std::to_string(item);
        }
    }
    return out;
}

}  // namespace

void AssetBundleManager::OnScreenNavigatingAway() {
    CancelBackgroundUnloading();
    // The keep list serves one screen change: it is read here and reset at the end, so the next
    // change starts with no exclusions.
    std::vector<int> keep = keepBundleIDs.value_or(std::vector<int>{});
    // Objects that outlive the change (a persistent popup) still show art of these bundles: they
    // stay loaded with their counts, and those objects give their references back later.
    std::map<int, int> surviving = AssetPrefab::SurvivingBundleReferences();
    // Counts from both sources are added, so 2 popup references and 1 sprite reference make one
    // entry of 3; the keep list takes just the id.
    if (SpriteManager* sprites = Managers::Sprite())
        for (const auto& [id, count] : sprites->SurvivingBundleReferences()) surviving[id] += count;
    for (const auto& entry : surviving)
        if (std::find(keep.begin(), keep.end(), entry.first) == keep.end()) keep.push_back(entry.first);
    UnloadBundles(true, keep, false, false);
    keepBundleIDs.reset();
}

// Closes bundles whatever their RefCount, unlike UnloadUnusedBundles, which goes by CanUnload.
// Skipped bundles keep their counts.
void AssetBundleManager::UnloadBundles(bool unloadAssets, const std::vector<int>& exclude,
                                       bool unloadPersistent, bool shutdown) {
    // A copy: unloading raises notifications whose listeners may reach back here.
    const std::vector<std::shared_ptr<AssetBundleWrapper>> bundles = _bundleOrder;
    // Cancelling runs over all bundles first, excluded and persistent ones too, so a foreground
    // download stopped here already reads as Unloaded in the loop below.
    for (const auto& wrapper : bundles) wrapper->CancelPending(shutdown);
    for (const auto& wrapper : bundles) {
        const LoadState state = wrapper->loadState();
        if (state == LoadState::Unloaded) continue;
        // A background load belongs to no screen and listens to the shutdown source, so it runs on
        // through a screen change.
        if (state == LoadState::BackgroundLoading && !shutdown) continue;
        if (wrapper->IsPersistent() && !unloadPersistent) continue;
        if (std::find(exclude.begin(), exclude.end(), wrapper->Id()) != exclude.end()) continue;
        // Passes false for shutdown because the first loop has already cancelled that source where
        // it was wanted.
        wrapper->Unload(unloadAssets, false);
        wrapper->RefCount = 0;
    }
}

void AssetBundleManager::RequestUnloadUnusedBundles() {
    _backgroundUnloadRequested = true;
}

// Drops a request the background loop has not picked up yet, and ends the wait of one it has.
void AssetBundleManager::CancelBackgroundUnloading() {
    _backgroundUnloadRequested = false;
    if (_backgroundUnloadingCancellation) _backgroundUnloadingCancellation->Cancel();
}

void AssetBundleManager::UnloadUnusedBundles() {
    if (!UnloadingOptimizationOn()) return;
    const std::vector<std::shared_ptr<AssetBundleWrapper>> bundles = _bundleOrder;
    for (const auto& wrapper : bundles)
        if (wrapper->CanUnload()) wrapper->Unload(true, false);
}

int AssetBundleManager::UnloadableBundlesCount() const {
    return static_cast<int>(std::count_if(_bundleOrder.begin(), _bundleOrder.end(),
                                          [](const auto& w) { return w->CanUnload(); }));
}

// Runs for the manager's lifetime: waits for a request, then until some bundle can be unloaded,
// closes those that can, and starts over.
engine::Task<void> AssetBundleManager::WaitForUnusedAssetBundles() {
    // Decided once, when the manager starts.
    if (!UnloadingOptimizationOn()) co_return;
    const engine::LifetimeWatch alive = Watch();
    const engine::CancellationToken shutdown = _shutdownCancellation->Token();
    _backgroundUnloadRequested = false;
    for (;;) {
        // The liveness test comes first, so the flag of a destroyed manager is never read;
        // answering true then ends the wait.
        std::function<bool()> requested = [this, alive] {
            return !alive.Alive() || _backgroundUnloadRequested;
        };
        engine::Task<bool> waitForRequest = engine::WaitUntilOrCancelled(std::move(requested), shutdown);
        const bool gotRequest = co_await waitForRequest;
        if (!gotRequest || !alive.Alive()) co_return;
        // Cleared before the second wait, so a request made during that wait or the unloading
        // counts for the next round.
        _backgroundUnloadRequested = false;

        // A screen change cancels this wait; the loop then waits for the next request.
        _backgroundUnloadingCancellation = std::make_unique<engine::CancellationTokenSource>();
        const engine::CancellationToken screenChange = _backgroundUnloadingCancellation->Token();
        // The copy holds shared pointers, so the condition below works without touching the
        // manager. Bundles added later are seen in the next round.
        const std::vector<std::shared_ptr<AssetBundleWrapper>> snapshot = _bundleOrder;
        std::function<bool()> someUnloadable = [snapshot] {
            return std::any_of(snapshot.begin(), snapshot.end(),
                               [](const auto& w) { return w->CanUnload(); });
        };
        engine::Task<bool> waitForUnused =
            engine::WaitUntilOrCancelled(std::move(someUnloadable), screenChange);
        const bool found = co_await waitForUnused;
        if (!alive.Alive() || shutdown.IsCancellationRequested()) co_return;
        if (!found) continue;
        // CanUnload is asked again for each bundle, as the wait needed only one to qualify and an
        // unload's listeners may change the others.
        for (const auto& wrapper : snapshot)
            if (wrapper->CanUnload()) wrapper->Unload(true, false);
    }
}

// Brings the set of loaded ids in line with the wrapper's state. The crash-report key is rewritten
// only when the set really changes, so repeated notifications cost nothing more.
void AssetBundleManager::UpdateLoadedBundles(AssetBundleWrapper& wrapper) {
    const int id = wrapper.Id();
    if (wrapper.loadState() == LoadState::Loaded) {
        if (!_loadedBundles.insert(id).second) return;
        CrashReportKeys::Set("loaded_asset_bundles", Join(_loadedBundles));
    } else if (_loadedBundles.erase(id) > 0) {
        CrashReportKeys::Set("loaded_asset_bundles", Join(_loadedBundles));
        UpdateLoadedAssets();
    }
}

// Rebuilds the list from the bundles still loaded, which is how the names of a closed bundle drop
// out.
void AssetBundleManager::UpdateLoadedAssets() {
    _loadedAssets.clear();
    for (const int id : _loadedBundles) {
        auto it = _assetBundles.find(id);
        if (it == _assetBundles.end()) continue;
        const std::vector<std::string> names = it->second->LoadedAssets();
        _loadedAssets.insert(_loadedAssets.end(), names.begin(), names.end());
    }
    CrashReportKeys::Set("loaded_assets", Join(_loadedAssets));
}

}  // namespace Ostrolux
