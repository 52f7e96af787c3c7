/*
 * Keeps an anchor pair, the last accepted server time and the device's UTC time at its arrival,
 * from which seconds() extrapolates. OnAPIResponse checks the number, updateTime moves the anchor,
 * and CheckClock compares the estimates from before and after the move. Too large a jump ends in a
 * restart, begun by the notice hiding or by the timed routine.
 */
#include "net/TimeManager.h"

#include <cmath>

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Restart.h"
#include "core/SLog.h"
#include "engine/Time.h"
#include "net/JSONObject.h"

std::int64_t TimeManager::seconds() const {
    // Zero marks "no server time yet", so the device clock alone is never reported as game time.
    if (_refServerTime == 0) return 0;
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::seconds>(engine::Time::NowUtc() - _refDateTime);
    return _refServerTime + elapsed.count();
}

void TimeManager::Startup() {
    _status = TManagerStatus::Started;
}

void TimeManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void TimeManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr time;
    if (!response.TryGetField("time", time) || !time) return;
    const double value = time->n();
    // Outside the 64-bit range the conversion would be undefined; the bound leaves room for the
    // device clock's seconds added to it.
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18) {
        SLog::Network::Error("TimeManager: the server time " + std::string(time->parseString()) +
                             " is out of range");
        return;
    }
    updateTime(static_cast<std::int64_t>(value));
}

void TimeManager::updateTime(std::int64_t serverTime) {
    // An older time is dropped, but an equal one moves the anchor again: with 1000 held for 5
    // seconds, another 1000 takes the estimate from 1005 back to 1000.
    if (serverTime < _refServerTime) return;
    // Must be read before the anchor changes, or there would be no old estimate to compare.
    const std::int64_t before = seconds();
    _refServerTime = serverTime;
    _refDateTime = engine::Time::NowUtc();
    CheckClock(before);
}

void TimeManager::CheckClock(std::int64_t before) {
    // The first reply has an estimate of 0 before it, so it can't count as a jump.
    if (!VyxCore::AbstractManagers::IsReady() || before < 1) return;
    if (!config_ || !configOwner_.Alive()) return;
    const std::optional<int> threshold = config_->TimeHackThreshold();
    if (!threshold || *threshold < 1) return;
    const std::int64_t after = seconds();
    const float difference = std::fabs(static_cast<float>(before - after));
    // The threshold itself is still tolerated: with 60, a difference of 60 passes and 61 restarts.
    if (!(difference > static_cast<float>(*threshold))) return;

    SLog::Default::Warn("Device clock changed: estimate " + std::to_string(before) + ", server " +
                        std::to_string(after));
    const std::string text = Quobbly::Utils::LocalizationUtil::LocalizeMessage(
        "Device clock change detected. Restarting...", "Device clock changed");
    if (notice_ && noticeOwner_.Alive()) {
        notice_->SetTouchEnabled(false);
        const engine::LifetimeWatch self = Watch();
        notice_->ShowMessage(text, [this, self]() {
            // A clock already gone was torn down by the restart its own routine began.
            if (self.Alive()) OnNoticeHidden();
        });
    }
    // Started with or without a notice, so the restart does not depend on the message hiding.
    StartCoroutine(RestartRoutine());
}

void TimeManager::OnNoticeHidden() {
    // Ends the waiting RestartRoutine first, so it does not ask for a second restart.
    StopAllCoroutines();
    Restart::RestartGame();
}

engine::Routine TimeManager::RestartRoutine() {
    co_yield engine::WaitForSeconds(4.0);
    Restart::RestartGame();
}

void TimeManager::SetConfigSource(const IClockConfig* config, engine::LifetimeWatch owner) {
    config_ = config;
    configOwner_ = std::move(owner);
}

void TimeManager::SetNotice(IClockNotice* notice, engine::LifetimeWatch owner) {
    notice_ = notice;
    noticeOwner_ = std::move(owner);
}
