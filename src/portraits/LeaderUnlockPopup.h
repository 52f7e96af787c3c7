#pragma once
// The fanfare of a newly unlocked leader: the leader on its island breaks out of a lock in a
// skeletal animation, the continue button shows, and two seconds later the popup closes by itself.
// No show and no hide sound of its own.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/UiLabel.h"
#include "portraits/LeaderIsland.h"
#include "ui/Popup.h"

namespace Quobbly::Data {
class Card;
}

class LeaderUnlockPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/LeaderUnlockPopup";
    static constexpr const char* kTitleText = "You Unlocked {x}!";
    static constexpr const char* kTitleKey = "Leader Unlocked Message";
    static constexpr const char* kAnimation = "Fanfare or Alert around the Leader Unlock Moment";
    static constexpr const char* kLockExplosion = "Lock Explosion";
    static constexpr const char* kLightningBeam = "Lightning_Beam";
    static constexpr const char* kSound = "PvP/sfx_vexmoor_hero-unlock";
    static constexpr double kSoundDelaySeconds = 0.52;
    // How long the continue button shows before the popup closes.
    static constexpr double kCloseDelaySeconds = 2.0;
    static constexpr float kVictorySeconds = 2.0f;
    // The template's fanfare and its moments.
    static constexpr double kAnimationSeconds = 2.4;
    static constexpr double kLockExplosionAt = 0.9;
    static constexpr double kLightningBeamAt = 1.3;

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::GameObject> ContinueButton;
    engine::Handle<LeaderIsland> Island;
    engine::Handle<engine::GameObject> Lock;
    engine::Handle<engine::SkeletonAnimation> UnlockAnimation;

    using Popup::Init;
    LeaderUnlockPopup& Init(const Quobbly::Data::Card& card, int level);
    void OnShow() override;

    int CardID() const { return cardID_; }
    int Level() const { return level_; }

    // Registers the template unless one is registered already.
    static void RegisterTemplate();

  private:
    engine::Routine Celebrate();
    engine::Routine PlaySoundLater();
    void OnAnimationEvent(const engine::SkeletonEvent& event);

    int cardID_ = 0;
    int level_ = 1;
    int eventListener_ = -1;
};
