#pragma once
// Records of the bundle-building tools. The running client never reads them; they belong to the
// same vocabulary as the bundle lists.
#include <string>
#include <vector>

#include "net/JsonConverter.h"

class SpriteMovementCollectionData {
  public:
    SpriteMovementCollectionData() = default;
    SpriteMovementCollectionData(std::string name_, int bundleId, std::string path_)
        : name(std::move(name_)), bundle_id(bundleId), path(std::move(path_)) {}

    std::string name;
    int bundle_id = 0;
    std::string path;

    QUOBBLY_JSON_FIELDS(SpriteMovementCollectionData, (name, "name"), (bundle_id, "bundle_id"),
                        (path, "path"))
};

class SpriteMovementLogData {
  public:
    std::string name;
    bool original_kept = false;
    std::string original_sprite_path;
    SpriteMovementCollectionData previous_collection;
    SpriteMovementCollectionData new_collection;
    std::vector<std::string> prefabs_paths;

    QUOBBLY_JSON_FIELDS(SpriteMovementLogData, (name, "name"), (original_kept, "original_kept"),
                        (original_sprite_path, "original_sprite_path"),
                        (previous_collection, "previous_collection"), (new_collection, "new_collection"),
                        (prefabs_paths, "prefabs_paths"))
};

enum class BundleDistribution { Hosted = 0, Embedded = 1 };

struct BundleConfig {
    std::string Name;
    int Id = 0;
    BundleDistribution Distribution = BundleDistribution::Hosted;
    std::string Error;

    QUOBBLY_JSON_FIELDS(BundleConfig, (Name, "Name"), (Id, "Id"), (Distribution, "Distribution"),
                        (Error, "Error"))
};

// The builder's table of the bundles it makes.
class AssetBundleConfiguration {
  public:
    std::vector<BundleConfig> Bundles;

    // The entries shipped inside the application.
    std::vector<BundleConfig> EmbeddedBundles() const;
    // The first entry with that name or id; none when there is none.
    const BundleConfig* GetByName(const std::string& name) const;
    const BundleConfig* GetById(int id) const;

    QUOBBLY_JSON_FIELDS(AssetBundleConfiguration, (Bundles, "Bundles"))
};
