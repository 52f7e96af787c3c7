/*
 * Derives a listed bundle's download address and cache key from its description, giving none
 * rather than a partial value when an input is missing.
 */
#include "assets/ExtendedAssetBundleDescription.h"

#include "records/IPlayerState.h"
#include "records/ServiceConfigData.h"

std::optional<engine::Uri> ExtendedAssetBundleDescription::Uri() const {
    if (!AssetBundleNames::IsSafe(Name())) return std::nullopt;
    const auto config = PlayerState::ConfigData();
    if (!config || !config->AssetBundleUri) return std::nullopt;
    const auto fileName = Bundle.FileName();
    const auto base = engine::Uri::Parse(*config->AssetBundleUri);
    if (!fileName || !base) return std::nullopt;
    return engine::Uri::Resolve(*base, *fileName);
}

std::optional<engine::CachedAssetBundle> ExtendedAssetBundleDescription::CacheInfo() const {
    const auto hash = Hash();
    if (!hash || !AssetBundleNames::IsSafe(Name())) return std::nullopt;
    // Name and hash form the key together, so new content under the same name gets a different
    // key.
    return engine::CachedAssetBundle{Name(), *hash};
}
