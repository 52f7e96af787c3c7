#pragma once
// The command line of quobbly-client.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    std::string server;   // empty: the default server
    std::string dataDir;  // empty: the user's data folder
    std::string repliesDir;  // not empty: the built-in fixture server answers from this folder
    std::string screenshotsDir;  // not empty: pictures of each scene and popup go there
    long frames = -1;     // > 0: step that many frames, then exit
    // Objects to tap for the player, in order, each once it is shown.
    std::vector<std::string> taps;
    // > 0: after the first screen, fight this mission with the autopilot until the battle is left.
    int battleMission = 0;
    // > 0: once the home screen is ready, buy this store item as from the shop.
    int buyItem = 0;
    // Seconds a game request waits for its answer before it fails; none: the transport's default.
    std::optional<double> requestTimeout;
    // The local mediation service has no rewarded video (the house ad then stands in, if allowed).
    bool noVideoAds = false;
    // The client runs as the desktop player: no ads, the loot booster in their place.
    bool desktop = false;
    bool help = false;
};

struct AppOptionsResult {
    std::optional<AppOptions> options;  // none: `error` says why
    std::string error;
};

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
const char* AppUsage();
