#pragma once
#include "core/GameManager.h"

// The player's decks.
// Starts at once; the state it owns arrives with the replies it reads.
class DeckManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
