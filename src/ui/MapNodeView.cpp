/*
 * Shows a campaign map node: its picture, mastery, lock and the path segments joining it to the
 * previous node, and builds the animations that change them. The setters apply a state at once;
 * the tween methods build timelines for the caller to play, most of which end by calling a setter
 * so that the stored flags agree with what was animated. The locked and hidden flags together
 * decide the overlay and padlock colours. Locking also reaches into the previous node, whose
 * outgoing segments form the first half of the path here.
 */
#include "ui/MapNodeView.h"

#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "core/SpriteUtils.h"
#include "engine/Camera.h"
#include "engine/Physics.h"
#include "engine/SpriteKinds.h"
#include "engine/TweenTo.h"
#include "records/ServiceConfigData.h"
#include "state/PlayerManager.h"
#include "ui/CameraShake.h"

namespace {
using engine::Color;
using engine::Handle;
using engine::SpriteView;

constexpr double kFade = 0.1;
constexpr const char* kMasterySound = "Map/sfx_vexmoor_boss-node-fill";
constexpr const char* kOnyxSound = "Map/sfx_onyx_star";

// Counts as off while the player manager or its configuration is absent.
bool OnyxMasteryEnabled() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    return config && config->OnyxMasteryEnabled;
}

// These helpers accept empty handles, so a node layout may leave parts out.
void SetActive(const Handle<SpriteView>& sprite, bool active) {
    if (sprite) sprite->gameObject().SetActive(active);
}
void SetName(const Handle<SpriteView>& sprite, const char* name) {
    if (sprite) sprite->SetSpriteName(name);
}
void SetAllActive(const std::vector<Handle<SpriteView>>& segments, bool active) {
    for (const auto& segment : segments) SetActive(segment, active);
}
// Plain, sliced and tiled sprites take part in fades; clipped ones keep their colour.
bool Fades(const SpriteView* sprite) { return !dynamic_cast<const engine::ClippedSprite*>(sprite); }

void PlaySound(const char* name) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(name);
}
}  // namespace

// Does nothing without a main camera or when that camera carries no CameraShake.
void ShakeMainCamera(float duration, float amount) {
    if (const engine::Camera* camera = engine::Camera::main())
        if (auto* shake = camera->gameObject().GetComponent<CameraShake>()) shake->Shake(duration, amount);
}

// Fills in the parts that were not assigned beforehand, looking them up by child name; an assigned
// part is kept. The outgoing segments start hidden until a lock change or a path routine shows
// them.
void MapNodeView::Awake() {
    const auto sprite = [this](Handle<SpriteView>& part, const char* name) {
        if (part) return;
        if (engine::GameObject* child = gameObject().Find(name)) part = child->GetComponent<SpriteView>();
    };
    sprite(Frame, "Frame");
    sprite(Portrait, "Portrait");
    sprite(BossProgressionBar, "BossProgressionBar");
    sprite(BossMasteryIcon, "BossMasteryIcon");
    sprite(NodeOverlay, "NodeOverlay");
    if (!Lock) Lock = gameObject().Find("Lock");
    if (!Node) Node = gameObject().Find("Node");
    if (!NodeAnimation) NodeAnimation = gameObject().GetComponentInChildren<engine::SkeletonAnimation>(true);
    SetAllActive(OutPathSegments, false);
    collider_ = gameObject().GetComponent<engine::BoxCollider>();
}

void MapNodeView::SetPicture(std::string name) {
    // Stored even when there is no portrait to draw it on.
    picture_ = std::move(name);
    if (Portrait) Quobbly::Utils::SpriteUtils::SetSprite(*Portrait, picture_, kPlaceholderPicture);
}

void MapNodeView::SetMastery(int mastery) {
    mastery_ = mastery;
    static constexpr const char* kBars[] = {"btn_bossNode_prog00", "btn_bossNode_prog01",
                                            "btn_bossNode_prog02"};
    static constexpr const char* kStars[] = {"icon_star01", "icon_star02", "icon_star03", "icon_star04"};
    // Switched on first because the last onyx state below hides both, and a node may be given a
    // lower mastery afterwards.
    SetActive(BossProgressionBar, true);
    SetActive(BossMasteryIcon, true);
    SetName(Frame, "btn_bossNode_blue");
    const bool onyx = OnyxMasteryEnabled();
    // Three steps make one star: mastery 7 gives 7 / 3 = 2, the third star, and 7 % 3 = 1, the
    // second bar picture. With onyx on, 9 to 11 continue the same way on the fourth star, so 10
    // also shows the second bar picture.
    if (mastery >= 0 && mastery < 9) {
        SetName(BossMasteryIcon, kStars[mastery / 3]);
        SetName(BossProgressionBar, kBars[mastery % 3]);
    } else if (onyx && mastery >= 9 && mastery < 12) {
        SetName(BossMasteryIcon, kStars[3]);
        SetName(BossProgressionBar, kBars[mastery % 3]);
    } else if (onyx) {
        // 12 or more, and a negative mastery.
        SetActive(BossProgressionBar, false);
        SetActive(BossMasteryIcon, false);
        SetName(Frame, "btn_bossNode_onyx");
    } else {
        // 9 or more, and a negative mastery.
        SetName(BossMasteryIcon, kStars[2]);
        SetName(BossProgressionBar, "btn_bossNode_prog_complete");
        SetName(Frame, "btn_bossNode_yellow");
    }
}

void MapNodeView::SetOverlayColour(const Color& colour) {
    if (NodeOverlay) NodeOverlay->SetColor(colour);
}

void MapNodeView::SetLockColour(const Color& colour) {
    if (!Lock) return;
    if (auto* padlock = Lock->GetComponent<SpriteView>()) padlock->SetColor(colour);
}

void MapNodeView::SetLocked(bool locked) {
    locked_ = locked;
    MapNodeView* previous = PreviousNode.get();
    if (locked) {
        // While the node is hidden its colours are left alone, or the overlay would reappear;
        // SetHidden(false) later picks the colour from the stored locked flag.
        if (!hidden_) SetOverlayColour(kOverlayLocked);
        if (Lock) Lock->SetActive(true);
        if (!hidden_) SetLockColour(kLockLocked);
        SetAllActive(InPathSegments, false);
        // An unlocked previous node keeps its way out shown.
        if (previous && previous->IsLocked()) SetAllActive(previous->OutPathSegments, false);
    } else {
        if (!hidden_) SetOverlayColour(kOverlayUnlocked);
        if (Lock) Lock->SetActive(false);
        // The incoming segments are shown only when there is a previous node for them to lead
        // from.
        SetAllActive(InPathSegments, previous != nullptr);
        if (previous) SetAllActive(previous->OutPathSegments, true);
    }
}

// Hides by colour alone and leaves the objects active, unlike FadeOutTween, which deactivates the
// node at its end.
void MapNodeView::SetHidden(bool hidden) {
    hidden_ = hidden;
    const SpriteView* padlock = Lock ? Lock->GetComponent<SpriteView>() : nullptr;
    for (SpriteView* sprite : gameObject().GetComponentsInChildren<SpriteView>()) {
        if (sprite == NodeOverlay.get())
            sprite->SetColor(hidden ? kHidden : locked_ ? kOverlayLocked : kOverlayUnlocked);
        else if (sprite == padlock)
            sprite->SetColor(hidden || !locked_ ? kHidden : kLockLocked);
        else if (Fades(sprite))
            sprite->SetColor(hidden ? kHidden : kShown);
    }
}

// Looks the collider up when it is first needed, so SetInteractable also works before Awake has
// run. A failed search is not remembered and is repeated on the next call.
static engine::BoxCollider* FindCollider(engine::GameObject& object, engine::BoxCollider*& cached) {
    if (!cached) cached = object.GetComponent<engine::BoxCollider>();
    return cached;
}

// Being const, this cannot fill the cache and searches again when it is empty. A node without a
// collider is not interactable.
bool MapNodeView::Interactable() const {
    const auto* collider = collider_ ? collider_ : gameObject().GetComponent<engine::BoxCollider>();
    return collider && collider->enabled();
}

void MapNodeView::SetInteractable(bool interactable) {
    if (auto* collider = FindCollider(gameObject(), collider_)) collider->SetEnabled(interactable);
}

void MapNodeView::OnAction() {
    if (onAction_) onAction_(MissionID, CampaignID);
}

// Covers the box colliders of the children too, whereas SetInteractable switches only the node's
// own.
void MapNodeView::SetColliders(bool enabled) {
    for (auto* collider : gameObject().GetComponentsInChildren<engine::BoxCollider>(true))
        collider->SetEnabled(enabled);
}

void MapNodeView::PlayNodeAnimation(std::string_view name) {
    // Plays once on track 0, replacing the animation that runs there.
    if (NodeAnimation) NodeAnimation->state().SetAnimation(0, name, false);
}

std::shared_ptr<engine::Tween> MapNodeView::OverlayTo(Color colour, double duration) {
    // An idle tween of the same length stands in for a missing overlay, so timelines keep their
    // duration and callbacks attached to the result still have a tween to run on.
    if (!NodeOverlay) return engine::Tween::Create(duration, [](double) {});
    auto tween = engine::TweenTo::Colour(*NodeOverlay, colour, duration);
    tween->SetTarget(gameObject());
    return tween;
}

std::shared_ptr<engine::TweenFlow> MapNodeView::FadeOutTween() {
    auto flow = engine::TweenFlow::Create();
    for (SpriteView* sprite : gameObject().GetComponentsInChildren<SpriteView>())
        flow->Insert(0, engine::TweenTo::Colour(*sprite, kHidden, kFade));
    // The callbacks hold a handle instead of this, because the node may be destroyed before the
    // tween runs; each one tests it first.
    Handle<MapNodeView> self(this);
    flow->OnBegin([self] {
        // Taps are cut off as the fade starts, not once it has finished.
        if (self) self->SetColliders(false);
    });
    flow->OnComplete([self] {
        if (!self) return;
        self->hidden_ = true;
        self->gameObject().SetActive(false);
    });
    flow->SetTarget(gameObject());
    flow->SetAutoRemove(false);
    return flow;
}

std::shared_ptr<engine::TweenFlow> MapNodeView::FadeInTween() {
    auto flow = engine::TweenFlow::Create();
    // Read when the tween is built, so a lock change between building and playing does not alter
    // the colour faded to.
    const Color overlay = locked_ ? kOverlayLocked : kOverlayUnlocked;
    for (SpriteView* sprite : gameObject().GetComponentsInChildren<SpriteView>(true)) {
        if (sprite == NodeOverlay.get())
            flow->Insert(0, engine::TweenTo::Colour(*sprite, overlay, kFade));
        else if (Fades(sprite))
            flow->Insert(0, engine::TweenTo::Colour(*sprite, kShown, kFade));
    }
    Handle<MapNodeView> self(this);
    flow->OnBegin([self] {
        if (!self) return;
        // The sprites are made transparent before the object is activated, so the node does not
        // flash up in its old colours.
        for (SpriteView* sprite : self->gameObject().GetComponentsInChildren<SpriteView>(true))
            sprite->SetColor(kHidden);
        self->hidden_ = false;
        self->gameObject().SetActive(true);
    });
    flow->OnComplete([self] {
        if (self) self->SetColliders(true);
    });
    flow->SetTarget(gameObject());
    return flow;
}

// The timeline: fade in from 0, flash from 0.1 to 0.3, shake at 0.5 while the flash clears until
// 0.8, then padlock and locked overlay colour in until 0.9. The lock object is off until 0.8, so
// the node appears first and its lock afterwards.
std::shared_ptr<engine::TweenFlow> MapNodeView::PopInTween() {
    auto flow = engine::TweenFlow::Create();
    Handle<MapNodeView> self(this);
    flow->InsertCallback(0, [self] {
        if (!self) return;
        self->hidden_ = true;
        if (self->Lock) self->Lock->SetActive(false);
        self->PlayNodeAnimation("Nodes Pop Up");
    });
    flow->Insert(0, FadeInTween());
    flow->Insert(0.1, OverlayTo(kFlash, 0.2));
    flow->InsertCallback(0.5, [] { ShakeMainCamera(0.1f, 0.2f); });
    flow->Insert(0.5, OverlayTo(kHidden, 0.3));
    flow->InsertCallback(0.8, [self] {
        if (!self) return;
        if (self->Lock) self->Lock->SetActive(true);
        self->PlayNodeAnimation("1 Node Unlocked Center");
    });
    if (Lock)
        if (auto* padlock = Lock->GetComponent<SpriteView>())
            flow->Insert(0.8, engine::TweenTo::Colour(*padlock, kLockLocked, 0.1));
    flow->Insert(0.8, OverlayTo(kOverlayLocked, 0.1));
    flow->OnComplete([self] {
        // Brings the locked flag and the path segments into line with the colours the tween has
        // just reached.
        if (self) self->SetLocked(true);
    });
    flow->SetTarget(gameObject());
    return flow;
}

// Grows the path segment by segment, then breaks the lock. Each segment takes 0.2 and the lock
// part 1.0, so five segments give 2.0 in all. The segments are hidden as soon as this is called,
// before the chain is played.
std::shared_ptr<engine::TweenChain> MapNodeView::UnlockTween() {
    MapNodeView* previous = PreviousNode.get();
    std::vector<Handle<SpriteView>> segments;
    if (previous) {
        SetAllActive(previous->OutPathSegments, false);
        // The previous node's outgoing segments come first, then the incoming ones here, so the
        // path grows towards this node.
        segments = previous->OutPathSegments;
    }
    SetAllActive(InPathSegments, false);
    segments.insert(segments.end(), InPathSegments.begin(), InPathSegments.end());

    auto chain = engine::TweenChain::Create();
    for (const auto& segment : segments) {
        if (!segment) continue;
        engine::Transform& t = segment->transform();
        // The scale at building time is the one to grow back to; the callback shrinks the segment
        // to a quarter of it just before its growth.
        const engine::Vector3 scale = t.localScale();
        // Segment and scale are captured by value, since the list they come from is gone once this
        // method returns.
        chain->AppendCallback([segment, scale] {
            if (!segment) return;
            segment->transform().SetLocalScale(scale * 0.25f);
            segment->gameObject().SetActive(true);
        });
        chain->Append(engine::TweenTo::LocalScale(t, scale, 0.1, engine::Ease::InOutQuad));
        chain->AppendInterval(0.1);
    }
    Handle<MapNodeView> self(this);
    auto breakLock = engine::TweenFlow::Create();
    // The lock disappears as its breaking animation starts; the overlay flashes until 0.3, stays,
    // and clears from 0.7 together with the shake.
    breakLock->InsertCallback(0, [self] {
        if (!self) return;
        if (self->Lock) self->Lock->SetActive(false);
        self->PlayNodeAnimation("Lock Breaking Center");
    });
    breakLock->Insert(0, OverlayTo(kFlash, 0.3));
    breakLock->InsertCallback(0.7, [] { ShakeMainCamera(0.1f, 0.3f); });
    breakLock->Insert(0.7, OverlayTo(kHidden, 0.3));
    chain->Append(breakLock);
    chain->OnBegin([self] {
        if (self) self->SetLocked(true);
    });
    // The node counts as unlocked only when the whole chain has completed; until then IsLocked
    // stays true.
    chain->OnComplete([self] {
        if (!self) return;
        self->SetLocked(false);
        // Only the direct parent is searched for an island lock; a node placed deeper leaves it
        // untouched.
        if (engine::GameObject* parent = self->gameObject().parent())
            if (auto* island = parent->GetComponent<MapIslandLock>()) island->SetLocked(false);
    });
    chain->SetTarget(gameObject());
    return chain;
}

void MapNodeView::SetStateBefore(const char* bar, const char* star) {
    SetName(BossProgressionBar, bar);
    SetName(BossMasteryIcon, star);
}

// The methods below set the picture a mastery animation starts from. The "prog03" bar is not among
// those SetMastery uses: there a full third step already shows as the next star with its first
// bar.
void MapNodeView::SetStateBeforeMasteryBronzeToSilver() { SetStateBefore("btn_bossNode_prog03", "icon_star01"); }
void MapNodeView::SetStateBeforeMasterySilverToGold() { SetStateBefore("btn_bossNode_prog03", "icon_star02"); }
void MapNodeView::SetStateBeforeMasteryGoldComplete() { SetStateBefore("btn_bossNode_prog02", "icon_star03"); }
void MapNodeView::SetStateBeforeMasteryGoldToOnyx() { SetStateBefore("btn_bossNode_prog03", "icon_star03"); }
void MapNodeView::SetStateBeforeMasteryOnyxComplete() {
    // Unlike its neighbours this also restores the bar, the star and the blue frame, because
    // SetMastery(12) with onyx on hides the first two and changes the frame.
    SetActive(BossProgressionBar, true);
    SetActive(BossMasteryIcon, true);
    SetName(Frame, "btn_bossNode_blue");
    SetStateBefore("btn_bossNode_prog02", "icon_star04");
}

// The shared timeline of the mastery changes: animation and sound at 0, the new mastery at
// switchAt, and a shake at shakeAt with the overlay clearing over the next 0.5. With earlyClear
// the overlay is also cleared from 0.55, used where the switch comes late.
std::shared_ptr<engine::TweenFlow> MapNodeView::MasteryTween(std::string_view animation, std::string_view sound,
                                                             double switchAt, int newMastery, bool earlyClear,
                                                             double shakeAt) {
    auto flow = engine::TweenFlow::Create();
    Handle<MapNodeView> self(this);
    // Both names are copied into strings, as a string_view does not keep its text alive until the
    // flow is played.
    flow->InsertCallback(0, [self, name = std::string(animation), clip = std::string(sound)] {
        if (!self) return;
        self->PlayNodeAnimation(name);
        PlaySound(clip.c_str());
    });
    if (earlyClear) flow->Insert(0.55, OverlayTo(kHidden, 0.1));
    auto change = OverlayTo(kHidden, 0.1);
    // The new mastery is applied as this short tween begins, so the pictures change at switchAt
    // and not when the flow is built.
    change->OnBegin([self, newMastery] {
        if (self) self->SetMastery(newMastery);
    });
    flow->Insert(switchAt, change);
    flow->InsertCallback(shakeAt, [] { ShakeMainCamera(0.1f, 0.2f); });
    flow->Insert(shakeAt, OverlayTo(kHidden, 0.5));
    flow->SetTarget(gameObject());
    return flow;
}

std::shared_ptr<engine::TweenFlow> MapNodeView::MasteryBronzeToSilverTween() {
    // Mastery 3 is the second star with its first bar, as 3 / 3 = 1 and 3 % 3 = 0.
    return MasteryTween("1-Bronze to Silver", kMasterySound, 0.55, 3, false, 1.0);
}
std::shared_ptr<engine::TweenFlow> MapNodeView::MasterySilverToGoldTween() {
    return MasteryTween("2-Silver To Gold", kMasterySound, 0.55, 6, false, 1.0);
}
std::shared_ptr<engine::TweenFlow> MapNodeView::MasteryGoldCompleteTween() {
    // With onyx off, mastery 9 gives the completed bar and the yellow frame. The switch at 1.45
    // falls after the shake at 1.0.
    return MasteryTween("2-Silver To Gold", kMasterySound, 1.45, 9, true, 1.0);
}
std::shared_ptr<engine::TweenFlow> MapNodeView::MasteryGoldToOnyxTween() {
    // The same 9 with onyx on gives the fourth star with its first bar, so the result depends on
    // the configuration at the moment of the switch.
    return MasteryTween("4-Gold To Onyx", kMasterySound, 0.55, 9, false, 1.0);
}
std::shared_ptr<engine::TweenFlow> MapNodeView::MasteryOnyxCompleteTween() {
    return MasteryTween("Onyx To Final Form", kOnyxSound, 1.9, 12, true, 1.9);
}

// Takes the list by value so that the routine owns it across its waits; a reference could dangle
// or change between two segments.
engine::Routine MapNodeView::GrowPath(std::vector<Handle<SpriteView>> segments) {
    SetAllActive(segments, false);
    for (const auto& segment : segments) {
        if (!segment) continue;
        segment->gameObject().SetActive(true);
        engine::Transform& t = segment->transform();
        t.SetLocalScale({0.25f, 0.25f, 0});
        auto grow = engine::TweenTo::LocalScale(t, {1, 1, 1}, 0.1, engine::Ease::InOutQuad);
        grow->SetTarget(segment->gameObject());
        grow->Play();
        // Growth takes 0.1 of these 0.2 seconds, which leaves a pause of 0.1 before the next
        // segment, the same pace as in UnlockTween. Empty handles are skipped without a wait.
        co_yield engine::WaitForSeconds(0.2);
    }
}

engine::Routine MapNodeView::ShowInPathRoutine() { return GrowPath(InPathSegments); }
engine::Routine MapNodeView::ShowOutPathRoutine() { return GrowPath(OutPathSegments); }

// The lock-breaking part of UnlockTween as a routine, with the same timings: flash, shake at 0.7,
// unlocked at 1.0. It grows no path and does not touch the island's lock; the segments appear at
// once in the final SetLocked.
engine::Routine MapNodeView::UnlockRoutine() {
    if (Lock) Lock->SetActive(false);
    PlayNodeAnimation("Lock Breaking Center");
    OverlayTo(kFlash, 0.3)->Play();
    co_yield engine::WaitForSeconds(0.7);
    OverlayTo(kHidden, 0.3)->Play();
    ShakeMainCamera(0.1f, 0.3f);
    co_yield engine::WaitForSeconds(0.3);
    SetLocked(false);
}
