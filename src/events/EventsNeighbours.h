#pragma once
// What the events manager asks of the managers above its folder: the initialisation manager's
// "update", whose reply brings the events of the new cycles. The manager fills its slot while it
// is started; an empty slot reads as absent and an update asked of it ends cancelled.
#include "core/InterfaceSlots.h"
#include "engine/CancellationToken.h"
#include "engine/Lifetime.h"
#include "engine/Task.h"

class IEventsGameUpdate : public Neighbour<IEventsGameUpdate, "IEventsGameUpdate"> {
  public:
    virtual ~IEventsGameUpdate() = default;
    // Sends "update" whatever its age; completes once its reply has been read by every manager,
    // ends cancelled when it cannot be sent or the token is cancelled.
    virtual engine::Task<void> SendUpdate(engine::CancellationToken token) = 0;
};
