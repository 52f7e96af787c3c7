#include "responses/IPlayerProgressSync.h"

#include "core/InterfaceSlots.h"

namespace {

InterfaceSlot<IPlayerProgressSync> slot("IPlayerProgressSync");

}  // namespace

IPlayerProgressSync* IPlayerProgressSync::Current() {
    return slot.Get();
}

void IPlayerProgressSync::SetCurrent(IPlayerProgressSync* player) {
    slot.Set(player);
}
