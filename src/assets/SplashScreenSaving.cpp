// The saving half of the splash screens: the schedule of every reply is stored, and each of its
// bundles is copied into a file of the persistent data folder for the next boot.
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>

#include "assets/AssetBundleManager.h"
#include "assets/SplashScreenManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"

namespace {

// The id follows the prefix with no separator, so bundle 12 is kept under "splashVersion_v312".
// Reading and saving must both build the key here, or a saved version is not found again.
std::string VersionKey(int bundleId) {
    return std::string(SplashScreenManager::SPLASH_VERSION_KEY) + std::to_string(bundleId);
}

}  // namespace

// SplashConfig starts as an empty schedule, not as none. Without an earlier reply the routine
// therefore runs over no entries, and the warning appears only after a reply whose schedule did
// not read.
void SplashScreenManager::Startup() {
    if (SplashConfig) {
        StartCoroutine(SaveSplashScreenAssets());
    } else {
        SLog::Assets::Warn(
            "Received no splash screen configuration on startup, unable to save splash screen assets");
    }
    _status = TManagerStatus::Started;
}

void SplashScreenManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr field;
    if (!response.TryGetField("splashscreen_data", field) || !field) return;
    const std::string text = field->print();
    SplashConfig = SplashScreenConfig::FromNode(field);
    if (SplashConfig) {
        for (const SplashScreenData& entry : SplashConfig->SplashScreens)
            VyxDebug::Assert(entry.BundleId != 0, entry.AssetName + " asset bundle is 0");
    }
    // The text is stored even when FromNode gave none, so the preferences follow the latest reply
    // that carried the field, readable or not.
    engine::PlayerPrefs::SetString(SPLASH_CONFIG_KEY, text);
    // During start-up the schedule comes with "init", before Startup, which starts the saving.
    if (_status == TManagerStatus::Started) StartCoroutine(SaveSplashScreenAssets());
    if (!legacyDeleted_) DeleteLegacySplashscreens();
    legacyDeleted_ = true;
}

std::optional<CachedBundle> SplashScreenManager::GetCachedVersion(int bundleId) const {
    const std::string stored = engine::PlayerPrefs::GetString(VersionKey(bundleId), "");
    if (stored.empty()) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value that is neither null nor
    // an object, so it ends in the warning below. A stored "null" means no version and returns
    // without a log line.
    const nlohmann::json document = nlohmann::json::parse(stored, nullptr, false);
    if (document.is_null()) return std::nullopt;
    const auto id = document.is_object() ? document.find("Id") : document.end();
    const auto hash = document.is_object() ? document.find("Hash") : document.end();
    if (!document.is_object() || id == document.end() || !id->is_number_integer() || hash == document.end() ||
        !hash->is_string()) {
        SLog::Assets::Warn("Saved splash version " + VersionKey(bundleId) + " does not read");
        return std::nullopt;
    }
    return CachedBundle{id->get<int>(), hash->get<std::string>()};
}

void SplashScreenManager::SaveCachedVersion(const std::optional<CachedBundle>& version, int bundleId) {
    // The remembered version goes first, so that a later save routine reads the stored one unless
    // the caller sets it again afterwards.
    savedBundles_.erase(bundleId);
    const nlohmann::json document =
        version ? nlohmann::json{{"Id", version->Id}, {"Hash", version->Hash}} : nlohmann::json(nullptr);
    engine::PlayerPrefs::SetString(VersionKey(bundleId), document.dump());
}

engine::Routine SplashScreenManager::SaveSplashScreenAssets() {
    // A copy: a newer reply replaces the schedule while this routine waits for a download.
    const std::vector<SplashScreenData> entries =
        SplashConfig ? SplashConfig->SplashScreens : std::vector<SplashScreenData>{};
    std::set<int> handled;
    for (const SplashScreenData& entry : entries) {
        const int bundleId = entry.BundleId;
        // Entries may share a bundle: ids 5, 5, 9 handle 5 once and then 9. The id is recorded
        // before the checks, so a bundle missing from the list is also logged once per routine.
        if (!handled.insert(bundleId).second) continue;
        Ostrolux::AssetBundleManager* assets = Managers::Assets();
        const std::optional<engine::Hash128> hash = assets ? assets->GetBundleHash(bundleId) : std::nullopt;
        if (!hash) {
            SLog::Assets::Warn("Splash screen " + entry.AssetName + ": bundle " + std::to_string(bundleId) +
                               " is not in the bundle list, not saved");
            continue;
        }
        const CachedBundle current{bundleId, hash->ToString()};
        std::error_code error;
        const std::filesystem::path file = GetSplashBundleFilepath(bundleId);
        const auto known = savedBundles_.find(bundleId);
        const bool saved =
            known != savedBundles_.end() ? known->second == current : GetCachedVersion(bundleId) == current;
        // A matching version is not enough, since the file may have been removed. An error while
        // looking counts as no file and leads to a new save.
        if (saved && std::filesystem::exists(file, error)) {
            savedBundles_[bundleId] = current;
            continue;
        }
        // The callback holds copies of the version and the path, because it runs during the wait
        // below and must not depend on the loop's locals.
        auto save = [this, current, file](std::span<const std::byte> bytes) {
            std::string reason;
            const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            // The file is written before its version. If writing fails, or the run ends in
            // between, the old version stays stored and the next routine saves the bundle again.
            if (!engine::Paths::WriteAllBytes(file, data, reason)) {
                SLog::Assets::Error("Splash bundle " + std::to_string(current.Id) + " not saved: " + reason);
                return;
            }
            SaveCachedVersion(current, current.Id);
            // This must follow SaveCachedVersion, which erases the remembered entry of the same
            // id.
            savedBundles_[current.Id] = current;
        };
        co_yield assets->LoadRawBundle(bundleId, std::move(save));
    }
}

// The error_code overloads keep a file system failure from throwing out of OnAPIResponse; the
// outcome is ignored.
void SplashScreenManager::DeleteLegacySplashscreens() {
    std::error_code error;
    const std::filesystem::path legacy = GetLegacySplashBundleFilepath();
    if (std::filesystem::exists(legacy, error)) std::filesystem::remove(legacy, error);
}
