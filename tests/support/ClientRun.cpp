/*
 * Runs the client from launch to quit inside the test process. Start installs the services and its
 * two listeners before the boot scene loads; the frames stepped by RunUntil then let those
 * listeners record the first screen and count the ready messages. End returns at once when no run
 * is going, which lets both Start and the destructor call it.
 */
#include "support/ClientRun.h"

#include <chrono>

#include "core/ErrorReporting.h"
#include "core/Messenger.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"  // Scene.h needs it complete
#include "engine/HttpClient.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "game/ClientRoot.h"
#include "game/Startup.h"
#include "platform/PushCrashServices.h"
#include "platform/QorvaneAPI.h"

namespace testsupport {

ClientRun::ClientRun() = default;

ClientRun::~ClientRun() {
    End();
}

void ClientRun::Start() {
    End();
    engine_ = std::make_unique<engine::Engine>();
    owner_ = std::make_unique<engine::Lifetime>();
    firstScreen_.clear();
    readyCount_ = 0;
    // A fresh process has no client errors waiting to be sent; an earlier run's stay with it.
    VyxCore::ErrorReporting::PopErrors();
    platform::QorvaneAPI::SetCurrent(std::make_unique<platform::LocalQorvaneAPI>(), 3);
    platform::PushCrashServices::SetCurrent(nullptr);
    ClientRoot::Install();
    // The screens' own scenes stay: the first of them to load is recorded.
    engine::SceneManager::AddSceneLoaded([this](engine::Scene& scene, engine::LoadSceneMode) {
        const std::string& name = scene.name();
        // Later screens are ignored: IntroScreen followed by HomeScreen leaves "IntroScreen".
        if (firstScreen_.empty() && (name == "HomeScreen" || name == "IntroScreen" || name == "CombatScreen"))
            firstScreen_ = name;
    });
    Messenger::AddListener<>("MANAGERS_BECAME_READY", owner_->Watch(), [this]() { ++readyCount_; });
    engine::SceneManager::LoadScene(Startup::kSceneName);
}

bool ClientRun::RunUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) {
        engine_->Step();
        // The condition is asked again after the step, so a run that has just finished does not
        // wait on the socket.
        if (!done() && engine::HttpClient::Shared().ActiveCount() > 0)
            engine::HttpClient::Shared().WaitForActivity(std::chrono::milliseconds(10));
    }
    return done();
}

bool ClientRun::RunToFirstScreen(int maxFrames) {
    return RunUntil([this] { return !firstScreen_.empty(); }, maxFrames);
}

void ClientRun::End() {
    if (!engine_) return;
    engine_->BroadcastQuit();
    // Saving follows the quit broadcast, so preferences written by quit handlers are kept.
    engine::PlayerPrefs::Save();
    owner_.reset();
    engine_.reset();
    engine::PlayerPrefs::Close();
}

}  // namespace testsupport
