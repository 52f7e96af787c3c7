#pragma once
// Cancels an asynchronous operation's source and lets it go. Returns none so that callers write the
// result back: _loadSource = AsyncUtils::CancelAndDispose(_loadSource);
#include <memory>

#include "engine/CancellationToken.h"

class AsyncUtils {
  public:
    AsyncUtils() = delete;

    static std::unique_ptr<engine::CancellationTokenSource> CancelAndDispose(
        std::unique_ptr<engine::CancellationTokenSource>& source);
};
