#pragma once
#include "core/GameManager.h"

// Guild wars.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildWarManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
