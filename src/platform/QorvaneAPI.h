#pragma once
// The publisher's SDK: the publisher account and its game auth token, analytics, statistics and
// the SDK's own panel. The process has one instance, which becomes available some time after launch
// (or at Initialize); until then Current() is null and every caller tests it first.
//
// On this machine the instance is a LocalQorvaneAPI: it signs a fixed player in with a fixed token,
// answers with what a test or the executable set, and records every call made of it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A map of text to value as the SDK takes it, in the caller's order.
using QorvaneFields = std::vector<std::pair<std::string, std::string>>;

class QorvaneServices {
  public:
    virtual ~QorvaneServices() = default;
    virtual bool IsGuest() const = 0;
    virtual std::int64_t GetUserId() const = 0;
    virtual std::string GetUsername() const = 0;
    // None while no one is signed in.
    virtual std::optional<std::string> GetGameAuthToken() const = 0;
    virtual bool HasQorvPlus() const = 0;
    // Whether the SDK's guild chat holds messages the player has not read.
    virtual bool HasUnreadGuildMessages() const = 0;
    // The player's guild character token, for the SDK's guild chat.
    virtual void SetCharacterToken(const std::string& token) = 0;
};

class QorvaneAnalytics {
  public:
    virtual ~QorvaneAnalytics() = default;
    virtual void Start() = 0;
    virtual void SetCommonProperties(const QorvaneFields& properties) = 0;
    virtual void AddEvent(const std::string& name, const QorvaneFields& parameters) = 0;
    virtual void StartPurchase(const std::string& productId, int quantity, const QorvaneFields& fields) = 0;
    // result is "SUCCESS" or "FAIL".
    virtual void FinishPurchase(const std::string& result, const std::string& transaction,
                                const QorvaneFields& fields) = 0;
    virtual void FinishPurchaseWithProductId(const std::string& result, const std::string& productId,
                                             const std::optional<std::string>& transaction,
                                             const QorvaneFields& fields) = 0;
    virtual std::string GetInstallReferrer() const = 0;
    virtual std::string GetAutoPropertiesJSON() const = 0;
};

class QorvaneMobile {
  public:
    virtual ~QorvaneMobile() = default;
    virtual void ButtonSetNativeRendering(bool native) = 0;
    virtual void OpenQorvaneWindow(const std::string& panel) = 0;
    // The publisher's floating button over the game.
    virtual void HideFloatingButton() = 0;
};

class QorvaneStatistics {
  public:
    virtual ~QorvaneStatistics() = default;
    virtual void Submit(const std::string& name, std::int64_t value) = 0;
};

enum class QorvaneTargetPlatform { Mobile = 0, Web = 1, Standalone = 2, Unknown = 3 };

// Set before Initialize.
struct QorvaneSettings {
    bool webEnabled = true;
    bool guildChatEnabled = true;
    std::string panelTransition = "slideFromLeft";
    bool debug = false;  // a development build
    bool desktopSupport = false;
    // The class name of the adapter that stands in for the mobile SDK on desktops.
    std::string desktopAdapterName;
    std::string bundleIdSuffix;
    // The analytics start is left to the caller (the Android bridge).
    bool deferAnalytics = false;
    QorvaneTargetPlatform targetPlatform = QorvaneTargetPlatform::Mobile;
    std::string apiDomain;
    std::string analyticsId;
    std::string analyticsKey;
    std::string attributionAppToken;
    std::string environment = "production";  // "sandbox" in a development build
    // The attribution tokens of the SDK's own events, by "sale", "install" and "session".
    std::map<std::string, std::string> eventTokens;
};

class QorvaneAPI {
  public:
    // Every event reaches the listener as "QORV_API_EVENT_" + suffix.
    static constexpr const char* kEventPrefix = "QORV_API_EVENT_";
    using EventHandler = std::function<void(const std::string&)>;

    virtual ~QorvaneAPI() = default;

    static QorvaneSettings& Settings();
    // Initialises the SDK: the instance is available from now on and is returned.
    static QorvaneAPI* Initialize(const std::string& gameId, const std::string& apiKey);
    // The instance; null until it is available.
    static QorvaneAPI* Current();
    // Replaces the process's instance, available once `availableAfterFrames` frames have been stepped
    // from now (or at Initialize). Null: a fresh LocalQorvaneAPI. Without a call the process gets a
    // LocalQorvaneAPI available after kDefaultFrames frames.
    static void SetCurrent(std::unique_ptr<QorvaneAPI> api, int availableAfterFrames = 0);
    static constexpr int kDefaultFrames = 2;

    // Called when Initialize makes the instance available.
    virtual void Initialized(const std::string& gameId, const std::string& apiKey) = 0;
    // Events go to the named object's method; here `handler` stands for that method.
    virtual void SetEventListener(const std::string& objectName, const std::string& methodName,
                                  EventHandler handler) = 0;
    // The listener hands each event back here.
    virtual void MessageReceived(const std::string& eventName) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual bool IsReady() const = 0;
    // The web SDK's own readiness, read on the web player only.
    virtual bool IsWebReady() const = 0;
    // The SDK's parts; null when the SDK failed to make one.
    virtual QorvaneServices* Services() = 0;
    virtual QorvaneAnalytics* Analytics() = 0;
    virtual QorvaneMobile* Mobile() = 0;
    virtual QorvaneStatistics* Statistics() = 0;
    virtual void LogWarn(const std::string& text) = 0;
};

class LocalQorvaneAPI : public QorvaneAPI,
                        public QorvaneServices,
                        public QorvaneAnalytics,
                        public QorvaneMobile,
                        public QorvaneStatistics {
  public:
    struct AnalyticsEvent {
        std::string name;
        QorvaneFields parameters;
    };

    static constexpr const char* kDefaultToken = "local-game-auth-token";

    // QorvaneAPI
    void Initialized(const std::string& gameId, const std::string& apiKey) override;
    void SetEventListener(const std::string& objectName, const std::string& methodName,
                          EventHandler handler) override;
    void MessageReceived(const std::string& eventName) override;
    void OnPause() override;
    void OnResume() override;
    bool IsReady() const override { return ready_; }
    bool IsWebReady() const override { return webReady_; }
    QorvaneServices* Services() override { return servicesPresent_ ? this : nullptr; }
    QorvaneAnalytics* Analytics() override { return analyticsPresent_ ? this : nullptr; }
    QorvaneMobile* Mobile() override { return this; }
    QorvaneStatistics* Statistics() override { return this; }
    void LogWarn(const std::string& text) override;

    // QorvaneServices
    bool IsGuest() const override { return guest_; }
    std::int64_t GetUserId() const override { return userId_; }
    std::string GetUsername() const override { return userName_; }
    std::optional<std::string> GetGameAuthToken() const override { return token_; }
    bool HasQorvPlus() const override { return qorvPlus_; }
    bool HasUnreadGuildMessages() const override { return unreadGuildMessages_; }
    // Kept, never recorded: the call list shows "SetCharacterToken" only.
    void SetCharacterToken(const std::string& token) override;

    // QorvaneAnalytics
    void Start() override;
    void SetCommonProperties(const QorvaneFields& properties) override;
    void AddEvent(const std::string& name, const QorvaneFields& parameters) override;
    void StartPurchase(const std::string& productId, int quantity, const QorvaneFields& fields) override;
    void FinishPurchase(const std::string& result, const std::string& transaction,
                        const QorvaneFields& fields) override;
    void FinishPurchaseWithProductId(const std::string& result, const std::string& productId,
                                     const std::optional<std::string>& transaction,
                                     const QorvaneFields& fields) override;
    std::string GetInstallReferrer() const override { return installReferrer_; }
    std::string GetAutoPropertiesJSON() const override { return autoProperties_; }

    // QorvaneMobile and QorvaneStatistics
    void ButtonSetNativeRendering(bool native) override;
    void OpenQorvaneWindow(const std::string& panel) override;
    void HideFloatingButton() override;
    void Submit(const std::string& name, std::int64_t value) override;

    // What tests and the executable set. Becoming ready raises READY; a new token raises
    // GAME_AUTH_TOKEN_CHANGED; another user id raises USER_CHANGED.
    void SetReady(bool ready);
    void SetWebReady(bool ready) { webReady_ = ready; }
    void SetGuest(bool guest) { guest_ = guest; }
    void SetGameAuthToken(std::optional<std::string> token);
    void SetUser(std::int64_t userId, std::string userName);
    void SetQorvPlus(bool on) { qorvPlus_ = on; }
    void SetUnreadGuildMessages(bool unread) { unreadGuildMessages_ = unread; }
    bool HasCharacterToken(const std::string& token) const { return characterToken_ == token; }
    void SetAutoPropertiesJSON(std::string json) { autoProperties_ = std::move(json); }
    void SetInstallReferrer(std::string referrer) { installReferrer_ = std::move(referrer); }
    void SetServicesPresent(bool present) { servicesPresent_ = present; }
    void SetAnalyticsPresent(bool present) { analyticsPresent_ = present; }
    // Sends "QORV_API_EVENT_" + suffix to the listener, if any.
    void RaiseEvent(const std::string& suffix);
    // The bridge's guild broadcasts, raised by tests: the SDK asks for a character token; its
    // notification count changed; its user changed.
    void RequestCharacterToken() { Bridge("CHARACTER_TOKEN_REQUEST"); }
    void SetGuildNotificationCount(int count);
    void ChangeGuildUser() { Bridge("MY_GUILD_UPDATED"); }
    // Where the bridge's broadcasts go (the client's event bus); none: dropped.
    static void SetBridge(std::function<void(const std::string&)> broadcast);

    // What was asked of it: one line per call ("OnPause", "Submit(wins,3)"), never a token.
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    const QorvaneFields& CommonProperties() const { return commonProperties_; }
    const std::vector<std::string>& ReceivedMessages() const { return received_; }
    const std::string& GameId() const { return gameId_; }
    // The settings as they stood when Initialize made the instance available.
    const QorvaneSettings& SettingsAtInitialize() const { return settingsAtInitialize_; }
    bool Paused() const { return paused_; }

  private:
    static void Bridge(const std::string& event);

    int guildNotifications_ = 0;
    bool ready_ = true;
    bool webReady_ = true;
    bool guest_ = false;
    bool qorvPlus_ = false;
    bool unreadGuildMessages_ = false;
    std::string characterToken_;
    bool servicesPresent_ = true;
    bool analyticsPresent_ = true;
    bool paused_ = false;
    bool readyAnnounced_ = false;
    std::int64_t userId_ = 1;
    std::string userName_ = "Player";
    std::optional<std::string> token_ = std::string(kDefaultToken);
    std::string autoProperties_ = R"({"sdk":"local","platform":"Linux"})";
    std::string installReferrer_;
    std::string gameId_;
    QorvaneSettings settingsAtInitialize_;
    EventHandler listener_;
    std::vector<std::string> calls_;
    std::vector<AnalyticsEvent> events_;
    QorvaneFields commonProperties_;
    std::vector<std::string> received_;
};

}  // namespace platform
