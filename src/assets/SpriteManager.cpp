/*
 * Puts sprites on image views by finding which collection holds a sprite name, loading that
 * collection and recording the bundle reference taken for the view's object. The public load calls
 * lead to LoadCollectionCore, which uses the application's own lookup table for bundle ids below 1
 * and a per-bundle lookup, built when missing or outdated, for the others. spriteReferences holds
 * at most one reference for each object; it is given back when the object takes another sprite or
 * is destroyed. Loads suspend, so after each wait the code must check that the manager, the view
 * and the request still stand before touching them. Startup must run first, since it loads the
 * table and the stored lookups.
 */
#include "assets/SpriteManager.h"

#include <stdexcept>

#include "assets/AssetBundleManager.h"
#include "assets/PartitionsManager.h"
#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"

// Both placeholders have bundle id 0, so they come from the application's own collections and load
// without the bundle list or a bundle reference.
const SpriteData SpriteManager::PlaceholderSprite("placeholderSkillIcon", 0);
const SpriteData SpriteManager::PlaceholderDialog("placeholder_dialog", 0);

void SpriteMonitor::OnDestroy() {
    // Objects can also be destroyed while the managers are not ready; there is then nobody to give
    // the reference back to.
    if (!VyxCore::AbstractManagers::IsReady()) return;
    if (SpriteManager* sprites = Managers::Sprite()) sprites->FlagSpriteUnloaded(gameObject());
}

void SpriteManager::Startup() {
    if (!_spritesLookup) _spritesLookup = SpritesLookupTable::Load();
    VyxDebug::Assert(_spritesLookup != nullptr,
                     "SpriteManager error. Sprites lookup table reference is missing. Please add "
                     "Resources/SpritesData/SpritesLookupTable.asset");
    // State of an earlier run is dropped before the stored lookups are read. Their versions are
    // not checked here but at first use, in LoadCollectionCore.
    bundleSpriteLookups.clear();
    populatingBundleLookup.clear();
    spriteReferences.clear();
    Messenger::AddListener("SCREEN_NAVIGATING_AWAY", this, &SpriteManager::OnScreenNavigatingAway);
    const std::string stored = engine::PlayerPrefs::GetString(BundleCacheKey, "{}");
    if (!JsonConvert::DeserializeObject(stored, bundleSpriteLookups)) {
        SLog::Sprite::Warn("The stored sprite lookups do not read; they are rebuilt as needed");
        // A failed read may have filled part of the map, so it is emptied rather than used.
        bundleSpriteLookups.clear();
    }
    _status = TManagerStatus::Started;
}

void SpriteManager::Shutdown() {
    Messenger::RemoveListener("SCREEN_NAVIGATING_AWAY", this, &SpriteManager::OnScreenNavigatingAway);
    _status = TManagerStatus::Shutdown;
}

namespace {

// A null object gives false, so entries whose object is already gone are treated like those of the
// scene being left.
bool SurvivesSceneLoads(const engine::GameObject* object) {
    return object && object->scene() == &engine::SceneManager::PersistentScene();
}

}  // namespace

// The entries are erased without FlagAssetUnloaded, since the bundle manager has dropped those
// references itself. When such an object is destroyed later, FlagSpriteUnloaded finds no entry and
// gives nothing back twice.
void SpriteManager::OnScreenNavigatingAway() {
    // The bundle manager drops the references at the same moment, except those of objects that
    // survive the change: their art stays, and they give their references back later.
    std::erase_if(spriteReferences,
                  [](const auto& entry) { return !SurvivesSceneLoads(entry.second.object.get()); });
}

// Counts references by the bundle a sprite lives in now, after moves. Two surviving objects with
// sprites in bundle 7 and one with a sprite in bundle 0 give {7: 2}, because ids below 1 take no
// reference.
std::map<int, int> SpriteManager::SurvivingBundleReferences() const {
    std::map<int, int> counts;
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    for (const auto& [key, tracked] : spriteReferences) {
        if (!SurvivesSceneLoads(tracked.object.get())) continue;
        const SpriteData sprite = assets ? assets->GetMovedSpriteData(tracked.sprite) : tracked.sprite;
        if (sprite.BundleId > 0) ++counts[sprite.BundleId];
    }
    return counts;
}

engine::Task<void> SpriteManager::LoadSprite(engine::SpriteView* image, std::string spriteName, int bundleId,
                                             engine::CancellationToken cancellation) {
    engine::Task<void> loading = LoadSprite(image, SpriteData(std::move(spriteName), bundleId), cancellation);
    co_await loading;
}

engine::Task<void> SpriteManager::LoadSprite(engine::SpriteView* image, SpriteData sprite,
                                             engine::CancellationToken cancellation) {
    if (!image) {
        VyxDebug::Fail("Tried to load a sprite into a null image reference. Sprite name: " +
                       sprite.Name.value_or(""));
        co_return;
    }
    // Only the name is compared, not the bundle. A view that already shows this name keeps its
    // picture and its recorded reference, and nothing is loaded.
    if (image->CurrentSprite() && sprite.Name && image->CurrentSprite()->name == *sprite.Name) co_return;
    engine::Task<void> loading = LoadSpriteTask(image, std::move(sprite), cancellation);
    co_await loading;
}

// No sprite means the placeholder, so the view is given a picture rather than left unchanged.
engine::Task<void> SpriteManager::LoadSprite(engine::SpriteView* image, std::optional<SpriteData> sprite) {
    engine::Task<void> loading =
        LoadSprite(image, sprite.value_or(PlaceholderSprite), engine::CancellationToken{});
    co_await loading;
}

engine::Task<void> SpriteManager::LoadSpriteRoutine(engine::SpriteView* image,
                                                    std::optional<SpriteData> sprite,
                                                    engine::CancellationToken cancellation) {
    if (!image) {
        VyxDebug::Fail("Tried to load a sprite into a null image reference.");
        co_return;
    }
    if (sprite && sprite->Name && image->CurrentSprite() && image->CurrentSprite()->name == *sprite->Name)
        co_return;
    engine::Task<void> loading = LoadSpriteTask(image, sprite.value_or(PlaceholderSprite), cancellation);
    co_await loading;
}

engine::Task<void> SpriteManager::LoadSpriteTask(engine::SpriteView* image, SpriteData sprite,
                                                 engine::CancellationToken cancellation) {
    VyxDebug::Assert(image != nullptr,
                     "The image for Coroutine_LoadSprite() was null, be sure to null check before calling");
    if (!image) co_return;
    // The manager or the view may be destroyed during a wait. The watch is tested before any
    // member is used, and the handle stands in for the raw pointer, which must not be used after
    // the first wait.
    const engine::LifetimeWatch alive = Watch();
    const engine::Handle<engine::SpriteView> target(image);
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    // Resolved before loading, so that the reference recorded later names the bundle really loaded
    // from and is given back to that same bundle.
    if (sprite.BundleId > 0 && assets) sprite = assets->GetMovedSpriteData(sprite);
    // What the object showed before is given back now; the new reference is recorded once taken.
    ReleaseReference(image->gameObject());

    const std::string requested = sprite.Name.value_or("");
    engine::Task<CollectionLoad> loading = LoadCollectionCore(requested, sprite.BundleId, cancellation);
    CollectionLoad load = co_await loading;
    if (!alive.Alive()) co_return;
    // Comes before the cancellation test: a cancelled load may still have taken a reference, which
    // would be lost if the task returned first.
    if (load.tookReference) KeepReference(target, sprite);
    if (cancellation.IsCancellationRequested()) co_return;

    std::string nameInUse = requested;
    if (!load.collection) {
        SLog::Sprite::Warn("No collection in bundle {0} contains sprite name {1}", sprite.BundleId,
                           requested);
        // The fallback's tookReference needs no handling, because the placeholder's bundle id 0
        // takes the local path, which does not set it.
        nameInUse = *PlaceholderSprite.Name;
        engine::Task<CollectionLoad> fallback =
            LoadCollectionCore(nameInUse, PlaceholderSprite.BundleId, cancellation);
        load = co_await fallback;
        if (!alive.Alive() || cancellation.IsCancellationRequested()) co_return;
    }
    if (!load.collection) {
        VyxDebug::Fail(
            "We were neither able to load the collection for {0} in bundle {1}, nor the fallback sprite. "
            "This is a critical error",
            requested, sprite.BundleId);
    } else if (!target) {
        SLog::Sprite::Warn(
            "Tried to load the sprite: {0} from bundle: {1} on an image reference that became null "
            "during loading.",
            requested, sprite.BundleId);
    } else {
        // nameInUse has to match the collection: the requested name for the first load, the
        // placeholder's after the fallback.
        target->SetSprite(load.collection, nameInUse);
    }
}

// Tries the candidates in order and shows the first whose collection loads and contains the
// sprite. The placeholder is used only after all have failed.
engine::Task<void> SpriteManager::LoadFirstValidSprite(engine::SpriteView* image,
                                                       std::vector<SpriteData> candidates,
                                                       engine::CancellationToken cancellation) {
    if (!image) co_return;
    const engine::LifetimeWatch alive = Watch();
    const engine::Handle<engine::SpriteView> target(image);
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    // The candidate is a copy, so following a move does not alter the list, and the warning below
    // names the sprites as they were asked for.
    for (SpriteData candidate : candidates) {
        if (candidate.BundleId > 0 && assets) candidate = assets->GetMovedSpriteData(candidate);
        const std::string name = candidate.Name.value_or("");
        engine::Task<CollectionLoad> loading = LoadCollectionCore(name, candidate.BundleId, cancellation);
        CollectionLoad load = co_await loading;
        if (!alive.Alive()) co_return;
        // A reference is kept even for a candidate that then fails. Recording the next one
        // releases it through RecordReference, so the object still holds at most one.
        if (load.tookReference) KeepReference(target, candidate);
        if (cancellation.IsCancellationRequested()) co_return;
        if (!load.collection) continue;
        if (target) target->SetSprite(load.collection, name);
        co_return;
    }
    std::string names;
    for (const SpriteData& candidate : candidates) {
        if (!names.empty()) names += "\n";
        names += candidate.ToString();
    }
    SLog::Sprite::Warn("None of the specified sprites were found: " + names);
    engine::Task<CollectionLoad> fallback =
        LoadCollectionCore(*PlaceholderSprite.Name, PlaceholderSprite.BundleId, cancellation);
    CollectionLoad load = co_await fallback;
    if (!alive.Alive() || cancellation.IsCancellationRequested()) co_return;
    if (load.collection && target) target->SetSprite(load.collection, *PlaceholderSprite.Name);
}

engine::Task<engine::SpriteCollectionPtr> SpriteManager::LoadCollectionForSprite(
    std::string spriteName, int bundleId, engine::CancellationToken cancellation) {
    engine::Task<CollectionLoad> loading = LoadCollectionCore(std::move(spriteName), bundleId, cancellation);
    CollectionLoad load = co_await loading;
    co_return load.collection;
}

// For sprite "sword" in bundle 7, the bundle's lookup is brought up to date, "sword" leads to a
// collection name such as "weapons", that collection is loaded from bundle 7 and is checked to
// contain "sword". The result has no collection when a step finds nothing. tookReference is
// separate from that: the caller must record or give back the reference even if the collection is
// null.
engine::Task<SpriteManager::CollectionLoad> SpriteManager::LoadCollectionCore(
    std::string spriteName, int bundleId, engine::CancellationToken cancellation) {
    const engine::LifetimeWatch alive = Watch();
    Ostrolux::AssetBundleManager* assets = Managers::Assets();
    if (bundleId > 0) {
        // A missing bundle manager also gives no hash and ends in the throw, so assets is not null
        // wherever it is used below for ids above 0.
        const std::optional<engine::Hash128> hash = assets ? assets->GetBundleHash(bundleId) : std::nullopt;
        // The bundle manager has reported the unlisted bundle: the load is abandoned.
        if (!hash)
            throw std::runtime_error("Cannot load sprite " + spriteName + ": no bundle " +
                                     std::to_string(bundleId));
        auto entry = bundleSpriteLookups.find(bundleId);
        // A lookup saved for other content of the bundle could name collections that no longer
        // hold the sprite, so a differing hash counts as no lookup.
        if (entry == bundleSpriteLookups.end() || entry->second.version != *hash) {
            engine::Task<void> queued = QueueForBundleSpriteLookups(bundleId, cancellation);
            co_await queued;
            if (!alive.Alive() || cancellation.IsCancellationRequested()) co_return CollectionLoad{};
        }
    }
    // Searched anew rather than through entry, because the population may have inserted or
    // replaced the lookup during the wait.
    const std::optional<std::string> collectionName = LookupCollectionName(spriteName, bundleId);
    if (!collectionName) co_return CollectionLoad{};
    CollectionLoad load;
    if (bundleId <= 0) {
        load.collection = PartitionsManager::Get().LoadLocalCollection(*collectionName);
    } else {
        engine::Task<engine::SpriteCollectionPtr> loading = assets->LoadAsset<engine::SpriteCollection>(
            *collectionName, bundleId, false, cancellation, false);
        // Set before the wait, so that the mark is already there whichever way the load returns,
        // including with a null collection.
        load.tookReference = true;
        engine::SpriteCollectionPtr collection = co_await loading;
        load.collection = std::move(collection);
        if (!alive.Alive()) co_return load;
    }
    if (!load.collection) {
        SLog::Sprite::Warn("Failed to load collection {0} from bundle {1}", *collectionName, bundleId);
        co_return load;
    }
    if (!load.collection->Find(spriteName)) {
        VyxDebug::Fail(
            "Sprite {0} not found in collection {1} (from bundle {2}) even though it was in the sprite "
            "lookup",
            spriteName, *collectionName, bundleId);
        // The collection is dropped but tookReference stays set, so the caller still accounts for
        // the reference.
        load.collection.reset();
    }
    co_return load;
}

std::optional<std::string> SpriteManager::LookupCollectionName(const std::string& spriteName,
                                                               int bundleId) const {
    const std::map<std::string, std::string>* lookup = nullptr;
    // Ids below 1 mean the application's own table. An unknown name, a missing table and a bundle
    // without a lookup all give none.
    if (bundleId < 1) {
        if (_spritesLookup) lookup = &_spritesLookup->lookupDict();
    } else if (auto entry = bundleSpriteLookups.find(bundleId); entry != bundleSpriteLookups.end()) {
        lookup = &entry->second.lookup;
    }
    if (!lookup) return std::nullopt;
    auto it = lookup->find(spriteName);
    if (it == lookup->end()) return std::nullopt;
    return it->second;
}

void SpriteManager::KeepReference(const engine::Handle<engine::SpriteView>& image, const SpriteData& sprite) {
    if (image) {
        RecordReference(image->gameObject(), sprite);
    } else if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) {
        // The object went during the load: nobody would give the reference back.
        assets->FlagAssetUnloaded(sprite);
    }
}

// Replaces whatever the object held, giving the old reference back first. The monitor component
// reports the object's destruction, and reusing an existing one keeps that to one report.
void SpriteManager::RecordReference(engine::GameObject& object, const SpriteData& sprite) {
    ReleaseReference(object);
    spriteReferences.insert_or_assign(&object, Tracked{engine::Handle<engine::GameObject>(&object), sprite});
    object.GetOrAddComponent<SpriteMonitor>();
}

bool SpriteManager::ReleaseReference(const engine::GameObject& object) {
    auto it = spriteReferences.find(&object);
    if (it == spriteReferences.end()) return false;
    // An entry whose object is gone belongs to an earlier object at the same address.
    const bool same = it->second.object.get() == &object;
    const SpriteData sprite = it->second.sprite;
    spriteReferences.erase(it);
    if (!same) return false;
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->FlagAssetUnloaded(sprite);
    return true;
}

// Runs from the monitor during the object's destruction. An absent entry is an expected case, for
// instance after a screen change dropped it, and only logs a warning.
void SpriteManager::FlagSpriteUnloaded(engine::GameObject& object) {
    auto it = spriteReferences.find(&object);
    if (it == spriteReferences.end()) {
        engine::Log::Warning(object.name() + " is not currently being tracked");
        return;
    }
    // A destroyed object is still the one recorded while its own destruction runs.
    const SpriteData sprite = it->second.sprite;
    spriteReferences.erase(it);
    if (Ostrolux::AssetBundleManager* assets = Managers::Assets()) assets->FlagAssetUnloaded(sprite);
}

// The handle is compared as well as the address, so a new object at a reused address does not
// appear to hold its predecessor's sprite.
std::optional<SpriteData> SpriteManager::TrackedReference(const engine::GameObject& object) const {
    auto it = spriteReferences.find(&object);
    if (it == spriteReferences.end() || it->second.object.get() != &object) return std::nullopt;
    return it->second.sprite;
}

// Counts entries, including those whose object is gone but which have not been erased yet.
std::size_t SpriteManager::TrackedCount() const {
    return spriteReferences.size();
}
