#pragma once
#include <optional>

#include "core/GameManager.h"

// Guild sieges.
// Starts at once; the state it owns arrives with the replies it reads.
class GuildSiegeManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;

    // A siege event runs; none arrives with the replies read so far.
    bool SiegeEvent = false;
    // The members a guild needs for the siege; none without a siege status.
    std::optional<int> MinimumMemberReq;
};
