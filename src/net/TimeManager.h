#pragma once
// The game clock, reached as AbstractManagers::GameTime(); the last manager to receive a reply.
// "Now" is the server time of the latest reply plus the whole seconds the device clock has advanced
// since. A reply whose time disagrees with that estimate by more than the server's tolerance means
// the device clock was moved: the player is told and the game restarts.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GameManager.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"

// What the clock check reads of the server configuration, which lives above the transport. The
// player manager provides it; without a provider the configuration counts as absent.
class IClockConfig {
  public:
    virtual ~IClockConfig() = default;
    // The configuration's "time_hack_threshold" in seconds; none while no configuration is held.
    virtual std::optional<int> TimeHackThreshold() const = 0;
};

// What the clock check asks of the screen layer once the clock jumped.
class IClockNotice {
  public:
    virtual ~IClockNotice() = default;
    virtual void SetTouchEnabled(bool enabled) = 0;
    // A timed message (shown for the popup's default time); onHide runs when it hides.
    virtual void ShowMessage(const std::string& text, std::function<void()> onHide) = 0;
};

class TimeManager : public GameManager {
  public:
    using WallClock = std::chrono::system_clock;

    // Current server-synced whole seconds; 0 until the first reply with a time.
    std::int64_t seconds() const;

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    void updateTime(std::int64_t serverTime);
    // Waits 4 s of game time, then restarts the game.
    engine::Routine RestartRoutine();

    // Providers live on the same registry; a gone provider reads as absent.
    void SetConfigSource(const IClockConfig* config, engine::LifetimeWatch owner);
    void SetNotice(IClockNotice* notice, engine::LifetimeWatch owner);

    std::int64_t refServerTime() const { return _refServerTime; }

  private:
    void CheckClock(std::int64_t before);
    void OnNoticeHidden();

    std::int64_t _refServerTime = 0;
    // The device's UTC clock (not its local date-time, so a time-zone change is no clock jump).
    WallClock::time_point _refDateTime{};
    const IClockConfig* config_ = nullptr;
    engine::LifetimeWatch configOwner_;
    IClockNotice* notice_ = nullptr;
    engine::LifetimeWatch noticeOwner_;
};
