#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "game/ClientRoot.h"
#include "game/Startup.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    AppOptionsResult parsed = ParseAppOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "quobbly-client: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::fputs(AppUsage(), stdout);
        return 0;
    }
    AppOptions options = *parsed.options;
    // Without taps of its own the run stands in for the player on the one question the start-up
    // may ask: it resumes a battle that a restart interrupted, which keeps the battle and sends
    // nothing, and ends on the combat screen.
    if (options.taps.empty()) options.taps.emplace_back("/V2Container/ResumeBattlePopup/ActionButton");
    App app(options);
    return app.Run([](engine::Engine&) { ClientRoot::Install(); }, Startup::kSceneName);
}
