#pragma once
#include "core/GameManager.h"

// The card catalogue and the level table.
// Starts at once; the state it owns arrives with the replies it reads.
class CardManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
