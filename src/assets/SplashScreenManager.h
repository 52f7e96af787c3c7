#pragma once
// The scheduled splash pictures. The schedule of the server is kept in the preferences store and
// each scheduled bundle in a file of the persistent data folder, so that the next boot can show
// the picture before any manager or the server is up.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/AssetBundle.h"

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
};

class SplashScreenManager : public GameManager {
  public:
    static constexpr const char* SPLASH_CONFIG_KEY = "splashConfiguration";
    // The file suffix of bundles.
    static constexpr std::string_view kBundleExtension = engine::AssetBundle::kFileExtension;

    void Startup() override;
    void Shutdown() override;

    // The sprite of the first entry of the stored schedule that is scheduled now, read from that
    // entry's bundle file; none when nothing is scheduled or the file is missing. A file that does
    // not hold the picture is deleted ("Erasing old splash cache") and gives none.
    static std::optional<std::string> GetConfiguredSplashScreen();
    // The stored schedule; empty when there is none or it does not read.
    static SplashScreenConfig GetSplashScreenConfiguration();
    static std::filesystem::path GetSplashBundleFilepath(int bundleId);

    // The player's developer time offset in seconds, read by the schedule in developer builds; the
    // composition root fills it (the player manager lives above this folder).
    static void SetDeveloperTimeOffset(std::function<double()> offset);
    static double DeveloperTimeOffset();
};
