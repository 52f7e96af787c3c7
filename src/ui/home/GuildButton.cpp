#include "ui/home/GuildButton.h"

#include "ui/home/HomeNeighbours.h"

void GuildButton::OnTap() {
    const IHomeGuild* guild = IHomeGuild::Current();
    const std::function<void()>& action = guild && guild->PlayerHasGuild() ? OnAction : OnNoGuildAction;
    if (action) action();
}

void GuildButton::SetLocked(bool locked) {
    locked_ = locked;
    if (LockedState) LockedState->SetActive(locked);
}

void GuildButton::PlayUnlockAnimation() {
    SetLocked(false);
    if (UnlockAnimator) UnlockAnimator->Play("GuildButtonUnlock");
}
