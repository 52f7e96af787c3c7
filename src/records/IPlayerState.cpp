#include "records/IPlayerState.h"

namespace {
IPlayerState*& Registered() {
    static IPlayerState* player = nullptr;
    return player;
}
}  // namespace

IPlayerState* IPlayerState::Current() {
    return Registered();
}
void IPlayerState::SetCurrent(IPlayerState* player) {
    Registered() = player;
}

namespace PlayerState {
std::shared_ptr<const ServiceConfigData> ConfigData() {
    const IPlayerState* player = Registered();
    return player != nullptr ? player->ConfigData() : nullptr;
}
std::int64_t FTUECompletionTime() {
    const IPlayerState* player = Registered();
    return player != nullptr ? player->FTUECompletionTime() : 0;
}
}  // namespace PlayerState
