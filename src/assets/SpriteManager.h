#pragma once
#include "core/GameManager.h"

// Sprite loading by bundle and name.
// Starts at once; the state it owns arrives with the replies it reads.
class SpriteManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
