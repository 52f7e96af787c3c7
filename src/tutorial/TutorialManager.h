#pragma once
#include "core/GameManager.h"

// Tutorials and their triggers.
// Starts at once; the state it owns arrives with the replies it reads.
class TutorialManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
