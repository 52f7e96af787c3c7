#pragma once
#include "core/GameManager.h"

// Arena opponents, leagues and PvP levels.
// Starts at once; the state it owns arrives with the replies it reads.
class ArenaManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
