#include "app/App.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "core/AppInfo.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

void InstallSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

constexpr int kDefaultFrameRate = 60;

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() = default;

int App::Run(const Setup& setup, const std::string& firstScene) {
    if (!options_.dataDir.empty()) engine::Paths::SetPersistentDataDir(options_.dataDir);
    InstallSignals();
    engine::EngineOptions engineOptions;
    engineOptions.realClocks = true;
    engineOptions.randomSeed =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    engine::Engine& engine = *engine_;

    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        std::printf("scene: %s\n", scene.name().c_str());
        std::fflush(stdout);
    });
    if (!server_.Prepare(options_.server)) {
        std::fprintf(stderr, "quobbly-client: %s\n", server_.error().c_str());
        return 1;
    }
    AppInfo::SetServerUrlOverride(server_.baseUrl());
    std::printf("server: %s%s\n", server_.baseUrl().c_str(), server_.inProcess() ? " (built-in fixture)" : "");
    std::fflush(stdout);
    if (!server_.Probe()) {
        std::fprintf(stderr, "quobbly-client: %s\n", server_.error().c_str());
        return 1;
    }
    if (setup) setup(engine);
    if (!engine::SceneManager::IsRegistered(firstScene)) {
        std::fprintf(stderr, "quobbly-client: no scene named '%s'\n", firstScene.c_str());
        return 1;
    }
    engine::SceneManager::LoadSceneAsync(firstScene);

    auto next = std::chrono::steady_clock::now();
    long frames = 0;
    while (!g_stop && !engine::Application::quitRequested()) {
        if (options_.frames > 0 && frames >= options_.frames) break;
        engine.Step();
        ++frames;
        int rate = engine::Application::targetFrameRate();
        if (rate <= 0) rate = kDefaultFrameRate;
        next += std::chrono::nanoseconds(1'000'000'000LL / rate);
        auto now = std::chrono::steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else
            next = now;  // running late: do not try to catch up
    }
    engine.BroadcastQuit();
    engine::PlayerPrefs::Save();
    engine_.reset();
    engine::PlayerPrefs::Close();
    return 0;
}
