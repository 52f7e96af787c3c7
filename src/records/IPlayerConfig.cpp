/*
 * Forwards each question to the configuration registered at the moment of the call; without one
 * the answers are 1 and false.
 */
#include "records/IPlayerConfig.h"

namespace PlayerConfig {
float CombatHealthMod() {
    const IPlayerConfig* config = IPlayerConfig::Current();
    return config != nullptr ? config->CombatHealthMod() : 1.0f;
}
bool IsFinalFormSet(int cardSet) {
    const IPlayerConfig* config = IPlayerConfig::Current();
    return config != nullptr && config->IsFinalFormSet(cardSet);
}
}  // namespace PlayerConfig
