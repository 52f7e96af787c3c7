#pragma once
// Puts a named picture on a sprite of the toolkit. A reference (SpriteData) names only the sprite:
// the collection that holds it is found in the built-in lookup table (bundle 0) or in a per-bundle
// lookup built once by opening every collection of the bundle and kept in the preferences,
// versioned by the bundle's content hash (bundle 1 is rebuilt each run). The collection then loads
// from its bundle (one bundle reference, held for the object until it shows something else or is
// destroyed) or from the application's own collections; anything failing shows the placeholder.
// A second service loads plain sprites by name from the sprite sheets of the resources.
//
// Bundle references are recorded for an object only once they were taken, so a load that fails
// before taking one never gives back a reference that another view holds.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "assets/SpritesLookupTable.h"
#include "core/GameManager.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Hash128.h"
#include "engine/SpriteCollection.h"
#include "engine/Task.h"
#include "engine/Texture.h"
#include "engine/UiSpriteView.h"
#include "net/JsonConverter.h"
#include "records/SpriteData.h"

struct CachedSpriteLookup {
    engine::Hash128 version;
    std::map<std::string, std::string> lookup;

    bool operator==(const CachedSpriteLookup&) const = default;

    QUOBBLY_JSON_FIELDS(CachedSpriteLookup, (version, "version"), (lookup, "lookup"))
};

// On every object that shows a bundle sprite: gives the object's bundle reference back when the
// object is destroyed (once the registry is ready).
class SpriteMonitor : public engine::Component {
  public:
    void OnDestroy() override;
};

class SpriteManager : public GameManager {
  public:
    static const SpriteData PlaceholderSprite;
    static const SpriteData PlaceholderDialog;
    static constexpr std::string_view BundleCacheKey =
        "com.meridanegames.vexmoor.spritelookupcache.versioned-v3.fixed";

    void Startup() override;
    void Shutdown() override;

    engine::Task<void> LoadSprite(engine::SpriteView* image, std::string spriteName, int bundleId,
                                  engine::CancellationToken cancellation = {});
    // Does nothing when the image already shows a sprite of that name (whatever the bundle).
    engine::Task<void> LoadSprite(engine::SpriteView* image, SpriteData sprite,
                                  engine::CancellationToken cancellation);
    // PlaceholderSprite when the reference is absent.
    engine::Task<void> LoadSprite(engine::SpriteView* image, std::optional<SpriteData> sprite);
    engine::Task<void> LoadSpriteRoutine(engine::SpriteView* image, std::optional<SpriteData> sprite,
                                         engine::CancellationToken cancellation = {});
    // The full load with reference tracking.
    engine::Task<void> LoadSpriteTask(engine::SpriteView* image, SpriteData sprite,
                                      engine::CancellationToken cancellation);
    // The first candidate that loads, else the placeholder.
    engine::Task<void> LoadFirstValidSprite(engine::SpriteView* image, std::vector<SpriteData> candidates,
                                            engine::CancellationToken cancellation = {});
    // The collection holding the sprite, loaded; none when it cannot be had. An unlisted bundle
    // abandons the load (the task ends faulted).
    engine::Task<engine::SpriteCollectionPtr> LoadCollectionForSprite(std::string spriteName, int bundleId,
                                                                      engine::CancellationToken cancellation);
    // Gives back the bundle reference of what the object shows and forgets the object.
    void FlagSpriteUnloaded(engine::GameObject& object);
    std::optional<std::string> LookupCollectionName(const std::string& spriteName, int bundleId) const;
    // Starts the build of the bundle's lookup unless one runs, then waits until none runs.
    engine::Task<void> QueueForBundleSpriteLookups(int bundleId, engine::CancellationToken cancellation);
    engine::Task<void> PopulateSpriteLookupsForBundle(int bundleId);

    void LoadSpriteSheet(const std::string& sheetName);
    void UnloadSpriteSheet(const std::string& sheetName);
    void UnloadAllSpriteSheets();
    engine::SpritePtr getSpriteByName(const std::string& spriteName,
                                      const std::string& placeholderName) const;
    bool isValidImage(const std::string& spriteName) const;

    // The built-in table; read from the resources at start-up unless set.
    void SetSpritesLookupTable(std::shared_ptr<const SpritesLookupTable> table) {
        _spritesLookup = std::move(table);
    }
    const std::map<int, CachedSpriteLookup>& BundleSpriteLookups() const { return bundleSpriteLookups; }
    bool IsPopulating(int bundleId) const { return populatingBundleLookup.contains(bundleId); }
    // The reference recorded for the object, if any.
    std::optional<SpriteData> TrackedReference(const engine::GameObject& object) const;
    std::size_t TrackedCount() const;
    // Bundle references held by objects that survive a screen change (those of the persistent
    // scene), counted per bundle: the bundle manager spares these bundles, with their counts.
    std::map<int, int> SurvivingBundleReferences() const;

  private:
    struct Tracked {
        engine::Handle<engine::GameObject> object;
        SpriteData sprite;
    };
    struct CollectionLoad {
        engine::SpriteCollectionPtr collection;
        // A bundle reference was taken for it.
        bool tookReference = false;
    };

    engine::Task<CollectionLoad> LoadCollectionCore(std::string spriteName, int bundleId,
                                                    engine::CancellationToken cancellation);
    void OnScreenNavigatingAway();
    // Records a reference taken for the image's object, or gives it back when the object is gone.
    void KeepReference(const engine::Handle<engine::SpriteView>& image, const SpriteData& sprite);
    // Records the reference taken for the object, giving back the one recorded before.
    void RecordReference(engine::GameObject& object, const SpriteData& sprite);
    // Gives back and forgets the object's recorded reference; false when it has none.
    bool ReleaseReference(const engine::GameObject& object);
    void SaveBundleLookups();

    std::shared_ptr<const SpritesLookupTable> _spritesLookup;
    std::map<int, CachedSpriteLookup> bundleSpriteLookups;
    std::set<int> populatingBundleLookup;
    std::map<const engine::GameObject*, Tracked> spriteReferences;
    std::map<std::string, engine::SpritePtr> spritesByName;
    std::map<std::string, std::vector<engine::SpritePtr>> spritesInSpritesheet;
};
