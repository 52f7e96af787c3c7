#pragma once
#include "core/GameManager.h"

// Limited-time events and announcements.
// Starts at once; the state it owns arrives with the replies it reads.
class LTEManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
