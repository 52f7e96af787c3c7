/*
 * Stores two development strings in the player preferences, each under its own key, with a getter
 * and a setter overload sharing one name.
 */
#include "battle/CheatUtil.h"

#include "engine/PlayerPrefs.h"

std::string CheatUtil::vfxNameForTesting() {
    return engine::PlayerPrefs::GetString(VfxNameKey);
}

void CheatUtil::vfxNameForTesting(const std::string& name) {
    engine::PlayerPrefs::SetString(VfxNameKey, name);
}

std::string CheatUtil::CombatDebugSceneName() {
    return engine::PlayerPrefs::GetString(SceneNameKey);
}

void CheatUtil::CombatDebugSceneName(const std::string& name) {
    engine::PlayerPrefs::SetString(SceneNameKey, name);
}
