#pragma once
// Development switches for combat testing. The combat debug switch stays off whatever is written
// to it, so the boot never opens the combat screen directly; the other values are kept for
// development tools and read by nothing in the client.
#include <string>

class CheatUtil {
  public:
    static constexpr const char* VfxNameKey = "vfxNameForTesting";
    static constexpr const char* SceneNameKey = "CombatDebugSceneName";

    static bool CombatDebugEnabled() { return false; }
    static void CombatDebugEnabled(bool) {}

    // Kept in the preferences.
    static std::string vfxNameForTesting();
    static void vfxNameForTesting(const std::string& name);
    static std::string CombatDebugSceneName();
    static void CombatDebugSceneName(const std::string& name);

    // Kept in memory.
    static inline int CardID = 0;
    static inline bool IsPlayerTurn = false;
};
