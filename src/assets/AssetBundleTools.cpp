/*
 * Answers lookups over the bundle table with linear scans: one copies out the embedded entries,
 * the others hand back a pointer to the first match by name or id.
 */
#include "assets/AssetBundleTools.h"

#include <algorithm>

std::vector<BundleConfig> AssetBundleConfiguration::EmbeddedBundles() const {
    std::vector<BundleConfig> out;
    std::copy_if(Bundles.begin(), Bundles.end(), std::back_inserter(out),
                 [](const BundleConfig& b) { return b.Distribution == BundleDistribution::Embedded; });
    return out;
}

const BundleConfig* AssetBundleConfiguration::GetByName(const std::string& name) const {
    auto it = std::find_if(Bundles.begin(), Bundles.end(),
                           [&name](const BundleConfig& b) { return b.Name == name; });
    // The pointer aims into Bundles itself, so adding or removing entries can leave it dangling.
    return it == Bundles.end() ? nullptr : &*it;
}

const BundleConfig* AssetBundleConfiguration::GetById(int id) const {
    auto it =
        std::find_if(Bundles.begin(), Bundles.end(), [id](const BundleConfig& b) { return b.Id == id; });
    return it == Bundles.end() ? nullptr : &*it;
}
