#pragma once
// The combat screen's scene ("CombatScreen"): the board with its view and the scene controller
// that plays the battle manager's record on it.
class CombatScreen {
  public:
    static constexpr const char* kSceneName = "CombatScreen";
    static void RegisterScene();
};
