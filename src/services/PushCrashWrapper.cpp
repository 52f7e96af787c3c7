/*
 * Brings up the push and crash-report service in a coroutine and passes the device's push token on
 * to the game server. OnAwake starts InitializeAsync, which opens the appReady_ gate and installs
 * the two callbacks only if the dependency check answers Available. A received token travels
 * through SubmitPushToken to SubmitWhenReady, which waits for the managers and stores the token
 * after the server accepts it. The crash-key setters depend on the same gate.
 */
#include "services/PushCrashWrapper.h"

#include "core/AbstractManagers.h"
#include "core/AppInfo.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "net/GameServiceResponse.h"
#include "services/NotificationManager.h"

void PushCrashWrapper::OnAwake() {
    engine::DontDestroyOnLoad(&gameObject());
    StartCoroutine(InitializeAsync());
}

void PushCrashWrapper::OnDestroy() {
    // An instance that never opened the gate installed no callbacks, so it must not clear those of
    // another, live instance.
    if (appReady_) {
        platform::PushCrashServices& services = platform::PushCrashServices::Current();
        services.SetTokenReceived({});
        services.SetMessageReceived({});
    }
    MonobehaviorSingletonBase::OnDestroy();
}

engine::Routine PushCrashWrapper::InitializeAsync() {
    const engine::Task<platform::DependencyStatus> check =
        platform::PushCrashServices::Current().CheckAndFixDependenciesAsync();
    co_yield check;
    // Being resumed does not prove there is a result, so this test has to come before Result().
    if (!check.IsCompleted()) {
        SLog::Default::Error("Could not resolve all push and crash-report dependencies: the check failed");
        co_return;
    }
    const platform::DependencyStatus status = check.Result();
    if (status != platform::DependencyStatus::Available) {
        SLog::Default::Error("Could not resolve all push and crash-report dependencies: " +
                             platform::DependencyStatusName(status));
        co_return;
    }
    // Fetched again: the service may have been replaced while the check ran.
    platform::PushCrashServices& services = platform::PushCrashServices::Current();
    appReady_ = true;
    services.SetAnalyticsCollectionEnabled(true);
    services.SetUserProperty(DevUserProperty, AppInfo::DevMode() ? "true" : "false");
    // The service holds the callbacks and may outlive this component, so they capture a handle and
    // look the component up at each event; a null drops the event.
    const engine::Handle<PushCrashWrapper> self(this);
    services.SetTokenReceived([self](const platform::TokenReceivedEvent& event) {
        if (PushCrashWrapper* wrapper = self.get()) wrapper->OnTokenReceived(event);
    });
    services.SetMessageReceived([self](const platform::PushMessageEvent& event) {
        if (PushCrashWrapper* wrapper = self.get()) wrapper->OnMessageReceived(event);
    });
}

void PushCrashWrapper::OnTokenReceived(const platform::TokenReceivedEvent& event) {
    // Returning here keeps an empty token from using up the single submission of the run.
    if (event.token.empty()) {
        SLog::Default::Warn("Received an empty registration token");
        return;
    }
    SLog::Default::Info("Received a registration token");
    SubmitPushToken(event.token);
}

void PushCrashWrapper::OnMessageReceived(const platform::PushMessageEvent& event) {
    SLog::Default::Info("Received a new message from: " + event.from);
    if (event.notificationBody) SLog::Default::Info("Notification body: " + *event.notificationBody);
}

void PushCrashWrapper::SubmitPushToken(const std::string& token) {
    if (tokenSubmitted_) return;
    // Set before the wait and not on the server's answer: a second token arriving meanwhile is
    // ignored, and a refused one is not sent again by this instance.
    tokenSubmitted_ = true;
    StartCoroutine(SubmitWhenReady(token));
}

// The token is taken by value because the coroutine goes on after the caller has returned; a
// reference could dangle once it yields.
engine::Routine PushCrashWrapper::SubmitWhenReady(std::string token) {
    const engine::WaitUntil ready(
        [] { return Managers::Notification() != nullptr && VyxCore::AbstractManagers::IsReady(); });
    co_yield ready;
    NotificationManager* notifications = Managers::Notification();
    if (!notifications) co_return;
    // A refused or lost request leaves the stored token as it was.
    notifications->RegisterPushToken(token, [token](APIResponse& reply) {
        // Only the token is captured and SetToken is static, so a late reply does not need this
        // component to be alive.
        if (reply.Response && reply.Response->Result) SetToken(token);
    });
}

void PushCrashWrapper::SetCrashKey(const std::string& key, const std::string& value) {
    if (!appReady_) return;
    platform::PushCrashServices::Current().SetCustomKey(key, value);
}

void PushCrashWrapper::SetCrashUserID(const std::string& id) {
    if (!appReady_) return;
    platform::PushCrashServices::Current().SetUserId(id);
}

std::string PushCrashWrapper::Token() {
    return engine::PlayerPrefs::GetString(kTokenPref, "");
}

void PushCrashWrapper::SetToken(const std::string& token) {
    engine::PlayerPrefs::SetString(kTokenPref, token);
}
