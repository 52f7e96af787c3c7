/*
 * Looks the registered player up on each call and keeps no pointer.
 */
#include "records/IPlayerIdentity.h"

namespace PlayerIdentity {
int UserID() {
    const IPlayerIdentity* player = IPlayerIdentity::Current();
    return player != nullptr ? player->UserID() : 0;
}
}  // namespace PlayerIdentity
