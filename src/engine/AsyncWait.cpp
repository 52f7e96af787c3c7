/*
 * Polls a condition and a cancellation token together.
 */
#include "engine/AsyncWait.h"

namespace engine {

Task<bool> WaitUntilOrCancelled(std::function<bool()> done, CancellationToken token) {
    // The references hold across the wait because both parameters live in the coroutine's frame.
    auto ended = [&done, &token] { return token.IsCancellationRequested() || done(); };
    co_await WaitUntil(ended);
    co_return !token.IsCancellationRequested();
}

}  // namespace engine
