#include "records/IPlayerConfig.h"

#include "core/InterfaceSlots.h"

namespace {
InterfaceSlot<IPlayerConfig> slot("IPlayerConfig");
}  // namespace

IPlayerConfig* IPlayerConfig::Current() {
    return slot.Get();
}
void IPlayerConfig::SetCurrent(IPlayerConfig* config) {
    slot.Set(config);
}

namespace PlayerConfig {
float CombatHealthMod() {
    const IPlayerConfig* config = slot.Get();
    return config != nullptr ? config->CombatHealthMod() : 1.0f;
}
bool IsFinalFormSet(int cardSet) {
    const IPlayerConfig* config = slot.Get();
    return config != nullptr && config->IsFinalFormSet(cardSet);
}
}  // namespace PlayerConfig
