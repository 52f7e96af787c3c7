#include "records/IPlayerIdentity.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IPlayerIdentity> slot("IPlayerIdentity");
}  // namespace

IPlayerIdentity* IPlayerIdentity::Current() {
    return slot.Get();
}
void IPlayerIdentity::SetCurrent(IPlayerIdentity* player) {
    slot.Set(player);
}

namespace PlayerIdentity {
int UserID() {
    const IPlayerIdentity* player = slot.Get();
    return player != nullptr ? player->UserID() : 0;
}
}  // namespace PlayerIdentity
