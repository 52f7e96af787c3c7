/*
 * Turns an entry of the older bundle list into what a download needs: a bundle name, a URL, a
 * cache key and an embedded path. Both JSON reads fill the same fields, and Uri then picks a
 * platform map and looks up the key from PlatformName. Hash is derived from the version alone, and
 * CacheInfo pairs it with the id. The parsed URL is the only state kept between calls.
 */
#include "assets/AssetBundleData.h"

#include "core/AppInfo.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Application.h"
#include "engine/PlatformNames.h"
#include "net/JsonNodeRead.h"

namespace {

template <class J>
void ReadAssetBundleData(const J& j, AssetBundleData& v) {
    // When BeginRead refuses the value, v keeps whatever it held before.
    if (!jsonbinding::BeginRead(j, "AssetBundleData")) return;
    jsonbinding::ReadMember(j, "id", v.id);
    jsonbinding::ReadMember(j, "version", v.Version);
    jsonbinding::ReadMember(j, "persistent", v.persistent);
    jsonbinding::ReadMember(j, "platforms", v.Platforms);
    jsonbinding::ReadMember(j, "platforms_dev", v.DevPlatforms);
}

}  // namespace

void from_json(const nlohmann::json& j, AssetBundleData& v) {
    ReadAssetBundleData(j, v);
}

void from_node(const jsonnode::Node& j, AssetBundleData& v) {
    ReadAssetBundleData(j, v);
}

void to_json(nlohmann::json& j, const AssetBundleData& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "id", v.id);
    jsonbinding::WriteMember(j, "version", v.Version);
    jsonbinding::WriteMember(j, "persistent", v.persistent);
    jsonbinding::WriteMember(j, "platforms", v.Platforms);
    jsonbinding::WriteMember(j, "platforms_dev", v.DevPlatforms);
}

std::string AssetBundleData::Name() const {
    return "bundle-" + std::to_string(id);
}

std::optional<std::string> AssetBundleData::PlatformName() {
    using engine::RuntimePlatform;
    const RuntimePlatform platform = engine::Application::platform();
    switch (platform) {
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::OSXEditor:
            return "macOS";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "Windows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::WebGLPlayer:
            return "Web";
        default:
            break;
    }
    SLog::Assets::Error("Unsupported platform " + std::string(engine::PlatformName(platform)));
    return std::nullopt;
}

std::optional<engine::Uri> AssetBundleData::Uri() const {
    // Once parsed, the URL outlives later changes to the maps or the target server. A malformed
    // one is not kept, so each call parses and logs it again.
    if (_uri) return _uri;
    // The choice is between whole maps: a platform missing from DevPlatforms is not looked up in
    // Platforms.
    const auto& platforms =
        AppInfo::TargetServer() == GameServer::Development && DevPlatforms ? DevPlatforms : Platforms;
    const std::optional<std::string> key = PlatformName();
    if (!key) return std::nullopt;
    if (platforms) {
        if (auto it = platforms->find(*key); it != platforms->end()) {
            _uri = engine::Uri::Parse(it->second);
            if (!_uri) SLog::Assets::Error("Asset bundle id={0} has a malformed URL: {1}", id, it->second);
            return _uri;
        }
    }
    VyxDebug::Fail("No asset bundle URL found for platform key " + *key);
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetBundleData::EmbeddedPath() const {
    return AssetBundleNames::EmbeddedPath(Name());
}

std::optional<engine::Hash128> AssetBundleData::Hash() const {
    // Version 12 hashes the text "12", so two bundles at version 12 share a hash; the id in
    // CacheInfo tells them apart.
    return engine::Hash128::Compute(std::to_string(Version));
}

std::optional<engine::CachedAssetBundle> AssetBundleData::CacheInfo() const {
    return engine::CachedAssetBundle{std::to_string(id), *Hash()};
}
