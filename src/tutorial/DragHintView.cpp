/*
 * Plays a looping hint that glides an arrow from one highlighted object to another until a named
 * tutorial action arrives. Show records both end points, starts listening and launches the first
 * pass; PlayPass then builds one tween chain whose completion calls PlayPass again. The closed_
 * flag breaks that loop: Close sets it before it removes the listener, destroys the running chain
 * and takes the game object away.
 */
#include "tutorial/DragHintView.h"

#include <algorithm>
#include <cmath>

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "records/TutorialStepData.h"
#include "tutorial/TutorialHighlightView.h"
#include "tutorial/TutorialViewTemplates.h"

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;

// The middle point steers the curve sideways from the longer axis; on a tie the vertical case
// applies. From (0,0) to (4,0), d is 4 and bend is 1, so middle is (2,-1) and the curve dips to y
// -0.5 halfway.
engine::QuadraticBezier DragHintView::PathBetween(Vector3 start, Vector3 target) {
    const float d = (target - start).magnitude();
    const float bend = std::max(d * 0.25f, 0.5f);
    Vector3 middle{0, 0, start.z};
    if (std::abs(target.x - start.x) > std::abs(target.y - start.y)) {
        middle.x = (start.x + target.x) / 2;
        middle.y = target.y < start.y ? start.y + bend : start.y - bend;
    } else {
        middle.y = (start.y + target.y) / 2;
        middle.x = target.x < start.x ? start.x + bend : start.x - bend;
    }
    return {start, middle, target};
}

void DragHintView::Show(TutorialHighlightView& dragObject, TutorialHighlightView& destinationObject,
                        std::string closeOn) {
    // Local positions are copied once, so the path lines up when both objects and the arrow share
    // a parent space, and later moves of the objects do not shift it.
    startPos = dragObject.transform().localPosition();
    targetPos = destinationObject.transform().localPosition();
    closeOnAction = std::move(closeOn);
    if (ArrowContainer) {
        TutorialViewTemplates::DrawOnTop(*ArrowContainer);
        ArrowContainer->transform().SetLocalPosition(startPos);
    }
    // The listener goes with this object, however it ends.
    listener_ = Messenger::AddListener<Quobbly::Data::TutorialAction>(
        "TUTORIAL_ACTION", Watch(), [this](const Quobbly::Data::TutorialAction& action) {
            if (!closed_ && action.Name() == closeOnAction) Close();
        });
    PlayPass();
}

void DragHintView::PlayPass() {
    if (closed_ || !ArrowContainer) return;
    ++passes_;
    engine::Transform& t = ArrowContainer->transform();
    // The previous pass ended with the sprite faded to clear, so the colour is restored before the
    // arrow moves again.
    if (ArrowSprite) ArrowSprite->SetColor({1, 1, 1, 1});
    t.SetLocalPosition(startPos);
    auto group = engine::TweenFlow::Create();
    // One pass takes 1.75 s: 1.0 s of travel, with the arrow growing at the start and shrinking
    // from 0.7 s, then a 0.25 s fade and a 0.5 s pause.
    group->Insert(0, engine::BezierPathTween(t, PathBetween(startPos, targetPos), engine::PathSpace::Local,
                                             1.0, Ease::InOutQuad, true));
    group->Insert(0, TweenTo::LocalScale(t, {1.2f, 1.2f, 1}, 0.3, Ease::InQuad));
    group->Insert(0.7, TweenTo::LocalScale(t, {1, 1, 1}, 0.3, Ease::OutQuad));
    auto chain = engine::TweenChain::Create();
    chain->Append(group);
    if (ArrowSprite) chain->Append(TweenTo::Colour(*ArrowSprite, {0, 0, 0, 0}, 0.25));
    chain->AppendInterval(0.5);
    // The callback holds a handle rather than a bare this, because the view may be gone when the
    // chain completes.
    engine::Handle<DragHintView> self(this);
    chain->OnComplete([self] {
        if (self) self->PlayPass();
    });
    chain->SetTarget(gameObject());
    anim = chain;
    chain->Play();
}

void DragHintView::Close() {
    // Set first, so that a completion callback arriving during the teardown stops at the guard in
    // PlayPass.
    closed_ = true;
    if (listener_) Messenger::RemoveListener("TUTORIAL_ACTION", *listener_);
    listener_.reset();
    if (anim) anim->Destroy();
    anim.reset();
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}
