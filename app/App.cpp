/*
 * Drives one whole client run: set-up that can refuse early with exit code 1, a paced frame loop,
 * a short drain for pending pictures, and an ordered teardown. Every frame moves the report, the
 * tap script and the engine forward, then lets the battle, home or purchase run act on what that
 * frame produced. The helper runs do not end the loop themselves; Run reads their Done and Failed
 * states and picks the exit code. They all print through one StartupReport, so it has to outlive
 * their last write.
 */
#include "app/App.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <utility>

#include "app/BattleRun.h"
#include "app/HomeRun.h"
#include "app/PurchaseRun.h"
#include "app/RewardTilesReport.h"
#include "app/StartupReport.h"
#include "app/TutorialReport.h"
#include "app/TapScript.h"
#include "core/AppInfo.h"
#include "engine/Application.h"
#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "fixture/FixtureServer.h"
#include "game/Screenshots.h"
#include "net/RequestTimeout.h"
#include "net/ServerMessageHandler.h"
#include "platform/LocalNotificationService.h"
#include "platform/RecordingRewardedVideo.h"
#include "ui/PopupManager.h"
#include "ui/home/HomeSceneController.h"

namespace {

// The handler may interrupt any instruction, so it only sets this flag, whose type the language
// allows a handler to write. Both frame loops in Run read it.
volatile sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

// The action is zero-initialised, so no SA_RESTART flag is set and a blocking call that a signal
// interrupts may return early. SIGINT and SIGTERM then leave the loop by the normal path, which
// still broadcasts the quit and saves the preferences.
void InstallSignals() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

constexpr int kDefaultFrameRate = 60;
// A start-up that holds (a refused reply, a forced upgrade) would otherwise never end the run.
constexpr std::chrono::seconds kStartupLimit(60);
// The same for a battle that never leaves its screen.
constexpr std::chrono::seconds kBattleLimit(300);
// How long a run may go on past its end for the pictures still waiting (a screen's transition).
constexpr std::chrono::seconds kScreenshotLimit(10);

// The messages the transport has sent since the last call.
StartupReport::RequestSource RequestsSent() {
    // The observer and the returned source share this list, so it lives as long as either of them.
    // Reading swaps in an empty list: after two messages the next call returns both, and the call
    // after that returns none.
    auto sent = std::make_shared<std::vector<std::string>>();
    ServerMessageHandler::SetRequestObserver(
        [sent](const std::string& message) { sent->push_back(message); });
    return [sent]() { return std::exchange(*sent, {}); };
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

// The observer set by RequestsSent is global to the transport, so it is cleared here and covers
// the early returns of Run as well.
App::~App() {
    ServerMessageHandler::SetRequestObserver({});
}

// Setup must register firstScene, since the name is checked after it has run. A failure before the
// loop returns 1 at once and skips the quit broadcast and the preference save at the end.
int App::Run(const Setup& setup, const std::string& firstScene) {
    if (!options_.dataDir.empty()) engine::Paths::SetPersistentDataDir(options_.dataDir);
    InstallSignals();
    if (options_.requestTimeout) RequestTimeout::Set(*options_.requestTimeout);
    engine::EngineOptions engineOptions;
    engineOptions.realClocks = true;
    engineOptions.randomSeed =
        static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The engine is a member, but Run also destroys it by hand near its end; the local reference
    // must not be used after that.
    engine_ = std::make_unique<engine::Engine>(engineOptions);
    engine::Engine& engine = *engine_;
    if (options_.desktop) engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);

    // Each line is flushed at once, so a reader on a pipe sees it while the run is still going.
    auto report = std::make_shared<StartupReport>([](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    });
    report->Attach();
    // A popup is printed once, when its show has ended; the listener stays for the process and
    // holds the report weakly.
    PopupManager::PerformanceTrackingOnEndLoad().AddListener(
        engine::LifetimeWatch(), [weak = std::weak_ptr<StartupReport>(report)](const std::string& popup) {
            if (auto shown = weak.lock()) shown->Line("popup: " + popup);
        });
    auto rewardTiles = std::make_unique<RewardTilesReport>(
        [weak = std::weak_ptr<StartupReport>(report)](const std::string& line) {
            if (auto shown = weak.lock()) shown->Line(line);
        });
    rewardTiles->Attach();
    // This reporter is not reset by hand and lives until Run returns, after the report is gone.
    // The weak pointer makes a late line disappear instead of reaching a destroyed report.
    auto tutorials = std::make_unique<TutorialReport>([weak = std::weak_ptr<StartupReport>(report)](const std::string& line) {
        if (auto shown = weak.lock()) shown->Line(line);
    });
    tutorials->Attach();
    // Prepare comes first because the base URL is read from its result. The address is printed
    // before the probe, so a failed probe still shows which server was tried.
    if (!server_.Prepare(options_.server, options_.repliesDir)) {
        std::fprintf(stderr, "quobbly-client: %s\n", server_.error().c_str());
        return 1;
    }
    AppInfo::SetServerUrlOverride(server_.baseUrl());
    std::printf("server: %s%s\n", server_.baseUrl().c_str(),
                server_.inProcess() ? " (built-in fixture)" : "");
    std::fflush(stdout);
    if (!server_.Probe()) {
        std::fprintf(stderr, "quobbly-client: %s\n", server_.error().c_str());
        return 1;
    }
    report->SetRequestSource(RequestsSent());
    // Unlike the listeners above, this writer and those of the battle, home and purchase runs hold
    // the local pointer by reference and do not check it. None of them may write after
    // report.reset() below.
    TapScript taps(options_.taps, [&report](const std::string& line) { report->Line(line); });
    std::unique_ptr<BattleRun> battle;
    if (options_.battleMission > 0)
        battle = std::make_unique<BattleRun>(options_.battleMission,
                                             [&report](const std::string& line) { report->Line(line); });
    if (options_.noVideoAds) {
        auto video = std::make_unique<platform::RecordingRewardedVideo>();
        video->SetAvailable(false);
        platform::RewardedVideo::SetCurrent(std::move(video));
    }
    if (setup) setup(engine);
    // A run that stays on the home screen ends there once its start-up has played out.
    std::unique_ptr<HomeRun> home;
    // With a battle there is no home run, and therefore no purchase either, so a purchase option
    // has no effect beside a battle option. The main loop polls both only when no frame budget is
    // set.
    if (!battle) home = std::make_unique<HomeRun>([&report](const std::string& line) { report->Line(line); });
    std::unique_ptr<PurchaseRun> purchase;
    if (home && options_.buyItem > 0)
        purchase = std::make_unique<PurchaseRun>(options_.buyItem,
                                                 [&report](const std::string& line) { report->Line(line); });
    std::unique_ptr<Screenshots> screenshots;
    if (!options_.screenshotsDir.empty()) {
        screenshots = std::make_unique<Screenshots>(engine, options_.screenshotsDir);
        if (!screenshots->ok()) {
            std::fprintf(stderr, "quobbly-client: cannot write pictures to '%s'\n", options_.screenshotsDir.c_str());
            return 1;
        }
        // The shooter refers to the local pointer, which is reset after the loops, so the tap
        // script must not be polled past that point.
        taps.SetShooter([&screenshots](const std::string& name) { screenshots->Request(name); });
    }
    if (!engine::SceneManager::IsRegistered(firstScene)) {
        std::fprintf(stderr, "quobbly-client: no scene named '%s'\n", firstScene.c_str());
        return 1;
    }
    engine::SceneManager::LoadSceneAsync(firstScene);

    // Without a frame budget the run ends at the first screen.
    const bool untilFirstScreen = options_.frames <= 0;
    int exitCode = 0;
    const auto started = std::chrono::steady_clock::now();
    auto next = started;
    long frames = 0;
    while (!g_stop && !engine::Application::quitRequested()) {
        // The test comes before the step: with a budget of 3, frames 0, 1 and 2 are stepped and
        // the fourth pass leaves the loop.
        if (!untilFirstScreen && frames >= options_.frames) break;
        report->Poll();
        // A picture waiting for its frame shows what the player saw before the next tap.
        if (!screenshots || screenshots->idle()) taps.Poll();
        engine.Step();
        ++frames;
        // With a frame budget a battle still runs, and the frames left show what follows it.
        if (!untilFirstScreen && battle && !battle->Done() && report->ReachedFirstScreen()) {
            // The time limits below do not apply here; the frame budget is what bounds this run.
            // Once the battle is done, polling stops but stepping goes on.
            battle->Poll();
            if (battle->Failed()) {
                std::fprintf(stderr, "quobbly-client: the battle did not start\n");
                exitCode = 1;
                break;
            }
        }
        if (untilFirstScreen) {
            if (report->ConnectionLost()) {
                std::fprintf(stderr, "quobbly-client: the start-up lost its connection to the game server\n");
                exitCode = 1;
                break;
            }
            // A battle run leaves home null, so it takes the next branch even on the home screen.
            // Any other first screen without a battle ends the run there with code 0.
            if (report->ReachedFirstScreen() && home && report->FirstScreen() == HomeSceneController::kSceneName) {
                // A tap whose object is on the screen now may answer the popup the start-up waits on.
                if (!taps.NextShown()) home->Poll();
                // Done is asked again after the poll, so a purchase can begin in the same frame in
                // which the home run finishes.
                if (home->Done() && purchase && !purchase->Done()) purchase->Poll();
                if (home->Done() && (!purchase || purchase->Done())) {
                    if (purchase && purchase->Failed()) exitCode = 1;
                    break;
                }
                // The clock started before the first frame, so start-up time counts too: a
                // start-up of 50 s leaves 250 s for the popups and the purchase together.
                if (std::chrono::steady_clock::now() - started > kBattleLimit) {
                    std::fprintf(stderr, "quobbly-client: the home screen did not get ready within %lld s\n",
                                 static_cast<long long>(kBattleLimit.count()));
                    exitCode = 1;
                    break;
                }
            } else if (report->ReachedFirstScreen()) {
                if (!battle || battle->Done()) break;
                battle->Poll();
                if (battle->Failed()) {
                    std::fprintf(stderr, "quobbly-client: the battle did not start\n");
                    exitCode = 1;
                    break;
                }
                if (std::chrono::steady_clock::now() - started > kBattleLimit) {
                    std::fprintf(stderr, "quobbly-client: the battle did not end within %lld s\n",
                                 static_cast<long long>(kBattleLimit.count()));
                    exitCode = 1;
                    break;
                }
            } else if (std::chrono::steady_clock::now() - started > kStartupLimit) {
                std::fprintf(stderr, "quobbly-client: the start-up reached no first screen within %lld s\n",
                             static_cast<long long>(kStartupLimit.count()));
                exitCode = 1;
                break;
            }
        }
        // A rate of zero or below means no usable target, and it would also break the division
        // that follows.
        int rate = engine::Application::targetFrameRate();
        if (rate <= 0) rate = kDefaultFrameRate;
        // The deadline advances from the previous deadline, not from now, so small delays do not
        // add up. At 60 frames a second the step is 16,666,666 ns; a frame that took 5 ms idles
        // for the remaining 11.7 ms or so.
        next += std::chrono::nanoseconds(1'000'000'000LL / rate);
        auto now = std::chrono::steady_clock::now();
        if (next > now)
            engine::HttpClient::Shared().IdleUntil(next);  // replies arriving in the pause are taken in
        else
            next = now;  // running late: do not try to catch up
    }
    // Only the engine is stepped here, without taps or reports, so nothing new is started for the
    // player. A run stopped by a signal skips this loop and drops the waiting pictures.
    const auto ending = std::chrono::steady_clock::now();
    while (screenshots && !screenshots->idle() && !g_stop &&
           std::chrono::steady_clock::now() - ending < kScreenshotLimit) {
        engine.Step();
        engine::HttpClient::Shared().IdleUntil(std::chrono::steady_clock::now() +
                                               std::chrono::nanoseconds(1'000'000'000LL / kDefaultFrameRate));
    }
    if (screenshots)
        std::printf("screenshots: %zu in %s\n", screenshots->written().size(), options_.screenshotsDir.c_str());
    screenshots.reset();
    // The drain loop does not poll the report, so this last call lets it see those frames.
    report->Poll();
    battle.reset();
    home.reset();
    // The quit goes out while the engine and preferences still exist. Pending notifications are
    // read after it, and the save comes later still, so preferences changed during the quit are
    // included.
    engine.BroadcastQuit();
    // Local notifications: what the quit left scheduled on the device.
    if (const auto* center = dynamic_cast<const platform::LocalNotificationCenter*>(
            &platform::LocalNotificationService::Current())) {
        for (const auto& n : center->Pending()) {
            // The cast cuts toward zero: 90.7 s ahead prints as 90, and a time already past by
            // more than a second prints as negative.
            const auto in = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime - engine.NowLocal()).count();
            std::printf("[notification] \"%s\" in %llds: %s\n", n.title.c_str(), static_cast<long long>(in),
                        n.text.c_str());
        }
    }
    engine::PlayerPrefs::Save();
    rewardTiles.reset();
    report.reset();
    // The preferences are closed only after the engine is destroyed, so its teardown still finds
    // them open.
    engine_.reset();
    engine::PlayerPrefs::Close();
    return exitCode;
}
