#pragma once
// What the battle record asks of the player manager: the signed-in player's user id. The player
// manager implements it and registers itself when it starts; records never include the state
// folder.

class IPlayerIdentity {
  public:
    virtual ~IPlayerIdentity() = default;

    // The user id as the last player record gave it.
    virtual int UserID() const = 0;

    // The registered player, or none before the player manager has started.
    static IPlayerIdentity* Current();
    // The player manager registers itself on start and clears the registration on shutdown.
    static void SetCurrent(IPlayerIdentity* player);
};

namespace PlayerIdentity {
// 0 while no player manager is registered.
int UserID();
}  // namespace PlayerIdentity
