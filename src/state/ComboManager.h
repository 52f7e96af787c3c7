#pragma once
#include "core/GameManager.h"

// Combo recipes and preview combo cards.
// Starts at once; the state it owns arrives with the replies it reads.
class ComboManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
