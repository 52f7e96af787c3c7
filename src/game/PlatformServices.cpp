/*
 * Supplies the options popup with its actions and prepares the debug scene, the bug reporter and
 * the web store. Install mostly registers callbacks: the options hooks run when the popup calls
 * them, the bug reporter is created when the boot scene loads, and the store is configured once
 * the portal reports ready. The hooks fetch their managers at call time instead of capturing them,
 * so a missing manager makes a command do nothing and a query answer false.
 */
#include "game/PlatformServices.h"

#include "campaign/MissionManager.h"
#include "core/Managers.h"
#include "core/Restart.h"
#include "engine/Application.h"
#include "platform/QorvaneAPI.h"
#include "platform/QorvaneStore.h"
#include "platform/QorvaneWeb.h"
#include "engine/SceneManager.h"
#include "game/DebugSceneController.h"
#include "game/Startup.h"
#include "services/BugReportingController.h"
#include "services/BugReportingPopup.h"
#include "services/DebugController.h"
#include "services/NotificationManager.h"
#include "session/AuthenticationManager.h"
#include "store/UserConsentMessagingManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/OptionsPopup.h"
#include "ui/PopupManager.h"

namespace {

void InstallOptionsServices() {
    OptionsPopup::Services hooks;
    hooks.tutorialActive = [] {
        const TutorialManager* tutorial = Managers::Tutorial();
        return tutorial && tutorial->IsActive();
    };
    hooks.tutorialMissionsOver = [] {
        const MissionManager* missions = Managers::Mission();
        // False has two meanings here: tutorial missions are still active, or there is no mission
        // manager yet.
        return missions && !missions->TutorialMissionsActive();
    };
    hooks.resetConsent = [] { UserConsentMessagingManager::ResetConsent(); };
    hooks.checkConsent = [](std::function<void()> done) {
        // The status result is dropped: done runs whatever the answer was. It is moved into the
        // inner callback so that it still exists if the answer comes later, and an empty done is
        // tolerated.
        UserConsentMessagingManager::CheckUserConsentStatus([done = std::move(done)](bool) {
            if (done) done();
        });
    };
    hooks.resetCredentials = [] {
        // The scheduled notifications' ids live in the preferences that the reset deletes: cancel
        // them first, so none of the old account fires.
        if (NotificationManager* notifications = Managers::Notification()) notifications->CancelAll();
        if (AuthenticationManager* auth = Managers::Authentication()) auth->ResetCredentials();
    };
    hooks.resetSync = [] {
        if (AuthenticationManager* auth = Managers::Authentication()) auth->ResetSync();
    };
    hooks.stopSync = [] {
        if (AuthenticationManager* auth = Managers::Authentication()) auth->StopSync();
    };
    hooks.removeQorvaneCredentials = [] {
        if (AuthenticationManager* auth = Managers::Authentication()) auth->RemoveQorvaneCredentials();
    };
    hooks.restartGame = [] { Restart::RestartGame(); };
    hooks.quitApplication = [] { engine::Application::Quit(); };
    hooks.openQorvaneWindow = [](const std::string& panel) {
        platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
        // The mobile interface is reached in two steps, either of which may give null; the request
        // is then ignored.
        if (platform::QorvaneMobile* mobile = api ? api->Mobile() : nullptr) mobile->OpenQorvaneWindow(panel);
    };
    hooks.toggleBugReporting = [] {
        // HasInstance is asked first, since the reporter doesn't exist until the boot scene has
        // loaded.
        if (BugReportingController::HasInstance()) BugReportingController::Instance()->ToggleUserReporting();
    };
    hooks.isBugReportingOn = [] {
        return BugReportingController::HasInstance() && BugReportingController::Instance()->IsUserReportingOn();
    };
    hooks.openRenderTest = [] {
        // Popups are hidden before the scene changes. The load relies on RegisterScene, which
        // Install calls below, having made the scene's name known.
        if (PopupManager* popups = Managers::Popup()) popups->HideAllPopups(true);
        engine::SceneManager::LoadScene(DebugSceneController::kSceneName);
    };
    OptionsPopup::SetServices(std::move(hooks));
}

}  // namespace

void PlatformServices::Install() {
    InstallOptionsServices();
    DebugSceneController::RegisterScene();
    // The bug reporter comes with the boot scene and stays for the whole process.
    BugReportingPopup::RegisterTemplate();
    engine::SceneManager::AddSceneLoaded([](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != Startup::kSceneName) return;
        DebugController::ApplyLogNavTrackAsError();
        // A later load of the boot scene, as after a restart, finds the existing reporter and
        // creates no second one, while the log setting above is applied on each such load.
        if (!BugReportingController::HasInstance()) BugReportingController::Create();
    });
    // The web player sells through the portal's store once the portal page has loaded; the mobile
    // builds keep their platform store.
    if (engine::Application::platform() == engine::RuntimePlatform::WebGLPlayer) {
        // Configure waits in the callback because the portal may not be ready when Install runs.
        platform::QorvaneWeb::BecameReady([] { Qorvane::Purchasing::QorvanePurchasingModule::Instance()->Configure(); });
    }
}
