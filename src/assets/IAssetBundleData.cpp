/*
 * Checks bundle names and builds the path of a bundle shipped with the application, refusing an
 * unsafe name before joining it.
 */
#include "assets/IAssetBundleData.h"

#include "engine/Paths.h"

namespace AssetBundleNames {

bool IsSafe(std::string_view name) {
    return engine::Paths::IsSafeFileName(name);
}

std::optional<std::filesystem::path> EmbeddedPath(std::string_view name) {
    if (!IsSafe(name)) return std::nullopt;
    return engine::Paths::StreamingAssetsDir() / "EmbeddedAssetBundles" / std::string(name);
}

}  // namespace AssetBundleNames
