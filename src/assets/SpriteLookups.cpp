// The sprite manager's per-bundle lookups and its sprite sheets.
#include "assets/AssetBundleManager.h"
#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/AsyncWait.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

namespace {

// The bundle that ships inside the application: its lookup is rebuilt in each run.
constexpr int kEmbeddedBundleId = 1;

// The order of the two tests matters: the set belongs to the manager, so it may be read only while
// the manager lives. A manager that is gone counts as finished, which lets waiters end instead of
// waiting forever.
bool NotPopulating(const std::set<int>* populating, engine::LifetimeWatch alive, int bundleId) {
    return !alive.Alive() || !populating->contains(bundleId);
}

// Ends the population however the task ends (finished, cancelled or faulted), so waiters go on.
struct PopulationEnd {
    engine::LifetimeWatch alive;
    std::set<int>* populating;
    int bundleId;
    ~PopulationEnd() {
        if (alive.Alive()) populating->erase(bundleId);
    }
};

}  // namespace

// Callers for the same bundle share one population: the first starts it, later ones only wait.
// Cancelling ends the caller's own wait, not the population, which gets no token. Returning does
// not promise a lookup, so the caller must search bundleSpriteLookups again.
engine::Task<void> SpriteManager::QueueForBundleSpriteLookups(int bundleId,
                                                              engine::CancellationToken cancellation) {
    if (!populatingBundleLookup.contains(bundleId)) {
        // The id goes in before the task starts. Added afterwards, it would stay behind if the
        // population ended within the call, and waiters would not be released.
        populatingBundleLookup.insert(bundleId);
        engine::Forget(PopulateSpriteLookupsForBundle(bundleId));
    }
    engine::Task<bool> waiting = engine::WaitUntilOrCancelled(
        std::bind(&NotPopulating, &populatingBundleLookup, Watch(), bundleId), cancellation);
    co_await waiting;
}

engine::Task<void> SpriteManager::PopulateSpriteLookupsForBundle(int bundleId) {
    // Created before the first exit, so that even the return for a missing bundle manager clears
    // the id.
    const PopulationEnd end{Watch(), &populatingBundleLookup, bundleId};
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (!assets) co_return;
    engine::Task<std::optional<std::vector<engine::SpriteCollectionPtr>>> loading =
        assets->LoadAllAssets<engine::SpriteCollection>(bundleId, engine::CancellationToken{}, true);
    std::optional<std::vector<engine::SpriteCollectionPtr>> collections = co_await loading;
    if (!end.alive.Alive()) co_return;
    if (!collections || collections->empty())
        SLog::Sprite::Warn("No collections loaded from bundle {0} when populating sprite lookups", bundleId);
    // A bundle that gives no list at all stores nothing: the next load tries again.
    if (collections) {
        CachedSpriteLookup built;
        for (const engine::SpriteCollectionPtr& collection : *collections) {
            if (!collection) continue;
            const engine::SpriteCollection& instance = collection->PlatformInstance();
            // Maps each sprite name to its collection's name, and the later collection wins on a
            // duplicate. Collections A with x and y, then B with y, give x to A and y to B.
            for (const engine::SpriteDefinition& definition : instance.sprites)
                built.lookup.insert_or_assign(definition.name, instance.name);
        }
        // LoadCollectionCore compares this version with the bundle list's hash and populates again
        // when they differ.
        built.version = assets->GetBundleHash(bundleId).value_or(engine::Hash128{});
        bundleSpriteLookups.insert_or_assign(bundleId, std::move(built));
        SaveBundleLookups();
    }
    // The lookup is already stored here, so a waiter that goes on finds it. PopulationEnd erases
    // the id a second time, which does nothing for an absent id.
    populatingBundleLookup.erase(bundleId);
    const auto config = PlayerState::ConfigData();
    if (config && config->SpriteLookupCacheReleaseOptimization) assets->FlagAssetUnloaded(bundleId);
}

void SpriteManager::SaveBundleLookups() {
    // Works on a copy, so the embedded bundle's lookup stays usable in memory while it is left out
    // of the saved text. The whole map is rewritten under one key each time.
    std::map<int, CachedSpriteLookup> stored = bundleSpriteLookups;
    stored.erase(kEmbeddedBundleId);
    const std::string json = JsonConvert::SerializeObject(stored);
    engine::PlayerPrefs::SetString(BundleCacheKey, json);
    std::map<int, CachedSpriteLookup> readBack;
    const bool read =
        JsonConvert::DeserializeObject(engine::PlayerPrefs::GetString(BundleCacheKey, "{}"), readBack);
    VyxDebug::Assert(read && readBack == stored,
                     "Saved sprite lookup cache did not match the version that was just saved!");
}

// A sheet is loaded once until it is unloaded. A sheet that gives no sprites is recorded too, so
// it is not looked for again.
void SpriteManager::LoadSpriteSheet(const std::string& sheetName) {
    if (spritesInSpritesheet.contains(sheetName)) return;
    std::vector<engine::SpritePtr> sprites =
        engine::Resources::LoadAll<engine::Sprite>("Sprites/" + sheetName);
    // The names must be indexed before the next line moves the vector away.
    for (const engine::SpritePtr& sprite : sprites) spritesByName.insert_or_assign(sprite->name(), sprite);
    spritesInSpritesheet.emplace(sheetName, std::move(sprites));
}

void SpriteManager::UnloadSpriteSheet(const std::string& sheetName) {
    auto sheet = spritesInSpritesheet.find(sheetName);
    if (sheet == spritesInSpritesheet.end()) return;
    for (const engine::SpritePtr& sprite : sheet->second) {
        spritesByName.erase(sprite->name());
        engine::Resources::UnloadAsset(*sprite);
    }
    // Erased last, because the loop above walks the vector held by this entry.
    spritesInSpritesheet.erase(sheet);
}

void SpriteManager::UnloadAllSpriteSheets() {
    for (const auto& [name, sprites] : spritesInSpritesheet) {
        for (const engine::SpritePtr& sprite : sprites) engine::Resources::UnloadAsset(*sprite);
    }
    spritesInSpritesheet.clear();
    spritesByName.clear();
}

// Finds only sprites of sheets loaded at the moment, not those of bundles. An unknown name falls
// back to the placeholder if one is given and loaded, otherwise to null; an empty placeholder name
// means no fallback.
engine::SpritePtr SpriteManager::getSpriteByName(const std::string& spriteName,
                                                 const std::string& placeholderName) const {
    auto named = spritesByName.find(spriteName);
    if (named != spritesByName.end()) return named->second;
    if (placeholderName.empty()) return nullptr;
    auto placeholder = spritesByName.find(placeholderName);
    return placeholder != spritesByName.end() ? placeholder->second : nullptr;
}

bool SpriteManager::isValidImage(const std::string& spriteName) const {
    return spritesByName.contains(spriteName);
}
