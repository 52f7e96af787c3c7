#include "assets/SplashScreenManager.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "core/AppInfo.h"
#include "core/InterfaceSlots.h"
#include "core/SLog.h"
#include "engine/AssetBundle.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace {

HookSlot<double()> offsetHook("SplashScreenManager::SetDeveloperTimeOffset");

std::int64_t Seconds(const nlohmann::json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return 0;
    return it->get<std::int64_t>();
}

}  // namespace

bool SplashScreenData::IsCurrentlyScheduled() const {
    using namespace std::chrono;
    auto now = time_point_cast<seconds>(engine::Time::NowUtc());
    if (AppInfo::DevMode()) {
        const double offset = SplashScreenManager::DeveloperTimeOffset();
        if (offset != 0) now += seconds(static_cast<std::int64_t>(offset));
    }
    const std::int64_t at = now.time_since_epoch().count();
    return _startTime <= at && at < _endTime;
}

void SplashScreenManager::Startup() {
    _status = TManagerStatus::Started;
}

void SplashScreenManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

SplashScreenConfig SplashScreenManager::GetSplashScreenConfiguration() {
    SplashScreenConfig config;
    const std::string stored = engine::PlayerPrefs::GetString(SPLASH_CONFIG_KEY, "");
    if (stored.empty()) return config;
    const nlohmann::json document = nlohmann::json::parse(stored, nullptr, false);
    if (!document.is_object()) {
        SLog::Assets::Warn("Stored splash configuration does not read");
        return config;
    }
    const auto list = document.find("splashscreen");
    if (list == document.end() || !list->is_array()) return config;
    for (const auto& entry : *list) {
        if (!entry.is_object()) continue;
        SplashScreenData data;
        if (auto asset = entry.find("asset"); asset != entry.end() && asset->is_string())
            data.AssetName = asset->get<std::string>();
        if (auto id = entry.find("bundle_id"); id != entry.end() && id->is_number_integer())
            data.BundleId = id->get<int>();
        data._startTime = Seconds(entry, "start_time");
        data._endTime = Seconds(entry, "end_time");
        config.SplashScreens.push_back(std::move(data));
    }
    return config;
}

std::filesystem::path SplashScreenManager::GetSplashBundleFilepath(int bundleId) {
    return engine::Paths::PersistentDataDir() /
           ("splashscreen-bundle-" + std::to_string(bundleId) + "-local" + std::string(kBundleExtension));
}

std::optional<std::string> SplashScreenManager::GetConfiguredSplashScreen() {
    const SplashScreenConfig config = GetSplashScreenConfiguration();
    const SplashScreenData* scheduled = nullptr;
    for (const SplashScreenData& entry : config.SplashScreens) {
        if (entry.IsCurrentlyScheduled()) {
            scheduled = &entry;
            break;
        }
    }
    if (!scheduled) return std::nullopt;
    const std::filesystem::path file = GetSplashBundleFilepath(scheduled->BundleId);
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    if (const auto bundle = engine::AssetBundle::LoadFromFile(file);
        bundle && bundle->Contains(scheduled->AssetName)) {
        return scheduled->AssetName;
    }
    SLog::Assets::Warn("Erasing old splash cache");
    std::filesystem::remove(file, error);
    return std::nullopt;
}

void SplashScreenManager::SetDeveloperTimeOffset(std::function<double()> offset) {
    offsetHook.Set(std::move(offset));
}

double SplashScreenManager::DeveloperTimeOffset() {
    return offsetHook.Get() ? offsetHook.Get()() : 0.0;
}
