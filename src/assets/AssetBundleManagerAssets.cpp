/*
 * Finds bundle wrappers by id, counts the references on them and follows moved assets to their
 * present bundle. AddBundle fills the _bundles map that the other methods read. LoadBundle and
 * FlagAssetUnloaded are a pair, one raising RefCount and the other lowering it. The move lookup
 * takes its records from the description each wrapper carries, so it works only across bundles
 * already added.
 */
#include <algorithm>
#include <cctype>
#include <set>

#include "assets/AssetBundleManager.h"
#include "assets/ExtendedAssetBundleDescription.h"
#include "core/SLog.h"
#include "engine/Log.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace Ostrolux {
namespace {

// The client error queued for a bundle the list does not know.
constexpr int kAssetBundleError = 1;

// The form of equal with both ends given also compares lengths, so a name does not match a longer
// one that starts with it.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void AssetBundleManager::AddBundle(std::shared_ptr<AssetBundleWrapper> wrapper) {
    if (!wrapper) return;
    // The id is copied out first, because the wrapper is moved away in the next statement.
    const int id = wrapper->Id();
    // A later wrapper with the same id replaces the earlier one, and the lookup then sees the new
    // wrapper's count and state.
    _bundles.insert_or_assign(id, std::move(wrapper));
}

// Each failed lookup logs again, so code that only probes for an id searches _bundles directly.
std::shared_ptr<AssetBundleWrapper> AssetBundleManager::GetBundle(int bundleId) const {
    auto it = _bundles.find(bundleId);
    if (it != _bundles.end()) return it->second;
    engine::Log::Error("Cannot find bundle id=" + std::to_string(bundleId));
    SLog::Assets::Error(kAssetBundleError, bundleId, "");
    return nullptr;
}

// The reference is counted whatever the state, but a load starts only from Unloaded or Precaching.
// For a Loaded bundle with one reference the count becomes 2 and nothing else happens.
void AssetBundleManager::LoadBundle(int bundleId, bool background) {
    std::shared_ptr<AssetBundleWrapper> wrapper = GetBundle(bundleId);
    if (!wrapper) return;
    ++wrapper->RefCount;
    if (wrapper->loadState() == LoadState::Unloaded || wrapper->loadState() == LoadState::Precaching)
        engine::Forget(wrapper->LoadBundleTask(false, background));
}

void AssetBundleManager::FlagAssetUnloaded(const SpriteData& sprite) {
    FlagAssetUnloaded(GetMovedSpriteData(sprite).BundleId);
}

void AssetBundleManager::FlagAssetUnloaded(const std::string& assetName, int bundleId,
                                           AssetMovementTypes kind) {
    FlagAssetUnloaded(GetMovedAssetBundleId(assetName, bundleId, kind));
}

void AssetBundleManager::FlagAssetUnloaded(int bundleId) {
    // Id 0 means no bundle, so there is nothing to release and no error to log.
    if (bundleId == 0) return;
    std::shared_ptr<AssetBundleWrapper> wrapper = GetBundle(bundleId);
    if (!wrapper) return;
    if (wrapper->RefCount <= 0) {
        engine::Log::Warning(std::to_string(bundleId) + " - The bundle ref count is already zero");
        return;
    }
    --wrapper->RefCount;
}

SpriteData AssetBundleManager::GetMovedSpriteData(const SpriteData& sprite) const {
    if (!sprite.Name) return sprite;
    return SpriteData(sprite.Name,
                      GetMovedAssetBundleId(*sprite.Name, sprite.BundleId, AssetMovementTypes::Sprite));
}

int AssetBundleManager::GetMovedPrefabBundleId(const std::string& assetName, int bundleId) const {
    return GetMovedAssetBundleId(assetName, bundleId, AssetMovementTypes::Prefab);
}

// Returns the id where the chain of moves ends. With moves 5 to 9 and 9 to 12 the answer is 12.
// The visited set ends a chain that loops: with 5 to 9 and 9 to 5, the second insert of 5 fails
// and 5 is returned.
int AssetBundleManager::GetMovedAssetBundleId(const std::string& assetName, int bundleId,
                                              AssetMovementTypes kind) const {
    const auto config = PlayerState::ConfigData();
    if (!config || !config->AssetBundlesV3Enabled || !config->MoveSpritesEnabled) return bundleId;
    std::set<int> visited;
    while (visited.insert(bundleId).second) {
        auto it = _bundles.find(bundleId);
        // A move may lead to a bundle that was not added; its id is still the answer, and a later
        // GetBundle logs the error.
        if (it == _bundles.end()) return bundleId;
        // Only the extended description carries move records. For another kind of data the cast
        // gives null and the chain ends here.
        const auto* v3 = dynamic_cast<const ExtendedAssetBundleDescription*>(&it->second->Data());
        if (!v3) return bundleId;
        const auto& moves = kind == AssetMovementTypes::Sprite ? v3->SpritesMoved : v3->PrefabsMoved;
        auto move = std::find_if(moves.begin(), moves.end(), [&](const AssetMovementMapData& record) {
            return SameNameIgnoringCase(record.name, assetName);
        });
        if (move == moves.end()) return bundleId;
        bundleId = move->newAssetBundleId;
    }
    return bundleId;
}

// Id 0 counts as loaded, so that an asset without a bundle does not keep its user waiting.
bool AssetBundleManager::IsBundleLoaded(int bundleId) const {
    if (bundleId == 0) return true;
    std::shared_ptr<AssetBundleWrapper> wrapper = GetBundle(bundleId);
    return wrapper && wrapper->loadState() == LoadState::Loaded;
}

std::optional<engine::Hash128> AssetBundleManager::GetBundleHash(int bundleId) const {
    std::shared_ptr<AssetBundleWrapper> wrapper = GetBundle(bundleId);
    if (!wrapper) return std::nullopt;
    return wrapper->Hash();
}

}  // namespace Ostrolux
