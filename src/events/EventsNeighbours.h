#pragma once
// What the events manager asks of the managers above its folder: the initialisation manager's
// "update", whose reply brings the events of the new cycles. The manager fills its slot while it
// is started; an empty slot reads as absent and an update asked of it ends cancelled.
#include "engine/CancellationToken.h"
#include "engine/Lifetime.h"
#include "engine/Task.h"

class IEventsGameUpdate {
  public:
    virtual ~IEventsGameUpdate() = default;
    // Sends "update" whatever its age; completes once its reply has been read by every manager,
    // ends cancelled when it cannot be sent or the token is cancelled.
    virtual engine::Task<void> SendUpdate(engine::CancellationToken token) = 0;

    static IEventsGameUpdate* Current();
    static void SetCurrent(IEventsGameUpdate* update, engine::LifetimeWatch owner);
};
