#pragma once
// The offerwall service with no offer network: connecting succeeds (unless told to fail the next
// attempts), a requested placement's content is ready at once, showing it records the show and
// leaves it open until Dismiss. Every call is recorded in Calls(); the connect key is kept apart
// and never logged.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Offerwall.h"

namespace platform {

class RecordingOfferwall : public Offerwall {
  public:
    void Connect(const std::string& key, const std::map<std::string, std::string>& options) override;
    bool IsConnected() const override { return connected_; }
    void SetUserId(const std::string& userId) override;
    void SetPrivacy(const std::string& consent, bool belowAgeOfConsent) override;
    void CreatePlacement(const std::string& placement) override;
    void RequestContent(const std::string& placement) override;
    bool IsContentReady(const std::string& placement) const override;
    void ShowContent(const std::string& placement) override;

    // The player closes the shown wall.
    void Dismiss(const std::string& placement);
    // Connected before the game asks (a service kept from an earlier start).
    void SetConnected(bool connected) { connected_ = connected; }
    // The next `count` connection attempts fail.
    void FailConnects(int count) { failConnects_ = count; }
    void SetContentFails(bool fails) { contentFails_ = fails; }

    const std::vector<std::string>& Calls() const { return calls_; }
    const std::string& ConnectKey() const { return key_; }
    int ConnectAttempts() const { return connectAttempts_; }

  private:
    bool connected_ = false;
    bool contentFails_ = false;
    int failConnects_ = 0;
    int connectAttempts_ = 0;
    std::string key_;
    std::set<std::string> placements_;
    std::set<std::string> ready_;
    std::vector<std::string> calls_;
};

}  // namespace platform
