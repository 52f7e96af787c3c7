#pragma once
// A timer component: while running, every Interval seconds of game time it calls the method named
// NotifyMethod on the components of its object. With RunOnce it stops and destroys itself after the
// first notification. Creating it does not start it.
#include <string>

#include "engine/Component.h"

class LocalTimer : public engine::Component {
  public:
    float Interval = 1.0f;
    std::string NotifyMethod;
    bool RunOnce = false;

    void StartTimer();
    void PauseTimer() { _isRunning = false; }
    void StopTimer() { _isRunning = false; }
    void ResumeTimer() { _isRunning = true; }
    bool IsRunning() const { return _isRunning; }

    void Update() override;

  private:
    bool _isRunning = false;
    double _lastNotify = 0;
};
