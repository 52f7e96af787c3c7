#pragma once
// The scheduled splash pictures. The schedule of the server is kept in the preferences store and
// each scheduled bundle in a file of the persistent data folder, so that the next boot can show
// the picture before any manager or the server is up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/AssetBundle.h"
#include "engine/Routine.h"
#include "engine/SpriteCollection.h"
#include "net/JSONObject.h"

struct SplashScreenData {
    std::string AssetName;        // "asset"
    int BundleId = 0;             // "bundle_id"
    std::int64_t _startTime = 0;  // "start_time", seconds since 1970 UTC
    std::int64_t _endTime = 0;    // "end_time"

    // Start inclusive, end exclusive, compared as instants (independent of the time zone).
    bool IsCurrentlyScheduled() const;
};

struct SplashScreenConfig {
    std::vector<SplashScreenData> SplashScreens;  // "splashscreen"

    // The schedule of a JSON text; none when the text is not an object.
    static std::optional<SplashScreenConfig> FromJson(std::string_view text);
    // FromJson of the node's text, read from the node itself when every value there is plain.
    static std::optional<SplashScreenConfig> FromNode(const VyxCore::Data::JSONObjectPtr& node);
};

// The version of a saved splash bundle: its id and the content hash it had when saved.
struct CachedBundle {
    int Id = 0;
    std::string Hash;  // 32 hexadecimal digits

    bool operator==(const CachedBundle&) const = default;
};

class SplashScreenManager : public GameManager {
  public:
    static constexpr const char* SPLASH_CONFIG_KEY = "splashConfiguration";
    static constexpr const char* SPLASH_VERSION_KEY = "splashVersion_v3";
    // The file suffix of bundles.
    static constexpr std::string_view kBundleExtension = engine::AssetBundle::kFileExtension;

    // The schedule of the latest reply that carried one; none when that reply's was not a schedule.
    std::optional<SplashScreenConfig> SplashConfig = SplashScreenConfig{};

    void Startup() override;
    void Shutdown() override;
    // Takes "splashscreen_data": stores it and, once started, saves its bundles.
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The sprite of the first entry of the stored schedule that is scheduled now, read from that
    // entry's bundle file (the bundle is closed, the sprite kept); none when nothing is scheduled
    // or the file is missing. A file that does not hold the picture is deleted ("Erasing old
    // splash cache") and gives none.
    static engine::SpriteCollectionPtr GetConfiguredSplashScreen();
    // The stored schedule; empty when there is none or it does not read.
    static SplashScreenConfig GetSplashScreenConfiguration();
    static std::filesystem::path GetSplashBundleFilepath(int bundleId);
    // The file of an older client, holding one bundle for every schedule.
    static std::filesystem::path GetLegacySplashBundleFilepath();

    std::optional<CachedBundle> GetCachedVersion(int bundleId) const;
    void SaveCachedVersion(const std::optional<CachedBundle>& version, int bundleId);
    // Saves each bundle of the current schedule once, when its saved version or its file is not
    // the bundle list's current one. A bundle the list does not know is skipped with a log line.
    engine::Routine SaveSplashScreenAssets();
    void DeleteLegacySplashscreens();

    // The player's developer time offset in seconds, read by the schedule in developer builds; the
    // composition root fills it (the player manager lives above this folder).
    static void SetDeveloperTimeOffset(std::function<double()> offset);
    static double DeveloperTimeOffset();

  private:
    // The versions this manager saved or found saved: a later save routine of the run compares
    // with them rather than reading and parsing the stored version again.
    std::map<int, CachedBundle> savedBundles_;
    // The legacy file is looked for once a run: only an older client writes it.
    bool legacyDeleted_ = false;
};
