/*
 * Drives the game's fetches: "init" at start-up, whose accepted reply lets the start-up go on, and
 * "update" later, when the data is old. PreInit has to come before Startup, because it registers
 * the version check and passes on the transport that the first fetch uses. Replies go through
 * NeedsForcedUpgrade, which keeps them and hands their version to CheckVersion, where a change
 * leads to a restart. Two times are kept apart: _lastLocalUpdateTime gives the age of the data,
 * while _startTime measures the stretches that the focus reports carry.
 */
#include "session/InitializationManager.h"

#include <cmath>
#include <limits>

#include "core/AppInfo.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/Restart.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "net/ServerMessageHandler.h"
#include "responses/DrovakMobileService.h"
#include "services/AnalyticsManager.h"
#include "session/DelayedServerMessageHandler.h"
#include "state/PlayerManager.h"
#include "ui/NewUpdatePopup.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

namespace {

using Log = _Log<InitializationManager>;
using Quobbly::Utils::LocalizationUtil;

using CallArgs = DelayedServerMessageHandler::CallArgs;

// Cuts toward zero, so 12.9 seconds is reported as 12; a delayed call's argument can hold a text
// or an integer but no fraction.
std::int64_t WholeSeconds(double seconds) {
    return static_cast<std::int64_t>(std::trunc(seconds));
}

// Also false while there is no screen manager, so CheckVersion acts at once on a version that
// arrives that early.
bool InBattle() {
    const ScreenManager* screens = Managers::Screen();
    return screens && screens->CurrentScreen() == TScreen::Combat;
}

}  // namespace

void InitializationManager::PreInit(std::shared_ptr<ServerMessageHandler> server) {
    // From the registry's creation on, every typed reply's version is compared here.
    IVersionCheck::SetCurrent(this, Watch());
    // The pointer is copied here and moved only in the next call; the other order would hand the
    // delayed calls an empty one.
    DelayedServerMessageHandler::SetServer(server);
    GameManager::PreInit(std::move(server));
}

void InitializationManager::Startup() {
    DelayedServerMessageHandler::EnsureInstance();
    ISceneRefresh::SetCurrent(this, Watch());
    IEventsGameUpdate::SetCurrent(this, Watch());
    // Startup does not wait for the reply: the fetch runs on by itself and sets _status to Started
    // as its last step.
    engine::Forget(InitialFetch());
}

void InitializationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void InitializationManager::OnDestroy() {
    // Each slot is cleared only while it still points here, so a newer manager that has already
    // registered itself keeps its place.
    if (IVersionCheck::Current() == this) IVersionCheck::SetCurrent(nullptr, {});
    if (ISceneRefresh::Current() == this) ISceneRefresh::SetCurrent(nullptr, {});
    if (IEventsGameUpdate::Current() == this) IEventsGameUpdate::SetCurrent(nullptr, {});
}

engine::Task<void> InitializationManager::InitialFetch() {
    _lastLocalUpdateTime = engine::Time::realtimeSinceStartup();
    Messenger::Broadcast<std::string>("LOADING_EVENT", "Getting user data...");
    if (!Server) {
        Log::Error("No transport: \"init\" cannot be sent");
        co_return;
    }
    engine::Task<InitResponse> request =
        Server->SendMessageAsync<InitResponse>("init", MessageArgs{}, true, destroyCancellationToken());
    InitResponse reply = co_await request;
    // The transport has shown the server's message; the start-up holds here.
    if (!reply.Response || !reply.Response->Result) co_return;
    // This call also fills _lastResponse, which SyncPlayerPrefs dereferences below, so it has to
    // come first. On a forced upgrade the coroutine ends before Started is set.
    if (NeedsForcedUpgrade(reply)) {
        ShowUpdatePopup();
        co_return;
    }
    HandleNewSession();
    LogTutorialEvent();
    SyncPlayerPrefs();
    _status = TManagerStatus::Started;
}

engine::Task<void> InitializationManager::Refresh() {
    // The limit itself is not enough: with 3600, an age of 3600.5 seconds rounds to 3600 and sends
    // nothing, while 3600.6 rounds to 3601 and sends.
    if (SecondsSinceLastUpdate() <= UpdateSeconds) co_return;
    Log::Info("Refresh init data");
    // Stamped before the request goes out, so another Refresh during the wait sees a young age and
    // does not send a second "update".
    _lastLocalUpdateTime = engine::Time::realtimeSinceStartup();
    // The session clock starts again as well, so the next pause reports the seconds since this
    // refresh.
    _startTime = _lastLocalUpdateTime;
    // The reply reaches every manager through the fan-out; the typed result is not needed. Ends
    // with this manager, whose code after the await must not run once it is gone.
    engine::Task<InitResponse> update = UpdateGame(destroyCancellationToken());
    co_await update;
}

engine::Task<InitResponse> InitializationManager::UpdateGame(engine::CancellationToken token) {
    if (!Server) {
        Log::Error("No transport: \"update\" cannot be sent");
        // The caller gets a task that is already cancelled, so it cannot take an empty reply for a
        // real one.
        engine::TaskCompletionSource<InitResponse> none;
        none.TrySetCanceled();
        return none.task();
    }
    return Server->SendMessageAsync<InitResponse>("update", MessageArgs{}, true, std::move(token));
}

int InitializationManager::SecondsSinceLastUpdate() const {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(engine::Time::realtimeSinceStartup() - _lastLocalUpdateTime));
}

// More than a question: it replaces _lastResponse and may bring up the refresh notice through
// CheckVersion before it compares. A reply without a header passes an empty version, which
// CheckVersion ignores.
bool InitializationManager::NeedsForcedUpgrade(const InitResponse& response) {
    _lastResponse = std::make_shared<InitResponse>(response);
    CheckVersion(response.Response ? response.Response->Version : std::string());
    const std::optional<::Version> installed = AppInfo::BundleVersion();
    // A build whose content version cannot be read has nothing to compare; it is logged there.
    return installed && response.MinBundleVersion > *installed;
}

void InitializationManager::CheckVersion(const std::string& version) {
    Log::Info("version retrieved: " + version);
    // A version seen in battle is not stored either, so the first reply after the battle still
    // differs from _version and raises the notice then.
    if (InBattle() || version.empty()) return;
    // The first version of a run is only stored. If "1.2" is held and "1.3" arrives, the notice
    // appears once, as "1.3" is stored right after and later replies compare equal.
    if (!_version.empty() && _version != version) ShowRefreshNotice();
    _version = version;
}

void InitializationManager::OnDataUpdated(const InitResponse& response) {
    if (NeedsForcedUpgrade(response)) ShowUpdatePopup();
}

void InitializationManager::HandleNewSession() {
    const auto now = engine::Time::NowLocal();
    // The gap runs from the last counted session. With an interval of 5, a call 3 seconds after it
    // changes nothing, not even the timestamp, while one 8 seconds after it counts.
    if (_sessionTimestamp && now - *_sessionTimestamp < std::chrono::seconds(_sessionInterval)) return;
    _sessionTimestamp = now;
    Log::Info("New Session event");
    // A stored count at the top of the range (another build, a damaged store) stays there.
    const int count = engine::PlayerPrefs::GetInt(kSessionCountKey, 0);
    engine::PlayerPrefs::SetInt(kSessionCountKey, count < std::numeric_limits<int>::max() ? count + 1 : count);
}

void InitializationManager::GetVersion() {
    if (!Server) return;
    // The reply may come after this manager is gone, so the watch is asked before the captured
    // pointer is used.
    ServerCall<GetVersionResponse>::Callback callback = [this, self = Watch()](GetVersionResponse& reply) {
        if (self.Alive()) OnVersionRetrieved(reply);
    };
    StartCoroutine(DrovakMobileService::GetVersionNumber(*Server, std::move(callback)));
}

void InitializationManager::OnVersionRetrieved(GetVersionResponse& response) {
    CheckVersion(response.Response ? response.Response->Version : std::string());
    // Kept before the broadcast, so listeners to VERSION_UPDATED already find this reply in
    // LastVersionResponse.
    _lastVersionResponse = std::make_shared<GetVersionResponse>(response);
    Messenger::Broadcast("VERSION_UPDATED");
}

// One clock serves both directions, as a pause reports the stretch before it and then sets
// _startTime for the time away. With a start at 100, a pause at 160 and a return at 190, the
// session length is 60 and the time in background 30.
void InitializationManager::OnApplicationPause(bool paused) {
    const double now = engine::Time::realtimeSinceStartup();
    if (paused) {
        DelayedServerMessageHandler::RegisterServerCall(
            "recordEvent", CallArgs{{"category", std::string("app_event")},
                                    {"focus", std::string("0")},
                                    {"session_length", WholeSeconds(now - _startTime)}});
        _startTime = now;
    } else {
        DelayedServerMessageHandler::RegisterServerCall(
            "recordEvent", CallArgs{{"category", std::string("app_event")},
                                    {"focus", std::string("1")},
                                    {"time_in_background", WholeSeconds(now - _startTime)}});
        HandleNewSession();
    }
}

void InitializationManager::OnApplicationQuit() {
    const double now = engine::Time::realtimeSinceStartup();
    DelayedServerMessageHandler::RegisterServerCall(
        "recordEvent", CallArgs{{"category", std::string("app_event")},
                                {"closed", std::string("1")},
                                {"session_length", WholeSeconds(now - _startTime)}});
}

void InitializationManager::LogTutorialEvent() {
    if (AnalyticsManager* analytics = Managers::Analytics()) analytics->logCortexEvent("tutorial", "0", "10");
}

void InitializationManager::SyncPlayerPrefs() {
    // The player manager has read this reply's record already, though it starts later.
    PlayerManager* player = Managers::Player();
    if (!player || !player->UserData() || !player->UserData()->FtueProgressSyncEnable) return;
    // Relies on NeedsForcedUpgrade having set _lastResponse. A reply without a list of keys still
    // makes the call, with an empty list.
    player->SyncLocalPlayerPrefsToServer(
        _lastResponse->PlayerPrefsConfig.value_or(std::vector<std::string>{}));
}

void InitializationManager::ShowUpdatePopup() {
    PopupManager* popups = Managers::Popup();
    if (!popups) {
        Log::Error("No popup manager: the update notice cannot be shown");
        return;
    }
    NewUpdatePopup* popup = popups->Load<NewUpdatePopup>();
    // When the popup cannot be loaded nothing is shown, but InitialFetch still holds the start-up.
    if (!popup) return;
    popup->Init();
    popups->Show(popup);
}

void InitializationManager::ShowRefreshNotice() {
    PopupManager* popups = Managers::Popup();
    const std::string text = LocalizationUtil::LocalizeMessage(
        "Vexmoor has been updated and will refresh now.", "Server Refresh Message");
    // The restart is left to the popup's callback so the player can read the text first. A null
    // from Message is handled like a missing popup manager.
    if (!popups || !popups->Message(text, {}, [](Popup&) { Restart::RestartGame(); })) {
        // Without a notice to hide, the game still has to restart onto the new version.
        Log::Error("No message popup for the refresh notice; restarting at once");
        Restart::RestartGame();
    }
}

// The notification callbacks from here on only log their message; no state of this manager depends
// on them.
void InitializationManager::onUrbanAirshipSuccess(const std::string& message) {
    Log::Info("<***> " + message);
}
void InitializationManager::onUrbanAirshipFail(const std::string& message) {
    Log::Info("<***> " + message);
}
void InitializationManager::onNotificationReceived(const std::string& message) {
    Log::Info("<***> " + message);
}
void InitializationManager::onRegisterNotificationFail(const std::string& message) {
    Log::Info("<***> " + message);
}
void InitializationManager::onRegisterNotificationSuccess(const std::string& message) {
    Log::Info("<***> " + message);
}
