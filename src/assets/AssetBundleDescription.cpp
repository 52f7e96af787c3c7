/*
 * Answers which hash and file name a bundle has on a platform, and converts descriptions to and
 * from JSON. Public lookups first fold editor platforms into their players and then search the
 * hash list through Find. Both JSON inputs run through one Read template, which small overloads
 * such as Member, Of and StringOf make possible. Read checks everything before it builds a
 * description, and reports bad input by throwing. Comparison and hash code ignore the order in
 * which the hashes are stored.
 */
#include "assets/AssetBundleDescription.h"

#include <nlohmann/json.hpp>

#include "assets/IAssetBundleData.h"
#include "engine/AssetBundle.h"
#include "engine/PlatformNames.h"
#include "net/JsonNodeRead.h"

namespace MeridaneGames::AssetBundle {

using engine::RuntimePlatform;

AssetBundleDescription::AssetBundleDescription(std::string name, HashMap hashes,
                                               std::set<std::string> dependencies)
    : _name(std::move(name)), _hashes(std::move(hashes)), _dependencies(std::move(dependencies)) {}

std::optional<std::string> AssetBundleDescription::FileName() const {
    return GetFileNameForPlatform(engine::Application::platform());
}

std::optional<std::string> AssetBundleDescription::GetFileNameForPlatform(RuntimePlatform platform) const {
    // The normalised platform serves both the lookup and the name, so OSXEditor finds the
    // OSXPlayer hash and gets a file name carrying the player's platform name.
    const RuntimePlatform normalized = NormalizePlatform(platform);
    auto hash = GetHashForPlatform(normalized);
    if (!hash) return std::nullopt;
    return BuildFileName(_name, normalized, *hash);
}

std::optional<engine::Hash128> AssetBundleDescription::Hash() const {
    return GetHashForPlatform(engine::Application::platform());
}

std::optional<engine::Hash128> AssetBundleDescription::GetHashForPlatform(RuntimePlatform platform) const {
    return Find(NormalizePlatform(platform));
}

// Matches the platform exactly, so callers must normalise first if they want an editor to find its
// player's hash. The scan stops at the first match; the JSON reader refuses a repeated platform,
// but the constructor does not check for one.
std::optional<engine::Hash128> AssetBundleDescription::Find(RuntimePlatform platform) const {
    for (const auto& [p, hash] : _hashes) {
        if (p == platform) return hash;
    }
    return std::nullopt;
}

std::optional<std::filesystem::path> AssetBundleDescription::EmbeddedPath() const {
    // Built from the bare name, without the platform or hash that the file name carries.
    return AssetBundleNames::EmbeddedPath(_name);
}

std::string AssetBundleDescription::BuildFileName(std::string_view name, RuntimePlatform platform,
                                                  const engine::Hash128& hash) {
    return std::string(name) + "_" + std::string(engine::PlatformName(platform)) + "_" + hash.ToString() +
           std::string(engine::AssetBundle::kFileExtension);
}

RuntimePlatform AssetBundleDescription::NormalizePlatform(RuntimePlatform platform) {
    switch (platform) {
        case RuntimePlatform::OSXEditor:
            return RuntimePlatform::OSXPlayer;
        case RuntimePlatform::WindowsEditor:
            return RuntimePlatform::WindowsPlayer;
        case RuntimePlatform::LinuxEditor:
            return RuntimePlatform::LinuxPlayer;
        default:
            return platform;
    }
}

RuntimePlatform AssetBundleDescription::NormalizedPlatform() {
    return NormalizePlatform(engine::Application::platform());
}

std::string AssetBundleDescription::ToString() const {
    return "{ Name = " + _name + " }";
}

bool operator==(const AssetBundleDescription& a, const AssetBundleDescription& b) {
    if (a._name != b._name || a._dependencies != b._dependencies) return false;
    if (a._hashes.size() != b._hashes.size()) return false;
    // Looking each platform up in b makes the order irrelevant: Android then iOS equals iOS then
    // Android. A platform b lacks gives none, which differs from any hash. Together with the equal
    // sizes this is enough as long as neither list repeats a platform.
    for (const auto& [platform, hash] : a._hashes) {
        if (b.Find(platform) != hash) return false;
    }
    return true;
}

std::size_t AssetBundleDescription::GetHashCode() const {
    // FNV-1a over the name, then over (running value, platform, hash) per platform in the
    // enumeration's order: stable across runs, unlike std::hash.
    auto mix = [](std::uint64_t value, std::uint8_t byte) { return (value ^ byte) * 1099511628211ull; };
    std::uint64_t code = 14695981039346656037ull;
    for (char c : _name) code = mix(code, static_cast<std::uint8_t>(c));
    // Walking the fixed platform list instead of _hashes gives two descriptions the same code when
    // their hashes are merely stored in another order. Dependencies are left out, so descriptions
    // differing only there share a code and are told apart by operator==.
    for (RuntimePlatform platform : engine::kAllPlatforms) {
        auto hash = Find(platform);
        if (!hash) continue;
        std::uint64_t triple = 14695981039346656037ull;
        // Shifting feeds the running value in lowest byte first, whatever the machine's own byte
        // order.
        for (int i = 0; i < 8; ++i) triple = mix(triple, static_cast<std::uint8_t>(code >> (8 * i)));
        // The enumerator's numeric value enters the code, so renumbering the platforms changes the
        // result.
        triple = mix(triple, static_cast<std::uint8_t>(platform));
        for (std::uint8_t b : hash->bytes) triple = mix(triple, b);
        code = triple;
    }
    return static_cast<std::size_t>(code);
}

void from_json(const nlohmann::json& j, AssetBundleDescription& value) {
    // ReadJson throws before the assignment, so value stays as it was when the input is bad.
    value = Json::AssetBundleDescriptionConverter::ReadJson(j);
}

void from_node(const jsonnode::Node& j, AssetBundleDescription& value) {
    value = Json::AssetBundleDescriptionConverter::ReadJson(j);
}

void to_json(nlohmann::json& j, const AssetBundleDescription& value) {
    Json::AssetBundleDescriptionConverter::WriteJson(j, value);
}

}  // namespace MeridaneGames::AssetBundle

namespace MeridaneGames::AssetBundle::Json {

namespace {

// The converter's two inputs, the serializer's value and a checked tree's node, answer alike.
using Value = nlohmann::json;
using Node = jsonnode::Node;

// Hands out a pointer to avoid copying the JSON subtree, so j must outlive the result. The Node
// overload returns the node itself, and Of turns either one into a reference.
std::optional<const Value*> Member(const Value& j, const char* name) {
    const auto it = j.find(name);
    if (it == j.end()) return std::nullopt;
    return &*it;
}
std::optional<Node> Member(const Node& j, const char* name) {
    return j.Find(name);
}
const Value& Of(const Value* j) {
    return *j;
}
const Node& Of(const Node& j) {
    return j;
}

bool IsObject(const Value& j) {
    return j.is_object();
}
bool IsObject(const Node& j) {
    return j.IsObject();
}
bool IsArray(const Value& j) {
    return j.is_array();
}
bool IsArray(const Node& j) {
    return j.IsArray();
}
bool IsNull(const Value& j) {
    return j.is_null();
}
bool IsNull(const Node& j) {
    return j.IsNull();
}
bool IsString(const Value& j) {
    return j.is_string();
}
bool IsString(const Node& j) {
    // Text is the node's raw JSON, in which only a string begins with a quote.
    return j.Text().front() == '"';
}
std::string StringOf(const Value& j) {
    return j.get<std::string>();
}
// Call only after IsString, since the first and last characters are dropped as quotes: the four
// characters "ui" give ui. A backslash means an escape sequence, which is left to the full parser.
std::string StringOf(const Node& j) {
    const std::string_view inner = j.Text().substr(1, j.Text().size() - 2);
    if (inner.find('\\') == std::string_view::npos) return std::string(inner);
    return j.Dom().get<std::string>();
}
std::string Dump(const Value& j) {
    return j.dump();
}
std::string Dump(const Node& j) {
    return j.Dom().dump();
}

// Members in the serializer's order (by name).
template <class F>
void ForEachMember(const Value& j, F&& f) {
    for (auto it = j.begin(); it != j.end(); ++it) f(it.key(), it.value());
}
template <class F>
void ForEachMember(const Node& j, F&& f) {
    // Follows name order as the other overload does, so hashes written as iOS, Android are stored
    // with Android first from either input.
    for (std::size_t i : j.ByName()) f(std::string(j.NameAt(i)), j.At(i));
}
template <class F>
void ForEachElement(const Value& j, F&& f) {
    for (const Value& item : j) f(item);
}
template <class F>
void ForEachElement(const Node& j, F&& f) {
    for (std::size_t i = 0; i < j.Size(); ++i) f(j.At(i));
}

// Only the name is required: hashes or dependencies that are missing or null read as empty.
template <class J>
AssetBundleDescription Read(const J& json) {
    if (!IsObject(json)) throw JsonSerializationException("An asset bundle description is not a JSON object");
    const auto name = Member(json, "name");
    if (!name || !IsString(Of(*name))) {
        throw JsonSerializationException("An asset bundle description has no name");
    }
    const std::string bundleName = StringOf(Of(*name));
    AssetBundleDescription::HashMap hashes;
    if (const auto list = Member(json, "hashes"); list && !IsNull(Of(*list))) {
        if (!IsObject(Of(*list)))
            throw JsonSerializationException("The hashes of bundle " + bundleName + " are not an object");
        ForEachMember(Of(*list), [&](const std::string& key, const auto& value) {
            auto platform = engine::ParsePlatform(key);
            if (!platform)
                throw JsonSerializationException("Could not parse unknown asset bundle target " + key);
            // A value that is not a string is not refused for its type. Its JSON text goes to the
            // hash parser instead, so null becomes the text null and the error below can quote it.
            const std::string text = IsString(value) ? StringOf(value) : Dump(value);
            const engine::Hash128 hash = engine::Hash128::Parse(text);
            if (!hash.isValid()) {
                throw JsonSerializationException("Invalid hash " + text + " found in bundle " + bundleName +
                                                 " for platform " + key);
            }
            // Compares parsed platforms, not key text, so two keys that parse to the same platform
            // clash as well. This keeps one hash per platform, which the equality test relies on.
            for (const auto& [known, unused] : hashes) {
                if (known == *platform) {
                    throw JsonSerializationException(
                        "An item with the same key has already been added. Key: " + key);
                }
            }
            hashes.emplace_back(*platform, hash);
        });
    }
    std::set<std::string> dependencies;
    if (const auto list = Member(json, "dependencies"); list && !IsNull(Of(*list))) {
        if (!IsArray(Of(*list)))
            throw JsonSerializationException("The dependencies of bundle " + bundleName + " are not a list");
        ForEachElement(Of(*list), [&](const auto& item) {
            if (!IsString(item))
                throw JsonSerializationException("A dependency of bundle " + bundleName + " is not a name");
            // A dependency listed twice collapses into one entry without an error, unlike a
            // repeated platform.
            dependencies.insert(StringOf(item));
        });
    }
    return AssetBundleDescription(bundleName, std::move(hashes), std::move(dependencies));
}

}  // namespace

AssetBundleDescription AssetBundleDescriptionConverter::ReadJson(const nlohmann::json& json) {
    return Read(json);
}

AssetBundleDescription AssetBundleDescriptionConverter::ReadJson(const jsonnode::Node& json) {
    return Read(json);
}

void AssetBundleDescriptionConverter::WriteJson(nlohmann::json& json, const AssetBundleDescription& value) {
    // All three members are written even when empty, so a description read without hashes is
    // written back with an empty object there.
    json = nlohmann::json::object();
    json["name"] = value.Name();
    nlohmann::json members = nlohmann::json::object();
    for (const auto& [platform, hash] : value.Hashes())
        members[std::string(engine::PlatformName(platform))] = hash.ToString();
    json["hashes"] = std::move(members);
    json["dependencies"] = value.Dependencies();
}

}  // namespace MeridaneGames::AssetBundle::Json
