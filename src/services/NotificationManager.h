#pragma once
#include <functional>
#include <string>

#include "core/GameManager.h"

class APIResponse;

// Local notifications and the push token.
// Starts at once; the state it owns arrives with the replies it reads.
class NotificationManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // Sends the token to the game server ("setFirebaseToken", network failures broadcast); the
    // callback runs when the reply arrives.
    void RegisterPushToken(const std::string& token, std::function<void(APIResponse&)> callback);
};
