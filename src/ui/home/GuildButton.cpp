#include "ui/home/GuildButton.h"

#include "core/Messenger.h"
#include "ui/home/HomeNeighbours.h"

void GuildButton::Start() {
    UpdateDisplay();
    for (const char* event : {"MY_GUILD_UPDATED", "CHARACTER_TOKEN_UPDATED"})
        Messenger::AddListener<>(event, Watch(), [this] { UpdateDisplay(); });
}

void GuildButton::UpdateDisplay() {
    const IHomeGuild* guild = IHomeGuild::Current();
    const std::string badge = guild && guild->PlayerHasGuild() ? guild->BadgeSpriteName() : "guildNone";
    for (const auto& icon : GuildIcons)
        if (icon) icon->SetSpriteName(badge);
}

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
