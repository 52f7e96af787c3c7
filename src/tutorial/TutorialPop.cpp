/*
 * Builds and starts the scale tweens that pop a view in and out. Each function fills a fresh
 * chain, ties it to the transform's game object and returns it already playing.
 */
#include "tutorial/TutorialPop.h"

#include "engine/Transform.h"
#include "engine/TweenTo.h"

using engine::Ease;
using engine::TweenTo;

namespace TutorialPop {

std::shared_ptr<engine::TweenChain> In(engine::Transform& transform) {
    // Applied before the chain plays, so the growth starts from half size whatever scale the view
    // had.
    transform.SetLocalScale({0.5f, 0.5f, 0.5f});
    auto chain = engine::TweenChain::Create();
    chain->Append(TweenTo::LocalScale(transform, {1.1f, 1.1f, 1.1f}, 0.1, Ease::InQuad))
        .Append(TweenTo::LocalScale(transform, {1, 1, 1}, 0.075, Ease::OutQuad));
    chain->SetTarget(transform.gameObject());
    chain->Play();
    return chain;
}

std::shared_ptr<engine::TweenChain> Out(engine::Transform& transform, std::function<void()> done) {
    auto chain = engine::TweenChain::Create();
    chain->Append(TweenTo::LocalScale(transform, {1.1f, 1.1f, 1.1f}, 0.075, Ease::OutQuad))
        .Append(TweenTo::LocalScale(transform, {0.5f, 0.5f, 0.5f}, 0.1, Ease::InQuad));
    // An empty `done` is not appended.
    if (done) chain->AppendCallback(std::move(done));
    chain->SetTarget(transform.gameObject());
    chain->Play();
    return chain;
}

}  // namespace TutorialPop
