#pragma once
// The offerwall service: connected with a key and options (the user id among them), told the
// user id and the privacy settings; its walls are named placements whose content is requested,
// tested for readiness, shown and dismissed. Results arrive through the events. The process has
// one current service; on this machine it is a RecordingOfferwall. Subscribers stay subscribed
// when the current service is replaced.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct OfferwallError {
    int code = 0;
    std::string message;
};

class Offerwall {
  public:
    struct Events {
        std::function<void()> connectSuccess;
        std::function<void(const OfferwallError&)> connectFailure;
        std::function<void(const std::string& placement)> placementRequestSuccess;
        std::function<void(const std::string& placement, const OfferwallError&)> placementRequestFailure;
        std::function<void(const std::string& placement)> contentReady;
        std::function<void(const std::string& placement)> contentShow;
        std::function<void(const std::string& placement)> contentDismiss;
    };

    static constexpr const char* kUserIdOption = "userId";

    virtual ~Offerwall() = default;

    virtual void Connect(const std::string& key, const std::map<std::string, std::string>& options) = 0;
    virtual bool IsConnected() const = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    // consent is "1" or "0".
    virtual void SetPrivacy(const std::string& consent, bool belowAgeOfConsent) = 0;
    virtual void CreatePlacement(const std::string& placement) = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    virtual void ShowContent(const std::string& placement) = 0;

    static Offerwall& Current();
    // Null restores a fresh RecordingOfferwall.
    static void SetCurrent(std::unique_ptr<Offerwall> offerwall);

    static void Subscribe(const void* owner, Events events);
    static void Unsubscribe(const void* owner);

  protected:
    static void Raise(const std::function<void(const Events&)>& each);
};

}  // namespace platform
