#pragma once
#include "core/GameManager.h"

// The store catalogue and the black market.
// Starts at once; the state it owns arrives with the replies it reads.
class StoreManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
