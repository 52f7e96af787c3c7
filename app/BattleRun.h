#pragma once
// The run of `--battle MISSION_ID`: once the first screen has loaded (the home screen: once its
// start-up popups have played out) it switches the autopilot on and starts the mission; the battle's start ("COMBAT_STARTED") opens the combat screen. It writes
// the combat screen's tree once the screen is ready, each "Turn: " line of the playback, the
// battle's outcome, the reward popup's exit it presses, the screen parameters the battle hands over
// and the screen it returns to; the run is over once the combat scene has been left.
#include <functional>
#include <string>

#include "engine/Lifetime.h"

class BattleRun {
  public:
    using Writer = std::function<void(const std::string&)>;

    BattleRun(int missionID, Writer writer);
    ~BattleRun();
    BattleRun(const BattleRun&) = delete;
    BattleRun& operator=(const BattleRun&) = delete;

    // Run once per frame after the first screen has loaded.
    void Poll();
    bool Done() const { return !returnedTo_.empty(); }
    // A start that the server refused or that opened no battle.
    bool Failed() const { return failed_; }
    const std::string& ReturnedTo() const { return returnedTo_; }

  private:
    void OnSceneLoaded(const std::string& name);
    // The battle's reward popup is left by its exit button once the button shows.
    void PressRewardExit();

    int missionID_;
    Writer writer_;
    engine::Lifetime owner_;
    int sceneLoadedId_ = 0;
    int logSinkId_ = 0;
    bool started_ = false;
    bool firstScreenReady_ = false;
    bool inCombat_ = false;
    bool failed_ = false;
    // A battle record arrived ("COMBAT_STARTED").
    bool battleArrived_ = false;
    std::string returnedTo_;
};
