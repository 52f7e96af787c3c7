/*
 * Keeps one object alive across scene loads, which sets up the platform API and turns its named
 * events into login, credential and restart steps. OnEnable claims the single slot and runs
 * Configure, which fills the shared settings, initialises the API and registers HandleQorvaneEvent
 * as listener. The events refresh _account and drive two flags: _hasLogged records a login, and
 * _authChanged remembers that the token changed while the managers were ready. That second flag is
 * acted on when the platform window closes, where OnClosed restarts the game.
 */
#include "session/QorvGameObject.h"

#include <string_view>
#include <vector>

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "engine/Application.h"
#include "engine/CrashReports.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "services/AnalyticsManager.h"
#include "session/AuthenticationManager.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// The desktop builds; none of them is made on this machine.
constexpr bool kSteamBuild = false;
constexpr bool kEpicBuild = false;
constexpr bool kStandaloneBuild = false;
// This and kWebBuild are compile-time false, so the branches that test them are still compiled and
// type-checked but do not run.
constexpr bool kDesktopBuild = kSteamBuild || kEpicBuild || kStandaloneBuild;
constexpr bool kWebBuild = false;
// The publisher's mobile API host; no QorvaneConstants class overrides it in this build.
constexpr const char* kDefaultApiDomain = "mobile-api.qorvane.test";

// The function-local static is built on first use, so a caller gets a constructed handle however
// early it asks.
engine::Handle<QorvGameObject>& Single() {
    static engine::Handle<QorvGameObject> instance;
    return instance;
}

bool Development() {
    return engine::Application::isDebugBuild();
}

bool RegistryReady() {
    return VyxCore::AbstractManagers::IsReady();
}

void SetCrashKey(const std::string& key, const std::string& value) {
    // While there is no analytics manager the key goes straight to the crash reporter, so a user
    // change early in the start-up is recorded too.
    if (AnalyticsManager* analytics = Managers::Analytics()) {
        analytics->SetExceptionReportCustomKey(key, value);
    } else {
        engine::CrashReports::SetCustomKey(key, value);
    }
}

platform::QorvaneFields CommonProperties() {
    platform::QorvaneFields fields;
    const AnalyticsManager* analytics = Managers::Analytics();
    if (!analytics) return fields;
    // Held in a named local because items() only refers to the object it walks; a temporary could
    // be gone before the loop reads it.
    const AnalyticsManager::Fields common = analytics->CommonProperties();
    // A text value is taken without its JSON quotes and anything else is dumped, so the number 3
    // becomes "3" and true becomes "true".
    for (const auto& [name, value] : common.items())
        fields.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    return fields;
}

std::string Suffix(const std::string& eventName) {
    const std::string_view prefix = platform::QorvaneAPI::kEventPrefix;
    // Searching backwards from position 0 tests the start of the name alone. A name without the
    // prefix gives an empty suffix, which HandleQorvaneEvent logs as not handled.
    if (eventName.rfind(prefix, 0) != 0) return {};
    return eventName.substr(prefix.size());
}

const char* DesktopName() {
    if (kSteamBuild) return "Steam";
    if (kEpicBuild) return "Epic";
    return "Standalone";
}

}  // namespace

// False when no object lives, so callers need not test Instance() first.
bool QorvGameObject::HasLogged() {
    const QorvGameObject* instance = Single().get();
    return instance != nullptr && instance->_hasLogged;
}

QorvGameObject* QorvGameObject::Instance() {
    return Single().get();
}

std::string QorvGameObject::GetAPIDomain() {
    return kDefaultApiDomain;
}

std::string QorvGameObject::GetAdjustAppToken() {
    return AppInfo::AdjustAppToken();
}

std::map<std::string, std::string> QorvGameObject::GetAdjustEventTokenMap() {
    return {{"sale", AppInfo::AdjustSaleToken()},
            {"install", AppInfo::AdjustInstall()},
            {"session", AppInfo::AdjustSession()}};
}

std::string QorvGameObject::GetGameId() {
    return std::to_string(AppInfo::QorvAppID());
}

std::string QorvGameObject::GetAPIKey() {
    return AppInfo::QorvApiKey();
}

std::string QorvGameObject::GetAppleId() {
    return AppInfo::AppleIDKey();
}

platform::QorvaneFields QorvGameObject::getPurchaseFields() {
    return {{"item_id", "gems_small"}, {"item_type", "currency"}, {"quantity", "1"}};
}

engine::Routine QorvGameObject::StandaloneQuitGame() {
    while (true) {
        // Looked up again after each yield, since the manager can go away in between; its absence
        // ends the wait instead of blocking the quit.
        const PopupManager* popups = Managers::Popup();
        if (!popups || popups->popupIsOpen()) break;
        co_yield nullptr;
    }
    engine::Application::Quit();
}

void QorvGameObject::OnEnable() {
    // An object can be enabled many times, but it must claim the slot and configure the API once.
    if (_enabledOnce) return;
    _enabledOnce = true;
    // A second object destroys itself before reaching Configure, so the first keeps the slot, its
    // login state and its listener.
    if (Single() && Single().get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Single() = engine::Handle<QorvGameObject>(this);
    engine::DontDestroyOnLoad(&gameObject());
    Configure();
}

void QorvGameObject::OnDestroy() {
    // The duplicate that OnEnable destroys passes through here too, so only the object in the slot
    // may empty it.
    if (Single().get() == this) Single().Reset();
}

void QorvGameObject::Configure() {
    platform::QorvaneSettings& settings = platform::QorvaneAPI::Settings();
    settings.webEnabled = true;
    if (kDesktopBuild) {
        settings.desktopSupport = true;
        if (kEpicBuild) settings.desktopAdapterName = Qorvane::EpicGamesAdapter::kFullName;
        settings.bundleIdSuffix = kSteamBuild ? ".steam" : kEpicBuild ? ".epic" : ".standalone";
    }
    settings.guildChatEnabled = true;
    settings.panelTransition = "slideFromLeft";
    settings.debug = Development();
    settings.apiDomain = GetAPIDomain();
    settings.analyticsKey = AppInfo::QorvAnalyticsKey();
    settings.analyticsId = AppInfo::QorvAnalyticsId();
    settings.attributionAppToken = GetAdjustAppToken();
    // The debug flag of the build decides this together with settings.debug: a debug build runs as
    // "sandbox", any other as "production", both against the same API domain.
    settings.environment = Development() ? "sandbox" : "production";
    settings.eventTokens = GetAdjustEventTokenMap();

    // The call takes just the game id and key, so everything else has to stand in the shared
    // settings before it.
    platform::QorvaneAPI* api = platform::QorvaneAPI::Initialize(GetGameId(), GetAPIKey());
    // Without an API there is nothing to listen to, yet this object stays alive and keeps the
    // single slot.
    if (!api) return;
    // The listener may outlast this object, so it holds a handle and drops events once the object
    // is gone. It is registered before the resume and the analytics start so that events they
    // raise find a listener.
    engine::Handle<QorvGameObject> self(this);
    api->SetEventListener(gameObject().name(), kListenerMethod, [self](const std::string& eventName) {
        if (self) self->HandleQorvaneEvent(eventName);
    });
    api->OnResume();
    if (platform::QorvaneAnalytics* analytics = api->Analytics()) {
        analytics->Start();
        // These are empty if the analytics manager does not exist yet, as CommonProperties then
        // returns no fields.
        analytics->SetCommonProperties(CommonProperties());
        // The referrer identifies the install: written only where developers read the log.
        if (Development()) engine::Log::Info("Install Referrer is: " + analytics->GetInstallReferrer());
    }
    if (platform::QorvaneMobile* mobile = api->Mobile()) mobile->ButtonSetNativeRendering(false);
}

void QorvGameObject::OnApplicationPause(bool paused) {
    engine::Log::Info(std::string("OnApplicationPause: ") + (paused ? "True" : "False"));
    platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    if (!api) return;
    if (paused) {
        api->OnPause();
    } else {
        api->OnResume();
    }
}

void QorvGameObject::MarkLogin() {
    // Set before the authentication manager is told, so HasLogged() already answers true if
    // OnQorvLogged asks.
    _hasLogged = true;
    if (AuthenticationManager* authentication = Managers::Authentication()) authentication->OnQorvLogged();
}

void QorvGameObject::HandleQorvaneEvent(const std::string& eventName) {
    platform::QorvaneAPI* api = platform::QorvaneAPI::Current();
    // The fields are time, user and force flag; these defaults mean no forced logout and stand
    // when there is no player manager. The sizes are checked below, so a shorter list works as
    // well: {"5"} gives time "5", user "0" and no forced logout.
    std::vector<std::string> logout{"0", "0", "false"};
    if (const PlayerManager* player = Managers::Player()) logout = player->GetArrayOfLocalLogout();
    const bool forceLogout = logout.size() > 2 && logout[2] == "true";
    const std::string logoutTime = logout.empty() ? "0" : logout[0];
    const std::string logoutUser = logout.size() > 1 ? logout[1] : "0";
    platform::QorvaneServices* services = api ? api->Services() : nullptr;
    const std::string suffix = Suffix(eventName);
    engine::Log::Info("Qorvane event: " + eventName);

    if (suffix == "READY") {
        engine::Log::Info("Qorvane API is ready");
        platform::QorvaneAnalytics* analytics = api ? api->Analytics() : nullptr;
        // Device details: written only where developers read the log.
        if (analytics && Development())
            engine::Log::Info("Qorvane Auto props as JSON: " + analytics->GetAutoPropertiesJSON());
        // Before the managers are ready, a guest or a player who already holds a token counts as
        // logged in at once. Anyone else waits for a later event, such as the token change.
        if (!RegistryReady() && services && (services->IsGuest() || services->GetGameAuthToken())) MarkLogin();
    } else if (suffix == "USER_CHANGED") {
        if (api && services) {
            OnUserChanged(*api, forceLogout, logoutTime, logoutUser, eventName);
            // OnUserChanged has already acknowledged the event on this path, so returning here
            // keeps it from being acknowledged twice.
            if (kDesktopBuild && forceLogout && _account.guest) return;
        }
    } else if (suffix == "GAME_AUTH_TOKEN_CHANGED") {
        if (services) {
            _account.userId = services->GetUserId();
            _account.gameAuthToken = services->GetGameAuthToken();
            _account.guest = services->IsGuest();
        }
        engine::Log::Info("user " + std::to_string(_account.userId) + " " + (_account.guest ? "is" : "is not") +
                          " a guest");
        engine::Log::Info("The game auth token changed");
        // With the managers ready the game may be running on the old token, so the sync is reset
        // and the restart is left to the closing of the window. Earlier than that, the new token
        // simply completes the login, if none was marked yet.
        if (RegistryReady()) {
            _hasLogged = true;
            _authChanged = true;
            if (AuthenticationManager* authentication = Managers::Authentication()) authentication->ResetSync();
        } else if (!_hasLogged) {
            MarkLogin();
        }
    } else if (suffix == "OPENING_QORVANE") {
        engine::Log::Info("Qorvane Window is opening - pausing logic and sound");
        _account.panelOpen = true;
    } else if (suffix == "CLOSED_QORVANE") {
        engine::Log::Info("Qorvane Window is closed - resuming logic and sound");
        // Cleared before OnClosed, which may restart the game.
        _account.panelOpen = false;
        OnClosed(forceLogout);
    } else if (suffix == "USER_INVENTORY") {
        _account.inventoryReceived = true;
    } else if (suffix == "CHARACTER_TOKEN_REQUEST") {
        engine::Log::Info("Qorvane API requesting character token");
        Messenger::Broadcast("CHARACTER_TOKEN_REQUEST");
    } else if (suffix == "NOTIFICATION_COUNT_UPDATED") {
        engine::Log::Info("Qorvane API updated notification count");
        Messenger::Broadcast("NEW_GUILD_ACTIVITY");
    } else if (suffix == "SERVICE_UNAVAILABLE") {
        // An outage counts as a login, so nothing that waits for HasLogged() is held up by a
        // service that cannot answer. A login already marked is not announced again.
        if (!_hasLogged) MarkLogin();
        engine::Log::Info("Qorvane Service Unavailable");
    } else {
        engine::Log::Warning("Qorvane event not handled: " + eventName);
    }
    // Events without a branch of their own are acknowledged too.
    if (api) api->MessageReceived(eventName);
}

void QorvGameObject::OnUserChanged(platform::QorvaneAPI& api, bool forceLogout, const std::string& logoutTime,
                                   const std::string& logoutUser, const std::string& eventName) {
    // The caller has tested that the services exist. The account is refreshed first because the
    // checks below, and the caller's own check after the return, read the new guest state.
    platform::QorvaneServices& services = *api.Services();
    _account.userId = services.GetUserId();
    _account.userName = services.GetUsername();
    _account.guest = services.IsGuest();
    // User 42 is recorded as "42 (Guest)" for a guest and as "42" otherwise.
    SetCrashKey("qorv_id", std::to_string(_account.userId) + (_account.guest ? " (Guest)" : ""));
    _account.premium = services.HasQorvPlus();
    AuthenticationManager* authentication = Managers::Authentication();
    // Only a guest reported after a login resets the sync; the first report of a start-up finds
    // _hasLogged false and leaves it alone.
    if (_hasLogged && _account.guest && RegistryReady() && authentication) authentication->ResetSync();
    if (forceLogout && _account.guest && (kWebBuild || kDesktopBuild)) {
        // Time and user are written back unchanged with the force flag off, so the same forced
        // logout is not carried out again on a later event.
        if (PlayerManager* player = Managers::Player()) player->SaveLocalLogoutOnPlayerPref(logoutTime, logoutUser, false);
        if (kDesktopBuild) {
            if (PopupManager* popups = Managers::Popup())
                popups->Message(std::string(DesktopName()) +
                                    " Credentials updating, the game will close after loading. Then please "
                                    "initialize the game again.",
                                {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
            StartCoroutine(StandaloneQuitGame());
            api.MessageReceived(eventName);
            return;
        }
    }
    if (kDesktopBuild && AuthenticationManager::NoSync()) Restart::RestartGame();
    Messenger::Broadcast("MY_GUILD_UPDATED");
}

void QorvGameObject::OnClosed(bool forceLogout) {
    // Closing the window without a token change leaves the game running. The flag is cleared at
    // once, so one change leads to one restart.
    if (!_authChanged) return;
    _authChanged = false;
    if (forceLogout) {
        if (AuthenticationManager* authentication = Managers::Authentication()) authentication->ResetCredentials();
        if (PlayerManager* player = Managers::Player()) {
            const std::vector<std::string> current = player->GetArrayOfLocalLogout();
            // Only the force flag is meant to change: time and user go back as they were read,
            // with "0" for a field the list lacks.
            player->SaveLocalLogoutOnPlayerPref(current.empty() ? "0" : current[0],
                                                current.size() > 1 ? current[1] : "0", false);
        }
    }
    // Reached after every noted token change, forced logout or not. The forced case resets the
    // credentials first, so the restart does not begin with the old ones.
    Restart::RestartGame();
}

namespace Qorvane {

void InitializeTargetPlatform::Initialize() {
    // Configure writes to the same settings object but does not touch this field, so the value set
    // here stays.
    platform::QorvaneAPI::Settings().targetPlatform = platform::QorvaneTargetPlatform::Mobile;
    engine::Log::Info("Qorvane target platform is mobile");
}

EpicGamesAdapter::EpicGamesAdapter() {
    engine::Log::Warning("Qorvane: EpicGamesAdapter startup, initialized=True");
}

}  // namespace Qorvane
