/*
 * Picks the splash screen to show from a schedule kept in the player preferences.
 * GetConfiguredSplashScreen reads the stored text through FromJson, takes the first entry whose
 * time window holds the present moment, and loads its asset from a bundle file that must already
 * lie in the persistent folder. FromNode reads the same schedule from a parsed node and turns to
 * FromJson where the two reads might differ, so a change to one reader needs its match in the
 * other. In developer mode a hook shifts the clock.
 */
#include "assets/SplashScreenManager.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/AppInfo.h"
#include "core/InterfaceSlots.h"
#include "core/SLog.h"
#include "engine/AssetBundle.h"
#include "engine/Narrow.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "net/JsonNumber.h"

namespace {

HookSlot<double()> offsetHook("SplashScreenManager::SetDeveloperTimeOffset");

// A whole number of the stored schedule; one that does not fit is logged and gives `fallback`.
template <class T>
T Number(const nlohmann::json& entry, const char* key, T fallback) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return fallback;
    const std::optional<T> value = jsonbinding::NumberOf<T>(*it);
    if (!value)
        SLog::Assets::Error(std::string("Splash schedule: ") + key + " " + it->dump() + " is out of range");
    return value.value_or(fallback);
}

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

// Each name of the object once: the text's read keeps the last of a repeated name, the node's
// lookup the first.
bool NamesOnce(JSONObject& object) {
    const std::vector<std::string_view>& names = object.keys();
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (names[i] == names[j]) return false;
    return true;
}

// A number's integer digits as the text's read takes them; none for a fraction, an exponent or
// digits beyond T.
template <class T>
std::optional<T> PlainInteger(JSONObject& node) {
    const std::string_view text = node.baseString();
    T value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "42" gives 42, "4.5" stops at the point, "1e3" stops at the
    // e, and 3000000000 is out of range for a 32-bit int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The entry's member as Number reads it; false when its value is not plain.
bool PlainTime(const JSONObjectPtr& entry, std::string_view name, std::int64_t& time) {
    JSONObjectPtr member;
    time = 0;
    // A missing or non-number time counts as plain and stays 0, as Number would give; false is
    // kept for a number that FromJson must read.
    if (!entry->TryGetField(name, member) || member->type() != JSONObject::Type::NUMBER) return true;
    const std::optional<std::int64_t> value = PlainInteger<std::int64_t>(*member);
    time = value.value_or(0);
    return value.has_value();
}

}  // namespace

std::optional<SplashScreenConfig> SplashScreenConfig::FromNode(const JSONObjectPtr& node) {
    using Type = JSONObject::Type;
    // Prints the node and reads all of it again, so entries gathered so far are discarded. A null
    // node gives empty text, which does not parse, hence none.
    const auto fromText = [&node] { return FromJson(node ? node->print() : std::string()); };
    if (!node || node->type() != Type::OBJECT || !NamesOnce(*node)) return fromText();
    SplashScreenConfig config;
    JSONObjectPtr list;
    // An object without the list gives an empty configuration, not none; FromJson does the same.
    if (!node->TryGetField("splashscreen", list) || list->type() != Type::ARRAY) return config;
    for (const JSONObjectPtr& entry : list->list()) {
        if (entry->type() != Type::OBJECT) continue;
        if (!NamesOnce(*entry)) return fromText();
        SplashScreenData data;
        JSONObjectPtr member;
        if (entry->TryGetField("asset", member) && member->type() == Type::STRING) {
            // A backslash can start an escape sequence, which is left to the JSON parser behind
            // FromJson.
            if (member->baseString().find('\\') != std::string_view::npos) return fromText();
            data.AssetName = member->str();
        }
        if (entry->TryGetField("bundle_id", member) && member->type() == Type::NUMBER) {
            const std::optional<int> id = PlainInteger<int>(*member);
            if (!id) return fromText();
            data.BundleId = *id;
        }
        if (!PlainTime(entry, "start_time", data._startTime) || !PlainTime(entry, "end_time", data._endTime))
            return fromText();
        config.SplashScreens.push_back(std::move(data));
    }
    return config;
}

bool SplashScreenData::IsCurrentlyScheduled() const {
    using namespace std::chrono;
    std::int64_t at = time_point_cast<seconds>(engine::Time::NowUtc()).time_since_epoch().count();
    if (AppInfo::DevMode()) {
        const double offset = SplashScreenManager::DeveloperTimeOffset();
        const std::optional<std::int64_t> shift = engine::Narrow<std::int64_t>(offset);
        std::int64_t shifted = 0;
        // A shift that does not fit, or that would overflow the sum, leaves the real time in
        // place.
        if (shift && !__builtin_add_overflow(at, *shift, &shifted)) {
            at = shifted;
        } else {
            SLog::Assets::Error("Splash schedule: the time offset " + std::to_string(offset) +
                                " is out of range");
        }
    }
    // The start is inside and the end outside: with 100 and 200, the times 100 and 199 match and
    // 200 does not, so back-to-back entries do not overlap. Missing times read as 0 and 0, an
    // empty window.
    return _startTime <= at && at < _endTime;
}

void SplashScreenManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

std::optional<SplashScreenConfig> SplashScreenConfig::FromJson(std::string_view text) {
    // With exceptions off, malformed text gives a discarded value, which is not an object, so the
    // result is none.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    SplashScreenConfig config;
    const auto list = document.find("splashscreen");
    if (list == document.end() || !list->is_array()) return config;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        SplashScreenData data;
        if (auto asset = entry.find("asset"); asset != entry.end() && asset->is_string())
            data.AssetName = asset->get<std::string>();
        // Stricter than the times below: an id written as 3.0 keeps the default, while a time may
        // be any number that Number can convert.
        if (auto id = entry.find("bundle_id"); id != entry.end() && id->is_number_integer())
            data.BundleId = Number(entry, "bundle_id", data.BundleId);
        data._startTime = Number<std::int64_t>(entry, "start_time", 0);
        data._endTime = Number<std::int64_t>(entry, "end_time", 0);
        config.SplashScreens.push_back(std::move(data));
    }
    return config;
}

SplashScreenConfig SplashScreenManager::GetSplashScreenConfiguration() {
    const std::string stored = engine::PlayerPrefs::GetString(SPLASH_CONFIG_KEY, "");
    if (stored.empty()) return {};
    std::optional<SplashScreenConfig> config = SplashScreenConfig::FromJson(stored);
    // Having nothing stored is normal and stays silent; text that does not read is logged and
    // gives an empty schedule.
    if (!config) SLog::Assets::Warn("Stored splash configuration does not read");
    return config.value_or(SplashScreenConfig{});
}

std::filesystem::path SplashScreenManager::GetSplashBundleFilepath(int bundleId) {
    return engine::Paths::PersistentDataDir() /
           ("splashscreen-bundle-" + std::to_string(bundleId) + "-local" + std::string(kBundleExtension));
}

std::filesystem::path SplashScreenManager::GetLegacySplashBundleFilepath() {
    return engine::Paths::PersistentDataDir() / ("splashscreen-bundle-local" + std::string(kBundleExtension));
}

engine::SpriteCollectionPtr SplashScreenManager::GetConfiguredSplashScreen() {
    const SplashScreenConfig config = GetSplashScreenConfiguration();
    const SplashScreenData* scheduled = nullptr;
    for (const SplashScreenData& entry : config.SplashScreens) {
        // The first match in list order wins; if its file is missing or bad, later entries are not
        // tried.
        if (entry.IsCurrentlyScheduled()) {
            scheduled = &entry;
            break;
        }
    }
    if (!scheduled) return nullptr;
    const std::filesystem::path file = GetSplashBundleFilepath(scheduled->BundleId);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nullptr;
    if (const auto bundle = engine::AssetBundle::LoadFromFile(file);
        bundle && bundle->Contains(scheduled->AssetName)) {
        engine::SpriteCollectionPtr sprite = bundle->LoadAsset<engine::SpriteCollection>(scheduled->AssetName);
        // The sprite is handed out after this call, so loaded assets have to outlive the bundle,
        // which is what false asks for.
        bundle->Unload(false);
        if (sprite) return sprite;
    }
    SLog::Assets::Warn("Erasing old splash cache");
    // Reached when the bundle does not load, lacks the asset or gives no sprite. Once the file is
    // gone, later calls stop at the exists check until a new one is written.
    std::filesystem::remove(file, error);
    return nullptr;
}

void SplashScreenManager::SetDeveloperTimeOffset(std::function<double()> offset) {
    offsetHook.Set(std::move(offset));
}

double SplashScreenManager::DeveloperTimeOffset() {
    return offsetHook.Get() ? offsetHook.Get()() : 0.0;
}
