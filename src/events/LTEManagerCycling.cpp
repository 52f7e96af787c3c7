// The refresh of the cycling challenges: one shared "update" in flight at a time.
#include "events/EventsNeighbours.h"
#include "events/LTEManager.h"

namespace {

engine::Task<void> Cancelled() {
    engine::TaskCompletionSource<void> none;
    none.TrySetCanceled();
    return none.task();
}

// Each caller waits on its own token; the shared request passes its end (completed, or cancelled
// for every waiter) to all of them.
engine::Task<void> AwaitShared(engine::Task<void> shared, engine::CancellationToken token) {
    const auto ended = [shared] { return shared.IsDone(); };
    co_await engine::WaitUntil(ended, token);
    co_await shared;
}

}  // namespace

engine::Task<void> LTEManager::UpdateCyclingChallenges(engine::CancellationToken cancellation) {
    // A request that has ended, however, is never shared again: the next caller sends a new one.
    if (!_updateTask.IsValid() || _updateTask.IsDone()) {
        IEventsGameUpdate* update = IEventsGameUpdate::Current();
        // Started with the manager's own token: one caller giving up does not cancel the others.
        _updateTask = update ? update->SendUpdate(destroyCancellationToken()) : Cancelled();
    }
    return AwaitShared(_updateTask, std::move(cancellation));
}
