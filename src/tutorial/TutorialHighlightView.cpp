/*
 * Puts a highlight over a target object during the tutorial and turns touches on it into tutorial
 * events. Init records the target's layer, sorting layer and depths, raises it above the rest, and
 * sets up tap, drag and destination; OnDestroy puts the recorded values back. Touches arrive at
 * the highlight, which passes press and release on to the target's own button. For a drag, OnDown
 * starts it, Update moves the target along with the touch area, and OnDragEnd either raises the
 * drag event or glides the target home.
 */
#include "tutorial/TutorialHighlightView.h"

#include "core/Managers.h"
#include "core/SLog.h"
#include "core/ScreenUtil.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "engine/UiButton.h"
#include "engine/UiDragItem.h"
#include "engine/UiWidget.h"
#include "state/PlayerNeighbours.h"
#include "tutorial/TutorialManager.h"

using Quobbly::Utils::ScreenUtil;

namespace {

void Raise(const std::optional<std::string>& event) {
    if (!event) return;
    if (ITutorialEvents* tutorials = ITutorialEvents::Current()) tutorials->EventTriggered(*event);
}

}  // namespace

std::string TutorialHighlightView::SortingLayerFor(int order) {
    // Order 3 gives "Tutorial3"; 0, 7 or anything else outside 1 to 6 gives plain "Tutorial".
    return order >= 1 && order <= 6 ? "Tutorial" + std::to_string(order) : std::string("Tutorial");
}

TutorialHighlightView* TutorialHighlightView::Find(const std::string& targetName) {
    // The first match wins if several highlights carry the same target name.
    for (TutorialHighlightView* view : engine::GameObject::FindObjectsOfType<TutorialHighlightView>(true))
        if (view->TargetName == targetName) return view;
    return nullptr;
}

void TutorialHighlightView::Init(engine::GameObject& target, engine::GameObject& container,
                                 std::optional<std::string> onTap, std::optional<std::string> onDrag,
                                 std::optional<std::string> dragTarget, int order, bool show) {
    _target = target.handle();
    TargetName = target.name();
    // The original layers must be read before the other Init overwrites them on the target, as
    // OnDestroy restores from these fields.
    TargetLayer = target.layer();
    TargetSortingLayer = ScreenUtil::GetSortingLayer(&target, "Default");
    gameObject().SetParent(&container, false);
    // Read after the change of parent, which can alter the world position; UpdateCollider keeps
    // the highlight at this depth.
    highlightPosZ = transform().position().z;
    targetPosZ = target.transform().position().z;
    Init(std::move(onTap), std::move(onDrag), std::move(dragTarget), order, show);
}

void TutorialHighlightView::Init(std::optional<std::string> onTap, std::optional<std::string> onDrag,
                                 std::optional<std::string> dragTarget, int order, bool show) {
    engine::GameObject* target = _target.get();
    if (show && target) {
        ScreenUtil::SetLayer(target, kTutorialLayerName, true);
        ScreenUtil::SetSortingLayer(target, SortingLayerFor(order), true);
        Lift(*target);
    }
    _onTapEvent = std::move(onTap);
    _onDragEvent = std::move(onDrag);
    _dragTarget = std::move(dragTarget);
    isDragging = isAutoMovingTarget = false;
    if (target) {
        // The place and size a failed drag returns to.
        targetInitialPos = target->transform().localPosition();
        targetInitialScale = target->transform().localScale();
    }
    // A highlight with neither event takes no touches; dragging needs a drag event.
    if (TouchArea) TouchArea->SetEnabled(_onTapEvent.has_value() || _onDragEvent.has_value());
    if (DragControl) DragControl->SetEnabled(_onDragEvent.has_value());
    dragTargetCollider = nullptr;
    if (_dragTarget) {
        // The destination is itself a highlight, found by its target's name, so it must exist
        // before this call; otherwise no drop can succeed.
        TutorialHighlightView* destination = Find(*_dragTarget);
        if (destination && destination->TouchArea) {
            engine::BoxCollider& area = *destination->TouchArea;
            // The destination may have no events of its own, which would have left its area
            // disabled.
            area.SetEnabled(true);
            area.SetSize(area.size() * kDestinationShrink);
            dragTargetCollider = &area;
        }
    }
    HideArrow();
    UpdateCollider();
}

void TutorialHighlightView::UpdateCollider() {
    engine::GameObject* target = _target.get();
    engine::BoxCollider* box = target ? target->GetComponent<engine::BoxCollider>() : nullptr;
    // The target's own collider comes first, then one among its children.
    if (target && !box) box = target->GetComponentInChildren<engine::BoxCollider>();
    if (!box) {
        // With no collider to cover, the touch area shrinks to nothing instead of keeping an old
        // size.
        transform().SetLocalPosition({0, 0, 0});
        if (TouchArea) {
            TouchArea->SetCenter({0, 0, 0});
            TouchArea->SetSize({0, 0, 0});
        }
        return;
    }
    const engine::Bounds bounds = box->bounds();
    // Centres the highlight on the collider in x and y but keeps its own depth.
    transform().SetPosition({bounds.center.x, bounds.center.y, highlightPosZ});
    if (TouchArea) {
        TouchArea->SetCenter({0, 0, 0});
        TouchArea->SetSize(bounds.size());
    }
}

void TutorialHighlightView::ShowArrow(const std::string& position, float offsetX, float offsetY) {
    // The target may have moved since the last call, and the arrow is placed from the area's size.
    UpdateCollider();
    if (!Arrow) return;
    engine::Vector3 p = TouchArea ? TouchArea->center() : engine::Vector3{};
    const engine::Vector3 size = TouchArea ? TouchArea->size() : engine::Vector3{};
    p.z -= 0.01f;
    engine::Transform& t = Arrow->transform();
    const auto rotate = [&t](float degrees) {
        engine::Vector3 angles = t.localEulerAngles();
        angles.z = degrees;
        t.SetLocalEulerAngles(angles);
    };
    // The arrow sits on the middle of the named edge: "top" on an area 2 high with offsetY 0.1
    // puts it at y = 1.1. Any other word leaves the rotation alone and places it at the centre
    // plus the offsets.
    if (position == "top") {
        rotate(0);
        p.y += size.y / 2;
    } else if (position == "bottom") {
        rotate(180);
        p.y -= size.y / 2;
    } else if (position == "left") {
        rotate(90);
        p.x -= size.x / 2;
    } else if (position == "right") {
        rotate(-90);
        p.x += size.x / 2;
    }
    t.SetLocalPosition({p.x + offsetX, p.y + offsetY, p.z});
    Arrow->SetActive(true);
}

void TutorialHighlightView::HideArrow() {
    if (Arrow) Arrow->SetActive(false);
}

engine::Button* TutorialHighlightView::ForwardedButton() const {
    engine::GameObject* target = _target.get();
    if (!target) return nullptr;
    // A target with a drag item gets no forwarded press or release.
    if (target->GetComponentInChildren<engine::DragItem>()) return nullptr;
    engine::Button* button = target->GetComponent<engine::Button>();
    return button ? button : target->GetComponentInChildren<engine::Button>();
}

void TutorialHighlightView::OnDown(engine::Vector2 touch) {
    if (!_target) return;
    if (engine::Button* button = ForwardedButton()) button->onPress.Invoke(touch);
    if (!DragControl || !DragControl->enabled() || isAutoMovingTarget) return;
    // Scaled from the recorded size, not the current one, so repeated presses do not add up.
    _target->transform().SetLocalScale(targetInitialScale * 1.25f);
    isDragging = true;
}

void TutorialHighlightView::OnUp(engine::Vector2 touch) {
    // During a drag the release is not forwarded; OnDragEnd finishes the gesture.
    if (!_target || isDragging) return;
    if (engine::Button* button = ForwardedButton()) button->onRelease.Invoke(touch);
}

void TutorialHighlightView::OnClick() {
    if (isAutoMovingTarget) return;
    Raise(_onTapEvent);
}

void TutorialHighlightView::Update() {
    if (!isDragging || !_target || !TouchArea) return;
    const engine::Bounds area = TouchArea->bounds();
    // While dragging the target follows the touch area, the reverse of UpdateCollider, and keeps
    // its original depth.
    _target->transform().SetPosition({area.center.x, area.center.y, targetPosZ});
}

void TutorialHighlightView::OnDragEnd() {
    if (!_target || !DragControl || !DragControl->enabled() || isAutoMovingTarget) return;
    isDragging = false;
    const engine::Vector3 at = _target->transform().position();
    if (dragTargetCollider) {
        const engine::Bounds destination = dragTargetCollider->bounds();
        // The destination's own z is used in the test, so only x and y decide whether the drop
        // hits.
        if (destination.Contains({at.x, at.y, destination.center.z})) {
            _target->transform().SetLocalScale(targetInitialScale);
            Raise(_onDragEvent);
            // After a hit the target stays where it was dropped.
            return;
        }
    }
    // Blocks taps, new drags and another drag end until the target is back.
    isAutoMovingTarget = true;
    // Stops tweens already running on the target, which would compete with the way back over its
    // position.
    engine::Tween::StopAll(*_target);
    auto back = engine::TweenTo::LocalPosition(_target->transform(), targetInitialPos, kMoveBackSeconds,
                                               engine::Ease::InOutQuad);
    engine::Handle<TutorialHighlightView> self(this);
    back->OnComplete([self] {
        if (!self) return;
        self->isAutoMovingTarget = false;
        if (self->_target) self->_target->transform().SetLocalScale(self->targetInitialScale);
        // The touch area was left where the drag ended, so it is laid over the target again.
        self->UpdateCollider();
    });
    back->Play();
}

void TutorialHighlightView::Lift(engine::GameObject& target) {
    // Once: a re-initialisation keeps the depths of the first.
    if (!liftedDepths_.empty()) return;
    for (engine::Widget* widget : target.GetComponentsInChildren<engine::Widget>(true)) {
        // The old depth must be noted before the next line raises it, since OnDestroy restores
        // from this list.
        liftedDepths_.emplace_back(engine::Handle<engine::Widget>(widget), widget->depth());
        widget->SetDepth(widget->depth() + kLiftDepth);
    }
}

void TutorialHighlightView::OnDestroy() {
    engine::GameObject* target = _target.get();
    // A target that is already gone needs no restoring.
    if (!target || target->IsDestroyed()) return;
    ScreenUtil::SetLayer(target, TargetLayer, true);
    ScreenUtil::SetSortingLayer(target, TargetSortingLayer, true);
    for (auto& [widget, depth] : liftedDepths_)
        if (widget) widget->SetDepth(depth);
    liftedDepths_.clear();
}
