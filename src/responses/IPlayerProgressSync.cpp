#include "responses/IPlayerProgressSync.h"

namespace {

IPlayerProgressSync*& Registered() {
    static IPlayerProgressSync* player = nullptr;
    return player;
}

}  // namespace

IPlayerProgressSync* IPlayerProgressSync::Current() {
    return Registered();
}

void IPlayerProgressSync::SetCurrent(IPlayerProgressSync* player) {
    Registered() = player;
}
