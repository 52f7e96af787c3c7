#include "game/Screenshots.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "records/ServiceCombatData.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

// A name as a file name: what is not a letter, digit, "-", "_" or "." becomes "_".
std::string FilePart(const std::string& name) {
    std::string out = name.empty() ? "unnamed" : name;
    for (char& c : out) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '.';
        if (!keep) c = '_';
    }
    if (out.front() == '.') out.front() = '_';
    return out;
}

// How long (ten seconds at 60 frames a second) a popup's picture waits for the popup to end its
// opening, should it never do so.
constexpr std::int64_t kOpeningFrames = 600;

// The named popup is on the screen and still opens: it takes no touches while its own reveal
// (tiles, buttons) plays after the show sequence.
bool StillOpening(const std::string& name) {
    const PopupManager* popups = Managers::Popup();
    if (!popups) return false;
    for (const Popup* popup : popups->visiblePopups())
        if (popup->gameObject().name() == name)
            return popup->State == Popup::TState::Visible && !popup->IsTouchEnabled();
    return false;
}

}  // namespace

std::string ArtMissingLine(const engine::Display::ArtReport& report) {
    constexpr std::size_t kNamesShown = 5;
    std::string line = "art missing: " + std::to_string(report.missing);
    if (report.names.empty()) return line;
    line += " (first names ";
    for (std::size_t i = 0; i < report.names.size() && i < kNamesShown; ++i) {
        if (i > 0) line += ", ";
        line += report.names[i];
    }
    if (report.names.size() > kNamesShown) line += ", ...";
    return line + ")";
}

std::string StretchedArtLine(const std::vector<engine::Display::DrawnSprite>& drawn) {
    constexpr std::size_t kNamesShown = 5;
    int count = 0;
    std::vector<std::string> names;
    for (const auto& sprite : drawn) {
        if (!sprite.stretched) continue;
        ++count;
        if (std::find(names.begin(), names.end(), sprite.sprite) == names.end())
            names.push_back(sprite.sprite);
    }
    if (count == 0) return {};
    std::string line = "stretched art: " + std::to_string(count) + " (first names ";
    for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) {
        if (i > 0) line += ", ";
        line += names[i];
    }
    if (names.size() > kNamesShown) line += ", ...";
    return line + ")";
}

Screenshots::Screenshots(engine::Engine& engine, std::filesystem::path dir) : engine_(engine), dir_(std::move(dir)) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    ok_ = std::filesystem::is_directory(dir_, ec);
    if (!ok_) {
        engine::Log::Error("Screenshots: cannot make the folder \"" + dir_.string() + "\"");
        return;
    }
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) {
            const ScreenManager* screens = Managers::Screen();
            Queue(scene.name(), screens && screens->IsLoading());
        });
    PopupManager::PerformanceTrackingOnEndLoad().AddListener(
        owner_.Watch(), [this](const std::string& popup) { Queue(popup, false, true); });
    // A scene whose start has played out, its start-up popups closed: what the player now sees.
    Messenger::AddListener<>("SCENE_READY", owner_.Watch(), [this] {
        Queue(engine::SceneManager::GetActiveScene().name() + "-ready", false);
    });
    // The server's answer to a play of the player, by hand or by the autopilot: the board in the
    // middle of a battle, its rows filled (named <scene>-play).
    Messenger::AddListener<std::shared_ptr<ServiceCombatData>>(
        "COMBAT_UPDATED", owner_.Watch(), [this](const std::shared_ptr<ServiceCombatData>&) {
            Queue(engine::SceneManager::GetActiveScene().name() + "-play", false);
        });
    // A tutorial view that has come fully on screen (named Tutorial-<view>).
    Messenger::AddListener<std::string>("TUTORIAL_VIEW_SHOWN", owner_.Watch(), [this](const std::string& view) {
        Queue("Tutorial-" + view, false);
    });
    // Frame services run at the start of a frame: what the last frame left is what is drawn.
    serviceId_ = engine_.AddFrameService([this] { TakeDue(); });
}

Screenshots::~Screenshots() {
    if (sceneLoadedId_ != 0 && engine::Engine::HasCurrent()) engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    if (serviceId_ != 0) engine_.RemoveFrameService(serviceId_);
}

void Screenshots::Queue(const std::string& name, bool screen, bool popup) {
    // A scene gets one whole frame (its objects start and update) before it is drawn.
    pending_.push_back({name, engine::Time::frameCount(), screen, popup});
}

void Screenshots::TakeDue() {
    const std::int64_t now = engine::Time::frameCount();
    const ScreenManager* screens = Managers::Screen();
    const bool screenLoading = screens && screens->IsLoading();
    std::vector<Pending> due;
    std::erase_if(pending_, [&due, now, screenLoading](Pending& p) {
        if (p.frame + 1 >= now || (p.screen && screenLoading)) return false;
        // A popup is drawn once it has opened, as the player first sees it whole.
        if (p.popup && now - p.frame < kOpeningFrames && StillOpening(p.name)) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (const Pending& p : due) {
        char number[16];
        std::snprintf(number, sizeof number, "%03zu", written_.size() + 1);
        const std::filesystem::path file = dir_ / (std::string(number) + "-" + FilePart(p.name) + ".png");
        if (engine::Display::Capture(file)) {
            written_.push_back(file);
            std::string line =
                file.filename().string() + ": " + ArtMissingLine(engine::Display::LastMissingArt());
            if (const std::string stretched = StretchedArtLine(engine::Display::LastDrawnSprites());
                !stretched.empty())
                line += "; " + stretched;
            std::printf("%s\n", line.c_str());
        }
    }
}
