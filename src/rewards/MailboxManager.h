#pragma once
#include "core/GameManager.h"

// The player's mail.
// Starts at once; the state it owns arrives with the replies it reads.
class MailboxManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
