#pragma once
// The publisher SDK's bridge: configures and starts the SDK, receives every SDK event, follows the
// publisher account (login, guest state, game auth token, the SDK's own panel), pauses and resumes
// the SDK with the application, and restarts the game when the account's token changed while the
// game ran (at the next close of the SDK's panel). One persistent instance; a second copy destroys
// its own object. No token ever reaches a log line.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "platform/QorvaneAPI.h"

class QorvGameObject : public engine::Component {
  public:
    static constexpr const char* kListenerMethod = "HandleQorvaneEvent";

    // The publisher account as the SDK's events report it.
    struct Account {
        std::int64_t userId = 0;
        std::string userName;
        bool guest = false;
        bool premium = false;
        bool inventoryReceived = false;
        bool panelOpen = false;
        std::optional<std::string> gameAuthToken;
    };

    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // The SDK's event listener; every event is finally handed back to the SDK.
    void HandleQorvaneEvent(const std::string& eventName);

    // The instance exists and its first login (or the SDK's unavailable service) was seen.
    static bool HasLogged();
    // The instance; null before one is enabled.
    static QorvGameObject* Instance();

    static std::string GetAPIDomain();
    static std::string GetAdjustAppToken();
    static std::map<std::string, std::string> GetAdjustEventTokenMap();
    static std::string GetGameId();
    static std::string GetAPIKey();
    static std::string GetAppleId();
    // A fixed example of purchase fields for the analytics; nothing calls it.
    static platform::QorvaneFields getPurchaseFields();
    // Waits until a popup is open (or there is no popup manager), then quits.
    static engine::Routine StandaloneQuitGame();

    const Account& account() const { return _account; }
    bool hasLogged() const { return _hasLogged; }
    bool authChanged() const { return _authChanged; }

  private:
    void Configure();
    void MarkLogin();
    void OnUserChanged(platform::QorvaneAPI& api, bool forceLogout, const std::string& logoutTime,
                       const std::string& logoutUser, const std::string& eventName);
    void OnClosed(bool forceLogout);

    Account _account;
    bool _hasLogged = false;
    bool _authChanged = false;
    bool _enabledOnce = false;
};

namespace Qorvane {

// Tells the SDK that it runs on mobile; the SDK reaches it by the class's full name.
class InitializeTargetPlatform {
  public:
    static constexpr const char* kFullName = "Qorvane.InitializeTargetPlatform";
    static void Initialize();
};

// The SDK's account adapter of the desktop build sold on the Epic Games store.
class EpicGamesAdapter {
  public:
    static constexpr const char* kFullName = "Qorvane.EpicGamesAdapter";
    EpicGamesAdapter();
    std::string EpicAuthToken() const { return {}; }
    bool Initialized() const { return true; }
    std::string Platform() const { return "EpicStore"; }
    std::string UserID() const { return {}; }
    std::string Username() const { return {}; }
};

}  // namespace Qorvane
