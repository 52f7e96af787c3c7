#pragma once
// One mission node of a campaign island: the mission leader's portrait in a frame, the mastery
// star and three-step bar, a dark overlay with a padlock while the mission is locked, the path
// segments leading in and out, and a skeletal animation for pops, lock breaks and mastery steps.
// The auto-battle row shows one, unlocked, as its boss badge.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Tween.h"
#include "engine/TweenFlow.h"
#include "engine/UiColor.h"
#include "engine/UiSpriteView.h"

namespace engine {
class BoxCollider;
}

// The island a node sits on, told when the node's unlock tween has broken the island's lock.
class MapIslandLock {
  public:
    virtual ~MapIslandLock() = default;
    virtual void SetLocked(bool locked) = 0;
};

class MapNodeView : public engine::Component {
  public:
    static constexpr std::string_view kPlaceholderPicture = "placeholder_node";
    static constexpr engine::Color kOverlayLocked{0, 0, 0, 0.6f};
    static constexpr engine::Color kOverlayUnlocked{0, 0, 0, 0};
    static constexpr engine::Color kFlash{1, 1, 1, 1};
    static constexpr engine::Color kLockLocked{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kHidden{0, 0, 0, 0};
    static constexpr engine::Color kShown{1, 1, 1, 1};

    engine::Handle<engine::SpriteView> Frame;
    engine::Handle<engine::SpriteView> Portrait;
    engine::Handle<engine::SpriteView> BossProgressionBar;
    engine::Handle<engine::SpriteView> BossMasteryIcon;
    engine::Handle<engine::GameObject> Node;
    engine::Handle<engine::SpriteView> NodeOverlay;
    engine::Handle<engine::GameObject> Lock;
    std::vector<engine::Handle<engine::SpriteView>> InPathSegments;
    std::vector<engine::Handle<engine::SpriteView>> OutPathSegments;
    engine::Handle<engine::SkeletonAnimation> NodeAnimation;

    engine::Handle<MapNodeView> PreviousNode;
    bool IsFirstMissionInCampaign = false;
    int CampaignID = 0;
    int MissionID = 0;

    const std::string& Picture() const { return picture_; }
    // The portrait's sprite of that name, or the placeholder when the collection lacks it.
    void SetPicture(std::string name);
    int Mastery() const { return mastery_; }
    // Frame, star and bar for the mastery (0 to 12 in use); onyx mastery is read at every call.
    void SetMastery(int mastery);
    bool IsLocked() const { return locked_; }
    void SetLocked(bool locked);
    bool IsHidden() const { return hidden_; }
    // While hidden, locking switches padlock and paths but leaves their colours dark.
    void SetHidden(bool hidden);
    bool Interactable() const;
    void SetInteractable(bool interactable);

    using ActionCallback = std::function<void(int missionId, int campaignId)>;
    void SetOnAction(ActionCallback callback) { onAction_ = std::move(callback); }
    // The node's tap.
    void OnAction();

    // Tweens the caller plays; all but the fade-out leave the tween system when complete.
    std::shared_ptr<engine::TweenFlow> FadeOutTween();
    std::shared_ptr<engine::TweenFlow> FadeInTween();
    std::shared_ptr<engine::TweenFlow> PopInTween();
    std::shared_ptr<engine::TweenChain> UnlockTween();
    std::shared_ptr<engine::TweenFlow> MasteryBronzeToSilverTween();
    std::shared_ptr<engine::TweenFlow> MasterySilverToGoldTween();
    std::shared_ptr<engine::TweenFlow> MasteryGoldCompleteTween();
    std::shared_ptr<engine::TweenFlow> MasteryGoldToOnyxTween();
    std::shared_ptr<engine::TweenFlow> MasteryOnyxCompleteTween();

    // The completed bar of the old step, shown before its mastery tween.
    void SetStateBeforeMasteryBronzeToSilver();
    void SetStateBeforeMasterySilverToGold();
    void SetStateBeforeMasteryGoldComplete();
    void SetStateBeforeMasteryGoldToOnyx();
    void SetStateBeforeMasteryOnyxComplete();

    // A path of n segments grows in 0.2 s each.
    engine::Routine ShowInPathRoutine();
    engine::Routine ShowOutPathRoutine();
    engine::Routine UnlockRoutine();

    // Takes unset parts from the children of the same names; the out path starts hidden.
    void Awake() override;

  private:
    static engine::Routine GrowPath(std::vector<engine::Handle<engine::SpriteView>> segments);
    void PlayNodeAnimation(std::string_view name);
    void SetOverlayColour(const engine::Color& colour);
    void SetLockColour(const engine::Color& colour);
    std::shared_ptr<engine::Tween> OverlayTo(engine::Color colour, double duration);
    std::shared_ptr<engine::TweenFlow> MasteryTween(std::string_view animation, std::string_view sound,
                                                    double switchAt, int newMastery, bool earlyClear,
                                                    double shakeAt);
    void SetStateBefore(const char* bar, const char* star);
    void SetColliders(bool enabled);

    std::string picture_;
    int mastery_ = 0;
    bool locked_ = false;
    bool hidden_ = false;
    engine::BoxCollider* collider_ = nullptr;
    ActionCallback onAction_;
};

// Shakes the main camera, when it carries a shake.
void ShakeMainCamera(float duration, float amount);
