#pragma once
#include "core/GameManager.h"

// Local notifications and the push token.
// Starts at once; the state it owns arrives with the replies it reads.
class NotificationManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
