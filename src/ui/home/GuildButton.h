#pragma once
// The side menu's guild button: its tap runs the action for a player with a guild or the one for a
// player without; it can show itself locked and play its unlock. The guild screens grow into it.
#include <functional>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiSpriteView.h"

class GuildButton : public engine::Component {
  public:
    std::function<void()> OnAction;
    std::function<void()> OnNoGuildAction;
    engine::Handle<engine::GameObject> LockedState;
    engine::Handle<engine::Animator> UnlockAnimator;
    // The sprites that show the guild's badge.
    std::vector<engine::Handle<engine::SpriteView>> GuildIcons;

    void Start() override;
    // Also on "MY_GUILD_UPDATED" and "CHARACTER_TOKEN_UPDATED".
    void UpdateDisplay();

    void OnTap();
    void SetLocked(bool locked);
    void PlayUnlockAnimation();
    bool IsLocked() const { return locked_; }

  private:
    bool locked_ = false;
};
