#pragma once
// Loads the player's whole state with "init" at start-up and refreshes it with "update" once the
// last fetch is more than UpdateSeconds old; checks the server version of every typed reply
// (a change outside a battle restarts the game), holds the start-up when the installed content is
// older than the server requires, counts sessions, and queues the application's focus changes as
// delayed "recordEvent" calls.
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "engine/CancellationToken.h"
#include "engine/Task.h"
#include "net/IVersionCheck.h"
#include "responses/HeaderResponses.h"
#include "responses/InitResponse.h"
#include "ui/ScreenNeighbours.h"
// The events manager's refresh of the cycling challenges.
#include "events/EventsNeighbours.h"

class InitializationManager : public GameManager,
                              public IVersionCheck,
                              public ISceneRefresh,
                              public IEventsGameUpdate {
  public:
    // Age in seconds after which Refresh sends "update".
    int UpdateSeconds = 3600;

    // Also hands the transport to the delayed calls.
    void PreInit(std::shared_ptr<ServerMessageHandler> server) override;
    // Sends "init"; reports Started once the reply was accepted. A refused reply or a forced
    // upgrade holds the start-up for good.
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // Sends "update" when the last fetch of this manager is more than UpdateSeconds old.
    engine::Task<void> Refresh() override;
    // "update" without arguments, failure broadcasts on. Never completes when the request fails.
    engine::Task<InitResponse> UpdateGame(
        engine::CancellationToken token = engine::CancellationToken::None());
    // IEventsGameUpdate: UpdateGame whatever the last fetch's age; a reply that never comes leaves
    // it running, as the lost-connection screen then restarts the game (InitializationManagerEvents.cpp).
    engine::Task<void> SendUpdate(engine::CancellationToken token) override;

    // Real time since launch minus the last fetch, rounded to whole seconds (halves to even).
    int SecondsSinceLastUpdate() const;
    bool NeedsUpdate() const { return SecondsSinceLastUpdate() > UpdateSeconds; }
    const std::string& Version() const { return _version; }
    double StartTime() const { return _startTime; }
    const std::shared_ptr<InitResponse>& LastResponse() const { return _lastResponse; }
    const std::shared_ptr<GetVersionResponse>& LastVersionResponse() const { return _lastVersionResponse; }

    // Keeps the reply, checks its version and tells whether its "min_bundle_version" is above the
    // build's content version.
    bool NeedsForcedUpgrade(const InitResponse& response);
    void CheckVersion(const std::string& version) override;
    void OnDataUpdated(const InitResponse& response);
    void HandleNewSession();
    void GetVersion();
    void OnVersionRetrieved(GetVersionResponse& response);

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void registerForNotifications() {}
    void clearSpecialEvent() {}
    void onUrbanAirshipSuccess(const std::string& message);
    void onUrbanAirshipFail(const std::string& message);
    void onNotificationReceived(const std::string& message);
    void onRegisterNotificationFail(const std::string& message);
    void onRegisterNotificationSuccess(const std::string& message);

    static constexpr std::string_view kSessionCountKey = "session_count";

  private:
    engine::Task<void> InitialFetch();
    void ShowUpdatePopup();
    void ShowRefreshNotice();
    void LogTutorialEvent();
    void SyncPlayerPrefs();

    std::shared_ptr<InitResponse> _lastResponse;
    std::shared_ptr<GetVersionResponse> _lastVersionResponse;
    std::string _version;
    double _lastLocalUpdateTime = 0;
    double _startTime = 0;
    int _sessionInterval = 5;
    // The device's local date-time of the last counted session; none before the first of the run.
    std::optional<std::chrono::system_clock::time_point> _sessionTimestamp;
};
