#pragma once
// Restarts the game inside the running process: shows "RestartScreen", tears the registry down in
// reverse start-up order and loads "BootLoader", whose fresh registry starts over. The component
// lives on a persistent object for the whole process; each restart is one routine on it.
#include <functional>

#include "core/MonobehaviorSingletonBase.h"
#include "engine/Routine.h"

class Restart : public VyxCore::MonobehaviorSingletonBase<Restart> {
  public:
    // Runs RestartGameInternal on the single instance (made on first use). Asked again while a
    // restart runs, it does nothing: callers may ask twice in a row (the clock check has two paths).
    static void RestartGame();
    // True from RestartGame until its routine has begun loading "BootLoader".
    static bool IsRestarting();

    // Registers the scenes of restart, quit and lost connection with the running engine:
    // "RestartScreen", "LostConnection" and "QuitScreen".
    static void RegisterScenes();

    // Run first by every restart, before "RestartScreen" loads: the composition root tells the
    // sprite partitions, which live above this folder, that the server start-up is over.
    static void SetOnRestart(std::function<void()> hook);

    engine::Routine RestartGameInternal();

  protected:
    void OnAwake() override;

  private:
    engine::RoutineHandle running_;
};
