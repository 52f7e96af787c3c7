/*
 * Fetches the registered player on each call, so a later registration takes effect at once;
 * without one, callers must expect null or 0.
 */
#include "records/IPlayerState.h"

namespace PlayerState {
std::shared_ptr<const ServiceConfigData> ConfigData() {
    const IPlayerState* player = IPlayerState::Current();
    return player != nullptr ? player->ConfigData() : nullptr;
}
std::int64_t FTUECompletionTime() {
    const IPlayerState* player = IPlayerState::Current();
    return player != nullptr ? player->FTUECompletionTime() : 0;
}
}  // namespace PlayerState
