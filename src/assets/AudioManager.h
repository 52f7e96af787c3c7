#pragma once
#include "core/GameManager.h"

// Music and sound effects.
// Starts at once; the state it owns arrives with the replies it reads.
class AudioManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
