#include "app/StartupReport.h"

#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/SceneManager.h"
#include "ui/TScreenNames.h"

namespace {

constexpr const char* kLostConnectionScene = "LostConnection";

bool IsScreenScene(const std::string& name) {
    for (int screen = 0; screen <= static_cast<int>(TScreen::MinigameThreeCardMonte); ++screen) {
        const auto sceneName = TScreenNames::Get(static_cast<TScreen>(screen));
        if (sceneName && *sceneName == name) return true;
    }
    return false;
}

}  // namespace

StartupReport::StartupReport(Writer writer) : writer_(std::move(writer)) {}

StartupReport::~StartupReport() {
    owner_.End();
    if (sceneLoadedId_ != 0 && engine::Engine::HasCurrent())
        engine::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
}

void StartupReport::Attach() {
    sceneLoadedId_ = engine::SceneManager::AddSceneLoaded(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene.name()); });
    // The registry repeats its progress every frame while a stage waits: only changes are news.
    Messenger::AddListener<int>("INIT_PROGRESS", owner_.Watch(), [this](int percent) {
        if (percent == lastProgress_) return;
        lastProgress_ = percent;
        Write("progress: " + std::to_string(percent) + "%");
    });
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner_.Watch(), [this]() {
        ready_ = true;
        Write("MANAGERS_BECAME_READY");
    });
}

void StartupReport::Poll() {
    if (!requests_) return;
    for (const std::string& message : requests_()) writer_("request: " + message);
}

void StartupReport::Write(const std::string& line) {
    // A reply comes after its request: the requests sent so far go first.
    Poll();
    writer_(line);
}

void StartupReport::OnSceneLoaded(const std::string& name) {
    Write("scene: " + name);
    if (name == kLostConnectionScene) {
        connectionLost_ = true;
        return;
    }
    if (!ready_ || ReachedFirstScreen() || !IsScreenScene(name)) return;
    firstScreen_ = name;
    Write("first screen: " + name);
}
