#pragma once
// What "init" asks of the player manager: whether the player's first-time progress syncs with
// the server. The player manager lives above this folder; it registers itself when it starts.
#include "core/InterfaceSlots.h"

class IPlayerProgressSync : public Neighbour<IPlayerProgressSync, "IPlayerProgressSync"> {
  public:
    virtual ~IPlayerProgressSync() = default;

    // FtueProgressSyncEnable of the player's current user record.
    virtual bool FtueProgressSyncEnable() const = 0;

    // The registered player, or none before the player manager has started.
};
