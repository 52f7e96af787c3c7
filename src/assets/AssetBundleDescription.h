#pragma once
// The bundle builder's description of one bundle: its name, one content hash per build target
// and the names of the bundles it depends on (kept, never loaded). Its JSON form is read and
// written by AssetBundleDescriptionConverter:
//   {"name": "ui", "hashes": {"Android": "<32 hex digits>", ...}, "dependencies": ["shared"]}
#include <cstddef>
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Hash128.h"

namespace jsonnode {
class Node;
}

namespace MeridaneGames::AssetBundle {

class AssetBundleDescription {
  public:
    // Platform to hash, in the order the hashes were given.
    using HashMap = std::vector<std::pair<engine::RuntimePlatform, engine::Hash128>>;

    AssetBundleDescription() = default;
    AssetBundleDescription(std::string name, HashMap hashes, std::set<std::string> dependencies);

    const std::string& Name() const { return _name; }
    const HashMap& Hashes() const { return _hashes; }
    const std::set<std::string>& Dependencies() const { return _dependencies; }

    // The file name for the normalised running platform; none without a hash for it.
    std::optional<std::string> FileName() const;
    std::optional<std::string> GetFileNameForPlatform(engine::RuntimePlatform platform) const;
    std::optional<engine::Hash128> Hash() const;
    std::optional<engine::Hash128> GetHashForPlatform(engine::RuntimePlatform platform) const;
    // The streaming folder, "EmbeddedAssetBundles", the name; none for a name that is not safe.
    std::optional<std::filesystem::path> EmbeddedPath() const;

    // "{name}_{platform}_{hash}" and the bundle file extension.
    static std::string BuildFileName(std::string_view name, engine::RuntimePlatform platform,
                                     const engine::Hash128& hash);
    // The editor platforms read their player's hashes; every other platform stands for itself.
    static engine::RuntimePlatform NormalizePlatform(engine::RuntimePlatform platform);
    static engine::RuntimePlatform NormalizedPlatform();

    // "{ Name = <name> }".
    std::string ToString() const;
    // Equal names and dependency sets, and the same hash for every platform.
    friend bool operator==(const AssetBundleDescription& a, const AssetBundleDescription& b);
    // Equal descriptions have equal codes; the same on every run.
    std::size_t GetHashCode() const;

  private:
    // The hash stored under exactly that platform.
    std::optional<engine::Hash128> Find(engine::RuntimePlatform platform) const;

    std::string _name;
    HashMap _hashes;
    std::set<std::string> _dependencies;
};

// from_json, from_node (a checked tree's node, read in place) and to_json go through the converter.
void from_json(const nlohmann::json& j, AssetBundleDescription& value);
void from_node(const jsonnode::Node& j, AssetBundleDescription& value);
void to_json(nlohmann::json& j, const AssetBundleDescription& value);

}  // namespace MeridaneGames::AssetBundle

namespace MeridaneGames::AssetBundle::Json {

// A description that does not read.
class JsonSerializationException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class AssetBundleDescriptionConverter {
  public:
    // Throws JsonSerializationException for an unknown platform ("Could not parse unknown asset
    // bundle target X"), an invalid hash ("Invalid hash H found in bundle B for platform P"), a
    // platform given twice, or a malformed value.
    static AssetBundleDescription ReadJson(const nlohmann::json& json);
    // The same read over a checked tree's node.
    static AssetBundleDescription ReadJson(const jsonnode::Node& json);
    static void WriteJson(nlohmann::json& json, const AssetBundleDescription& value);
};

}  // namespace MeridaneGames::AssetBundle::Json
