#pragma once
// An entry of the older bundle list "asset_bundles_v2": a bundle id, a version number and one
// download URL per platform.
#include <map>
#include <optional>
#include <string>

#include "assets/IAssetBundleData.h"
#include "net/JsonConverter.h"

class AssetBundleData : public IAssetBundleData {
  public:
    int id = 0;                                                      // "id"
    int Version = 0;                                                 // "version"
    bool persistent = false;                                         // "persistent"
    std::optional<std::map<std::string, std::string>> Platforms;     // "platforms": platform key to URL
    std::optional<std::map<std::string, std::string>> DevPlatforms;  // "platforms_dev"

    // "bundle-{id}".
    std::string Name() const override;
    int Id() const override { return id; }
    // Built once and kept: the URL under the running platform's key of Platforms (DevPlatforms on
    // the development target when the list gave them). None, after a failure report, without one.
    std::optional<engine::Uri> Uri() const override;
    std::optional<std::filesystem::path> EmbeddedPath() const override;
    // A digest of the version's decimal text: it keys the local download cache only.
    std::optional<engine::Hash128> Hash() const override;
    // Named by the id in decimal, versioned by Hash.
    std::optional<engine::CachedAssetBundle> CacheInfo() const override;
    bool IsPersistent() const override { return persistent; }

    // The running platform's key in the v2 lists ("Android", "iOS", "Web", "macOS", "Windows");
    // none, with an error line, on any other platform.
    static std::optional<std::string> PlatformName();

    // "id", "version", "persistent", "platforms", "platforms_dev"; both reads go through one template.
    friend void from_json(const nlohmann::json& j, AssetBundleData& v);
    friend void from_node(const jsonnode::Node& j, AssetBundleData& v);
    friend void to_json(nlohmann::json& j, const AssetBundleData& v);

  private:
    mutable std::optional<engine::Uri> _uri;
};
