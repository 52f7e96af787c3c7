/*
 * Chooses the icon's look from two template flags and the player's boost level. ShowScreen makes
 * the choice on waking, on enabling and on each player data message; a forced-on icon comes before
 * a forced-off one, and the level counts only when neither is set. SetGlow passes the result to
 * the animator, which FindAnimator looks up when it is not set.
 */
#include "ui/home/WatchAdsIcon.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/Animator.h"
#include "engine/UiSpriteView.h"
#include "state/PlayerManager.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

std::string WatchAdsIcon::NumberSprite(int level) {
    return "icon_ad_" + std::to_string(level >= 1 && level <= 4 ? level : 5);
}

void WatchAdsIcon::Awake() {
    Messenger::AddListener("PLAYER_DATA_UPDATED", this, &WatchAdsIcon::ShowScreen);
    FindAnimator();
    ShowScreen();
}

void WatchAdsIcon::OnEnable() {
    FindAnimator();
    // Drops a trigger left from before the icon was disabled; ShowScreen raises it again if the
    // current state calls for it.
    if (animator) animator->ResetTrigger("glow");
    ShowScreen();
}

void WatchAdsIcon::OnDestroy() { Messenger::RemoveListener("PLAYER_DATA_UPDATED", this, &WatchAdsIcon::ShowScreen); }

void WatchAdsIcon::FindAnimator() {
    // Waking and enabling both search, so an animator not found the first time gets another
    // chance.
    if (!animator) animator = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void WatchAdsIcon::SetGlow(bool glow) {
    // Recorded before the animator is checked, so Glow() reports the wanted state even without
    // one.
    glow_ = glow;
    if (!animator) return;
    // The engine's animator has triggers only: a set trigger stands for the raised flag.
    if (glow)
        animator->SetTrigger("glow");
    else
        animator->ResetTrigger("glow");
}

void WatchAdsIcon::ShowScreen() {
    const PlayerManager* player = Managers::Player();
    const int level = player ? player->BoostLevel() : 0;
    if (_forcedOn) {
        SetShown(ScreenOff, false);
        SetShown(_pattern, false);
        if (NumberOnScreen) NumberOnScreen->gameObject().SetActive(false);
        SetShown(ScreenOn, true);
        SetGlow(true);
    } else if (_forcedOff) {
        SetShown(ScreenOff, true);
        SetShown(ScreenOn, false);
        // Forced off stays dark without the glow, unlike the dark look at level 0 below.
        SetGlow(false);
    } else if (level != 0) {
        SetShown(ScreenOff, false);
        SetShown(ScreenOn, true);
        SetShown(_pattern, true);
        if (NumberOnScreen) {
            NumberOnScreen->gameObject().SetActive(true);
            NumberOnScreen->SetSpriteName(NumberSprite(level));
        }
        SetGlow(false);
    } else {
        SetShown(ScreenOff, true);
        SetShown(ScreenOn, false);
        SetGlow(true);
    }
}
