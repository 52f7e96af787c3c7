#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "core/Restart.h"
#include "engine/SceneManager.h"
#include "game/RegistryTable.h"
#include "game/Startup.h"
#include "ui/TScreenNames.h"

namespace {

// Screens the client does not build yet load as empty scenes, so that navigation to them completes
// and the run shows where it went.
void RegisterMissingScreens() {
    for (int screen = 0; screen <= static_cast<int>(TScreen::MinigameThreeCardMonte); ++screen) {
        const auto name = TScreenNames::Get(static_cast<TScreen>(screen));
        if (name && !engine::SceneManager::IsRegistered(*name))
            engine::SceneManager::Register(*name, [](engine::Scene&) {});
    }
}

}  // namespace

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
    App app(*parsed.options);
    return app.Run(
        [](engine::Engine&) {
            // The registry's table first: the boot scene creates the registry from it.
            RegistryTable::Install();
            Startup::RegisterScene();
            Restart::RegisterScenes();
            RegisterMissingScreens();
        },
        Startup::kSceneName);
}
