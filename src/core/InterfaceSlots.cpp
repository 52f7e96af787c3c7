#include "core/InterfaceSlots.h"

#include <algorithm>

namespace {

// Built on first use, which is the construction of the first slot: it outlives every slot.
std::vector<InterfaceSlotBase*>& Registered() {
    static std::vector<InterfaceSlotBase*> slots;
    return slots;
}

}  // namespace

InterfaceSlotBase::InterfaceSlotBase(std::string_view name) : name_(name) {
    Registered().push_back(this);
}

namespace InterfaceSlots {

std::vector<InterfaceSlotBase*> All() {
    std::vector<InterfaceSlotBase*> slots = Registered();
    // Static construction order differs between programs; the names give one order.
    std::sort(slots.begin(), slots.end(),
              [](const InterfaceSlotBase* a, const InterfaceSlotBase* b) { return a->Name() < b->Name(); });
    return slots;
}

std::vector<std::string> Empty() {
    std::vector<std::string> names;
    for (const InterfaceSlotBase* slot : All())
        if (!slot->Filled()) names.emplace_back(slot->Name());
    return names;
}

InterfaceSlotBase* Find(std::string_view name) {
    for (InterfaceSlotBase* slot : Registered())
        if (slot->Name() == name) return slot;
    return nullptr;
}

}  // namespace InterfaceSlots
