#include "records/IPlayerConfig.h"

namespace {
IPlayerConfig*& Registered() {
    static IPlayerConfig* config = nullptr;
    return config;
}
}  // namespace

IPlayerConfig* IPlayerConfig::Current() {
    return Registered();
}
void IPlayerConfig::SetCurrent(IPlayerConfig* config) {
    Registered() = config;
}

namespace PlayerConfig {
float CombatHealthMod() {
    const IPlayerConfig* config = Registered();
    return config != nullptr ? config->CombatHealthMod() : 1.0f;
}
bool IsFinalFormSet(int cardSet) {
    const IPlayerConfig* config = Registered();
    return config != nullptr && config->IsFinalFormSet(cardSet);
}
}  // namespace PlayerConfig
