#pragma once
// Local notifications and the push token. Every pause and quit cancels what was scheduled and
// schedules afresh from the player's state, one notification per reason; resuming cancels them
// all. Fire times in the small hours move to 06:00 local.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/InterfaceSlots.h"

class APIResponse;

// What one scheduling pass reads of the player's state, at the game clock's `now`.
struct NotificationInputs {
    std::int64_t now = 0;
    bool playerStarted = false;
    bool guildWarMatchNotif = false;
    bool researchNotif = false;
    bool energyNotif = false;
    // An active guild war whose event and guild-war data exist.
    struct GuildWar {
        std::int64_t matchStart = 0, matchDuration = 0, eventEnd = 0;
    };
    std::optional<GuildWar> guildWar;
    // The end of the first running training task.
    std::optional<std::int64_t> heroTrainingEnd;
    // A siege event while the player is in a guild.
    struct Siege {
        bool officerOrLeader = false;
        std::int64_t claimEnd = 0, prepEnd = 0;
        bool beforePrepEnd = false;  // siege phase 1, 2 or 3
        bool participating = false;  // a siege status that reports participation
    };
    std::optional<Siege> siege;
    // Combos under research, in slot order.
    struct Research {
        int slot = 0;
        std::int64_t timeLeft = 0;
        std::string card1, card2;
    };
    std::vector<Research> research;
    struct Mastery {
        std::int64_t timeLeft = 0;
        std::string cardName;
        int level = 0;
    };
    std::optional<Mastery> mastery;
    int energy = 0, maxEnergy = 0, energyTimeLeft = 0, energyRechargeTime = 0;
    int stamina = 0, maxStamina = 0, staminaTimeLeft = 0, staminaRechargeTime = 0;
    std::string playerName;
    // The first renewing ad-watch store item's reset time, while the daily-gift switch is on.
    std::optional<std::int64_t> dailyGiftReset;
    bool triggerTestNotification = false;
};

class NotificationManager : public GameManager {
  public:
    static constexpr std::int64_t FIVE_MINS = 300;
    static constexpr std::int64_t HALF_HOUR = 1800;
    static constexpr std::int64_t kComeBackDelay = 604800;
    // The guild's, the guild war's, the siege's and the hero training's part of the inputs, which
    // live above this folder (filled by the composition root).
    using GuildAndTrainingSource = void(NotificationInputs& inputs);
    static HookSlot<GuildAndTrainingSource>& GuildAndTrainingHook();

    void Startup() override;
    void Shutdown() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void CancelAll();
    // The night shift: a fire time from 01:00 to 05:59 local moves to 06:00 of that day.
    static std::int64_t AdjustNotificationTime(std::int64_t delaySeconds);
    // The player's state now; nothing but `now` while the player manager has not started.
    NotificationInputs GatherInputs() const;
    // Cancels all and schedules afresh; the keys scheduled, as the crash key lists them.
    std::vector<std::string> ScheduleNotifications(const NotificationInputs& inputs);

    // Sends the token to the game server ("setFirebaseToken", network failures broadcast); the
    // callback runs when the reply arrives.
    void RegisterPushToken(const std::string& token, std::function<void(APIResponse&)> callback);
};
