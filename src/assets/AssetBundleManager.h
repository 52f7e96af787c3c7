#pragma once
#include "core/GameManager.h"

namespace Ostrolux {

// Asset bundles: listing, download prompt, cache.
// Starts at once; the state it owns arrives with the replies it reads.
class AssetBundleManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
};

}  // namespace Ostrolux
