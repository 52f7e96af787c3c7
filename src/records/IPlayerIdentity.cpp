#include "records/IPlayerIdentity.h"

namespace {
IPlayerIdentity*& Registered() {
    static IPlayerIdentity* player = nullptr;
    return player;
}
}  // namespace

IPlayerIdentity* IPlayerIdentity::Current() {
    return Registered();
}
void IPlayerIdentity::SetCurrent(IPlayerIdentity* player) {
    Registered() = player;
}

namespace PlayerIdentity {
int UserID() {
    const IPlayerIdentity* player = Registered();
    return player != nullptr ? player->UserID() : 0;
}
}  // namespace PlayerIdentity
