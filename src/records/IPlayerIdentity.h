#pragma once
// What the battle record asks of the player manager: the signed-in player's user id. The player
// manager implements it and registers itself when it starts; records never include the state
// folder.
#include "core/InterfaceSlots.h"

class IPlayerIdentity : public Neighbour<IPlayerIdentity, "IPlayerIdentity"> {
  public:
    virtual ~IPlayerIdentity() = default;

    // The user id as the last player record gave it.
    virtual int UserID() const = 0;

    // The registered player, or none before the player manager has started.
    // The player manager registers itself on start and clears the registration on shutdown.
};

namespace PlayerIdentity {
// 0 while no player manager is registered.
int UserID();
}  // namespace PlayerIdentity
