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
    App app(*parsed.options);
    return app.Run([](engine::Engine&) { ClientRoot::Install(); }, Startup::kSceneName);
}
