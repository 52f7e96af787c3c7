#pragma once
// The popups' pop-and-settle scale chains: in from its current scale to 1.1 and back to 1, out
// to 1.1 and down to 0.5. The popup manager plays them for every popup that pops and settles;
// popups with their own pop steps use them on a part of themselves.
#include <memory>

#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"

namespace PopScale {

inline std::shared_ptr<engine::TweenChain> In(engine::Transform& transform) {
    auto chain = engine::TweenChain::Create();
    chain->Append(engine::TweenTo::LocalScale(transform, {1.1f, 1.1f, 1}, 0.1, engine::Ease::InQuad))
        .Append(engine::TweenTo::LocalScale(transform, {1, 1, 1}, 0.075, engine::Ease::OutQuad));
    return chain;
}

inline std::shared_ptr<engine::TweenChain> Out(engine::Transform& transform) {
    auto chain = engine::TweenChain::Create();
    chain->Append(engine::TweenTo::LocalScale(transform, {1.1f, 1.1f, 1}, 0.075, engine::Ease::OutQuad))
        .Append(engine::TweenTo::LocalScale(transform, {0.5f, 0.5f, 1}, 0.1, engine::Ease::InQuad));
    return chain;
}

}  // namespace PopScale
