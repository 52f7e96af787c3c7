#pragma once
// One entry of the server's bundle list, as the bundle wrapper and manager see it, whichever list
// format it came in (AssetBundleData for "asset_bundles_v2", ExtendedAssetBundleDescription for
// "asset_bundles_v3"). Members that an entry cannot give are none.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AssetBundleCache.h"
#include "engine/Hash128.h"
#include "engine/Uri.h"

class IAssetBundleData {
  public:
    virtual ~IAssetBundleData() = default;

    // The bundle name; the file name of a bundle shipped inside the application.
    virtual std::string Name() const = 0;
    // The key by which every other part of the game names a bundle.
    virtual int Id() const = 0;
    // Where the bundle file is downloaded from.
    virtual std::optional<engine::Uri> Uri() const = 0;
    // Where a bundle shipped with the application lies.
    virtual std::optional<std::filesystem::path> EmbeddedPath() const = 0;
    // The bundle's content version.
    virtual std::optional<engine::Hash128> Hash() const = 0;
    // The key of the bundle's entry in the versioned download cache.
    virtual std::optional<engine::CachedAssetBundle> CacheInfo() const = 0;
    // The list marks the bundle as one that stays loaded.
    virtual bool IsPersistent() const = 0;
};

namespace AssetBundleNames {

// Bundle names come from the server and become URLs, cache files and paths: only letters, digits,
// "_", "-" and "." are taken, and neither "." nor "..".
bool IsSafe(std::string_view name);
// The streaming folder, "EmbeddedAssetBundles", the name; none for a name that is not safe.
std::optional<std::filesystem::path> EmbeddedPath(std::string_view name);

}  // namespace AssetBundleNames
