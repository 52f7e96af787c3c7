#include "records/IItemInventory.h"

namespace {
IItemInventory*& Registered() {
    static IItemInventory* inventory = nullptr;
    return inventory;
}
}  // namespace

IItemInventory* IItemInventory::Current() {
    return Registered();
}
void IItemInventory::SetCurrent(IItemInventory* inventory) {
    Registered() = inventory;
}
