/*
 * Draws the guild badge, the event marker and two countdowns that share one spot, and runs the
 * lock and its unlock. UpdateDisplay is the hub: start, re-enabling, two broadcasts and the war
 * status reply lead to it, and it resets the faders and restarts the three timer routines. Those
 * rewrite each text once a second and try to swap the texts every five. Start fetches the faders
 * before its first UpdateDisplay, because that pass sets their opacity.
 */
#include "ui/home/GuildButton.h"

#include "core/AbstractManagers.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/TweenTo.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/Fader.h"
#include "ui/home/HomeNeighbours.h"

namespace {

using Quobbly::Utils::LocalizationUtil;

bool IslandEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->GuildIslandEnabled;
}

void Write(engine::Label* text, const IHomeGuild::Countdown& countdown, const char* expired) {
    if (!text) return;
    Quobbly::Utils::ScreenUtil::ShowCountdown(text, countdown.seconds, LocalizationUtil::LocalizeUI(expired), countdown.prefix, false,
                              countdown.colour);
}

void Fade(Fader* fader, float alpha) {
    if (fader) engine::TweenTo::Property(*fader, "alpha", alpha, GuildButton::kFadeSeconds)->Play();
}

}  // namespace

void GuildButton::Start() {
    if (TimerFrame) {
        if (RumbleTimerText) rumbleFader_ = RumbleTimerText->gameObject().GetComponent<Fader>();
        if (SiegeTimerText) siegeFader_ = SiegeTimerText->gameObject().GetComponent<Fader>();
    }
    started_ = true;
    UpdateDisplay();
    for (const char* event : {"MY_GUILD_UPDATED", "CHARACTER_TOKEN_UPDATED"})
        Messenger::AddListener<>(event, Watch(), [this] { UpdateDisplay(); });
}

void GuildButton::OnEnable() {
    // An enable before Start is skipped, as the faders are not fetched yet; later ones restart the
    // routines that hiding ended.
    if (started_) UpdateDisplay();
}

void GuildButton::UpdateDisplay() {
    if (!VyxCore::AbstractManagers::IsReady()) return;
    const IHomeGuild* guild = IHomeGuild::Current();
    // A missing guild service and a player without a guild give the same "guildNone" badge.
    const std::string badge = guild && guild->PlayerHasGuild() ? guild->BadgeSpriteName() : "guildNone";
    for (const auto& icon : GuildIcons)
        if (icon) icon->SetSpriteName(badge);
    // With the island switched off, the badge above is still updated, but the marker and the
    // countdowns stay as they are.
    if (!IslandEnabled()) return;
    const bool siege = guild && guild->HasSiegeEvent();
    if (ActiveGuildEventNotification) ActiveGuildEventNotification->SetActive(siege || (guild && guild->HasGuildWar()));
    if (!TimerFrame) return;
    // The unlock keeps running: only the countdowns start over.
    for (auto& routine : timers_) StopCoroutine(routine);
    // Without the stop and this clear, each update would add three more routines beside the old
    // ones.
    timers_.clear();
    // One fader is left at exactly 1 and the other at 0; Alternate reads that to tell which text
    // is showing.
    if (rumbleFader_) rumbleFader_->SetAlpha(siege ? 0.0f : 1.0f);
    if (siegeFader_) siegeFader_->SetAlpha(siege ? 1.0f : 0.0f);
    timers_.push_back(StartCoroutine(RumbleTimer()));
    timers_.push_back(StartCoroutine(SiegeTimer()));
    timers_.push_back(StartCoroutine(Alternation()));
}

void GuildButton::Update() {
    if (_updatingGuildWar || !VyxCore::AbstractManagers::IsReady()) return;
    IHomeGuild* guild = IHomeGuild::Current();
    if (!guild || !guild->GuildWarStatusDue()) return;
    _updatingGuildWar = true;
    // The reply may come after the button is gone, so the callback asks the watch before it
    // touches the object.
    engine::LifetimeWatch alive = Watch();
    guild->RequestGuildWarStatus([this, alive] {
        if (alive.Alive()) UpdateDisplay();
    });
}

void GuildButton::WriteRumbleCountdown() {
    const IHomeGuild* guild = IHomeGuild::Current();
    Write(RumbleTimerText.get(), guild ? guild->RumbleCountdown() : IHomeGuild::Countdown{}, "Rumble ended.");
}

void GuildButton::WriteSiegeCountdown() {
    const IHomeGuild* guild = IHomeGuild::Current();
    Write(SiegeTimerText.get(), guild ? guild->SiegeCountdown() : IHomeGuild::Countdown{}, "Siege ended.");
}

void GuildButton::Alternate() {
    const IHomeGuild* guild = IHomeGuild::Current();
    if (!guild || !rumbleFader_ || !siegeFader_) return;
    // Testing for exactly 1 ignores a fader that is still mid-fade. With both countdowns due, each
    // pass swaps them, and the 0.5 second fade is over before the next pass at 5 seconds. With a
    // siege alone, the rumble fader stays at 0 and neither branch applies.
    if (guild->HasSiegeEvent() && rumbleFader_->alpha() == 1.0f) {
        Fade(rumbleFader_.get(), 0);
        Fade(siegeFader_.get(), 1);
    } else if (guild->RumbleShows() && siegeFader_->alpha() == 1.0f) {
        Fade(rumbleFader_.get(), 1);
        Fade(siegeFader_.get(), 0);
    }
}

engine::Routine GuildButton::RumbleTimer() {
    for (;;) {
        WriteRumbleCountdown();
        co_yield engine::WaitForSeconds(kTimerSeconds);
    }
}

engine::Routine GuildButton::SiegeTimer() {
    for (;;) {
        WriteSiegeCountdown();
        co_yield engine::WaitForSeconds(kTimerSeconds);
    }
}

engine::Routine GuildButton::Alternation() {
    for (;;) {
        Alternate();
        co_yield engine::WaitForSeconds(kAlternationSeconds);
    }
}

void GuildButton::OnTap() {
    const IHomeGuild* guild = IHomeGuild::Current();
    // Without a guild service the tap counts as that of a player without a guild.
    const std::function<void()>& action = guild && guild->PlayerHasGuild() ? OnAction : OnNoGuildAction;
    if (action) action();
}

void GuildButton::Tint(const engine::Color& color) {
    // This overwrites the sprites' own colours: unlocking paints them white and does not bring
    // back an earlier tint.
    for (engine::SpriteView* sprite : gameObject().GetComponentsInChildren<engine::SpriteView>(true)) sprite->SetColor(color);
}

void GuildButton::ShowLocks(bool shown) {
    for (const auto& lock : {UpStateLock, DownStateLock})
        if (lock) lock->SetActive(shown);
}

void GuildButton::SetLocked(bool locked) {
    locked_ = locked;
    Tint(locked ? kLockedTint : engine::Color{1, 1, 1, 1});
    ShowLocks(locked);
}

void GuildButton::PlayUnlockAnimation() {
    StartCoroutine(UnlockRoutine());
}

engine::Routine GuildButton::UnlockRoutine() {
    // Saved before the wait, so the unlock is recorded even if hiding the button ends the routine
    // early.
    if (PlayerManager* player = Managers::Player()) player->SaveIntPlayerPref("feature_unlocked_guilds", 1);
    locked_ = false;
    Tint({1, 1, 1, 1});
    if (UnlockAnimator) UnlockAnimator->Play("Unlock");
    // The lock objects stay visible for these 1.5 seconds, although IsLocked already answers
    // false.
    co_yield engine::WaitForSeconds(kUnlockSeconds);
    ShowLocks(false);
}
