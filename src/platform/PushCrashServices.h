#pragma once
// The platform's push-messaging, analytics and crash-reporting service. It checks (and where it
// can, repairs) its dependencies first; only an "available" answer creates its default app, and
// every crash-report call made while that app is absent is dropped. The process has one current
// service; on this machine it is a LocalPushCrashServices.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Task.h"

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string DependencyStatusName(DependencyStatus status);

struct TokenReceivedEvent {
    // May be empty.
    std::string token;
};

struct PushMessageEvent {
    std::string from;
    // The body of the notification the message carries, when it carries one with a body.
    std::optional<std::string> notificationBody;
};

class PushCrashServices {
  public:
    using TokenHandler = std::function<void(const TokenReceivedEvent&)>;
    using MessageHandler = std::function<void(const PushMessageEvent&)>;

    virtual ~PushCrashServices() = default;

    virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Whether the default app exists (a check answered "available").
    virtual bool HasDefaultApp() const = 0;

    // Analytics.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // Push messaging: one handler of each kind; an empty one unsubscribes.
    virtual void SetTokenReceived(TokenHandler handler) = 0;
    virtual void SetMessageReceived(MessageHandler handler) = 0;

    // Crash reporting: dropped while the default app is absent.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogNonFatal(const std::string& report) = 0;

    static PushCrashServices& Current();
    // Replaces the current service; null restores a fresh LocalPushCrashServices.
    static void SetCurrent(std::unique_ptr<PushCrashServices> services);
};

// Answers its dependency check after a set number of frames with a set status, hands the device's
// push token to the first token handler subscribed, raises the push events a test or the
// executable asks for, and records what it was asked. No token reaches its record.
class LocalPushCrashServices : public PushCrashServices {
  public:
    engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    bool HasDefaultApp() const override { return *app_; }
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetTokenReceived(TokenHandler handler) override;
    void SetMessageReceived(MessageHandler handler) override { messageHandler_ = std::move(handler); }
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void LogNonFatal(const std::string& report) override;

    // What the next dependency check answers, and after how many frames (0: at once).
    void AnswerChecksWith(DependencyStatus status, int afterFrames = 1) {
        status_ = status;
        checkFrames_ = afterFrames;
    }
    // The token the device was issued, handed to the first handler subscribed; none: the device
    // has none yet.
    void SetDeviceToken(std::optional<std::string> token) { deviceToken_ = std::move(token); }
    // Hands an event to the subscribed handler; false when none is subscribed.
    bool RaiseTokenReceived(const std::string& token);
    bool RaiseMessageReceived(const PushMessageEvent& message);

    bool AnalyticsCollectionEnabled() const { return collection_; }
    const std::map<std::string, std::string>& UserProperties() const { return userProperties_; }
    const std::map<std::string, std::string>& CustomKeys() const { return customKeys_; }
    const std::optional<std::string>& UserId() const { return userId_; }
    const std::vector<std::string>& NonFatalReports() const { return nonFatal_; }
    // Crash-report calls dropped for want of the default app.
    int DroppedCalls() const { return dropped_; }
    // One line per call, never a token: "CheckAndFixDependenciesAsync", "SetUserId".
    const std::vector<std::string>& Calls() const { return calls_; }

  private:
    bool Accepting();

    DependencyStatus status_ = DependencyStatus::Available;
    int checkFrames_ = 1;
    // Shared with a check still under way, which may outlive this service.
    std::shared_ptr<bool> app_ = std::make_shared<bool>(false);
    bool collection_ = false;
    std::optional<std::string> deviceToken_ = std::string("local-device-push-token");
    bool deviceTokenIssued_ = false;
    TokenHandler tokenHandler_;
    MessageHandler messageHandler_;
    std::map<std::string, std::string> userProperties_;
    std::map<std::string, std::string> customKeys_;
    std::optional<std::string> userId_;
    std::vector<std::string> nonFatal_;
    int dropped_ = 0;
    std::vector<std::string> calls_;
};

}  // namespace platform
