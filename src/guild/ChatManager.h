#pragma once
#include "core/GameManager.h"

// Guild chat channels.
// Starts at once; the state it owns arrives with the replies it reads.
class ChatManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
