#pragma once
// An entry of the newer bundle list "asset_bundles_v3": the builder's description of the bundle
// (a content hash per platform) and the records of assets moved into or out of it. Its file lies
// under the configuration's bundle base URL, named by AssetBundleDescription::FileName.
#include <vector>

#include "assets/AssetBundleDescription.h"
#include "assets/AssetMovementMapData.h"
#include "assets/IAssetBundleData.h"
#include "net/JsonConverter.h"

class ExtendedAssetBundleDescription : public IAssetBundleData {
  public:
    int id = 0;                                                 // "id"
    MeridaneGames::AssetBundle::AssetBundleDescription Bundle;  // "bundle"
    int Revision = 0;                                           // "revision": read and kept, used by nothing
    std::vector<AssetMovementMapData> SpritesMoved;             // "sprites_moved"
    std::vector<AssetMovementMapData> PrefabsMoved;             // "prefabs_moved"

    std::string Name() const override { return Bundle.Name(); }
    int Id() const override { return id; }
    // The configuration's AssetBundleUri resolved with the file name, built anew on every read;
    // none without a base, a file name or a safe name.
    std::optional<engine::Uri> Uri() const override;
    std::optional<std::filesystem::path> EmbeddedPath() const override { return Bundle.EmbeddedPath(); }
    // The hash for the normalised running platform.
    std::optional<engine::Hash128> Hash() const override { return Bundle.Hash(); }
    std::optional<engine::CachedAssetBundle> CacheInfo() const override;
    // Never by itself, whatever the server sends.
    bool IsPersistent() const override { return false; }

    QUOBBLY_JSON_FIELDS(ExtendedAssetBundleDescription, (id, "id"), (Bundle, "bundle"),
                        (Revision, "revision"), (SpritesMoved, "sprites_moved"),
                        (PrefabsMoved, "prefabs_moved"))
};
