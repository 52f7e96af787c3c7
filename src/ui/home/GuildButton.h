#pragma once
// The side menu's guild button: the player's guild badge, the lock and its unlock, a marker while a
// guild event runs, and the rumble and siege countdowns taking turns in one place. Its tap runs the
// action for a player with a guild or the one for a player without.
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiColor.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

class Fader;

class GuildButton : public engine::Component {
  public:
    static constexpr double kTimerSeconds = 1.0;
    static constexpr double kAlternationSeconds = 5.0;
    static constexpr double kFadeSeconds = 0.5;
    static constexpr double kUnlockSeconds = 1.5;
    static constexpr engine::Color kLockedTint{0.25f, 0.25f, 0.25f, 1};

    std::function<void()> OnAction;
    std::function<void()> OnNoGuildAction;
    // The lock over the button's up and down states, shown while guilds are locked.
    engine::Handle<engine::GameObject> UpStateLock;
    engine::Handle<engine::GameObject> DownStateLock;
    engine::Handle<engine::Animator> UnlockAnimator;
    // The sprites that show the guild's badge.
    std::vector<engine::Handle<engine::SpriteView>> GuildIcons;
    // Optional: the frame of the two countdowns, each text with the fader that carries its opacity.
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> RumbleTimerText;
    engine::Handle<engine::Label> SiegeTimerText;
    // Optional: shown while a guild event runs.
    engine::Handle<engine::GameObject> ActiveGuildEventNotification;

    void Start() override;
    // Routines end while the button is hidden (the side menu closed): they start again.
    void OnEnable() override;
    void Update() override;
    // Also on "MY_GUILD_UPDATED" and "CHARACTER_TOKEN_UPDATED".
    void UpdateDisplay();

    void OnTap();
    void SetLocked(bool locked);
    void PlayUnlockAnimation();
    bool IsLocked() const { return locked_; }

    Fader* rumbleFader() const { return rumbleFader_.get(); }
    Fader* siegeFader() const { return siegeFader_.get(); }
    bool updatingGuildWar() const { return _updatingGuildWar; }

    void WriteRumbleCountdown();
    void WriteSiegeCountdown();
    // One pass of the alternation.
    void Alternate();

  private:
    engine::Routine RumbleTimer();
    engine::Routine SiegeTimer();
    engine::Routine Alternation();
    engine::Routine UnlockRoutine();
    void Tint(const engine::Color& color);
    void ShowLocks(bool shown);

    bool locked_ = false;
    bool started_ = false;
    bool _updatingGuildWar = false;
    engine::Handle<Fader> rumbleFader_;
    engine::Handle<Fader> siegeFader_;
    std::vector<engine::RoutineHandle> timers_;
};
