/*
 * Compares the clock with the last notification on each update and sends the message when it is
 * due.
 */
#include "core/LocalTimer.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

void LocalTimer::StartTimer() {
    _lastNotify = engine::Time::time();
    _isRunning = true;
}

void LocalTimer::Update() {
    if (!_isRunning) return;
    const double now = engine::Time::time();
    if (now - _lastNotify < Interval) return;
    // Counting restarts from now, so a gap of 3.5 seconds at Interval 1 sends one message, not
    // three.
    _lastNotify = now;
    gameObject().SendMessage(NotifyMethod);
    if (RunOnce) {
        StopTimer();
        engine::Destroy(this);
    }
}
