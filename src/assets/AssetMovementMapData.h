#pragma once
// One asset that the bundle builder moved from one bundle to another.
#include <string>

#include "net/JsonConverter.h"

enum class AssetMovementTypes { Sprite = 0, Prefab = 1 };

class AssetMovementMapData {
  public:
    std::string name;               // "name": the asset name
    int previousAssetBundleId = 0;  // "previous_asset_bundle_id": kept, not used in lookups
    int newAssetBundleId = 0;       // "new_asset_bundle_id": the bundle that holds the asset now

    QUOBBLY_JSON_FIELDS(AssetMovementMapData, (name, "name"),
                        (previousAssetBundleId, "previous_asset_bundle_id"),
                        (newAssetBundleId, "new_asset_bundle_id"))
};
