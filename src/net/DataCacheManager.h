#pragma once
#include "core/GameManager.h"

// The versioned cache of server data blocks.
// Starts at once; the state it owns arrives with the replies it reads.
class DataCacheManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};
