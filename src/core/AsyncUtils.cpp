#include "core/AsyncUtils.h"

std::unique_ptr<engine::CancellationTokenSource> AsyncUtils::CancelAndDispose(
    std::unique_ptr<engine::CancellationTokenSource>& source) {
    if (source) {
        source->Cancel();
        source->Dispose();
        source.reset();
    }
    return nullptr;
}
