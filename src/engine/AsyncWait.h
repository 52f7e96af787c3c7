#pragma once
// A wait that a cancellation ends without ending the task that awaits it: the task learns which
// came first and can tidy up. (Awaiting with a token instead ends the awaiting task quietly.)
//
//   auto done = [request = request.get()] { return request->isDone(); };
//   Task<bool> wait = WaitUntilOrCancelled(done, token);
//   const bool finished = co_await wait;   // false: cancelled first
#include <functional>

#include "engine/CancellationToken.h"
#include "engine/Task.h"

namespace engine {

// Asked at once, then once per frame. True when `done` held; false when the token was cancelled
// first (a cancellation seen in the same frame as `done` wins).
Task<bool> WaitUntilOrCancelled(std::function<bool()> done, CancellationToken token);

}  // namespace engine
