#include "records/IPlayerState.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IPlayerState> slot("IPlayerState");
}  // namespace

IPlayerState* IPlayerState::Current() {
    return slot.Get();
}
void IPlayerState::SetCurrent(IPlayerState* player) {
    slot.Set(player);
}

namespace PlayerState {
std::shared_ptr<const ServiceConfigData> ConfigData() {
    const IPlayerState* player = slot.Get();
    return player != nullptr ? player->ConfigData() : nullptr;
}
std::int64_t FTUECompletionTime() {
    const IPlayerState* player = slot.Get();
    return player != nullptr ? player->FTUECompletionTime() : 0;
}
}  // namespace PlayerState
