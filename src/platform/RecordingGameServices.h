#pragma once
// Game services that record the calls made of them. A sign-in stays pending until the owner
// answers it (CompleteAuthentication), as a real sign-in answers later.
#include <functional>
#include <vector>

#include "platform/GameServices.h"

namespace platform {

class RecordingGameServices : public GameServices {
  public:
    bool HasLocalUser() const override { return activated_ || user_.authenticated; }
    const GameServicesUser& localUser() const override { return user_; }
    void SetDebugLogEnabled(bool enabled) override { debugLog_ = enabled; }
    void Activate() override {
        ++activations_;
        activated_ = true;
    }
    void Authenticate(std::function<void(bool)> callback) override;

    // Answers the oldest pending sign-in; on success the local user becomes `user`.
    bool CompleteAuthentication(bool success, GameServicesUser user = {});
    // A user signed in already (a sign-in of an earlier session).
    void SetLocalUser(GameServicesUser user);

    bool DebugLogEnabled() const { return debugLog_; }
    int Activations() const { return activations_; }
    int AuthenticationRequests() const { return authenticationRequests_; }
    std::size_t PendingAuthentications() const { return pending_.size(); }

  private:
    GameServicesUser user_;
    bool activated_ = false;
    bool debugLog_ = false;
    int activations_ = 0;
    int authenticationRequests_ = 0;
    std::vector<std::function<void(bool)>> pending_;
};

}  // namespace platform
