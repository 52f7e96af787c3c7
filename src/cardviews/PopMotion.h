#pragma once
// Steps shared by the popups whose card flies out of the widget it came from and back onto it.
#include <memory>

#include "engine/Tween.h"
#include "engine/Vector.h"

class CardView;

namespace engine {
class Transform;
}

namespace PopMotion {

inline engine::Vector3 Uniform(float s) {
    return {s, s, s};
}

// Scale and local position together, as one step of a chain.
std::shared_ptr<engine::Tween> ScaleAndMove(engine::Transform& t, engine::Vector3 scale, engine::Vector3 position,
                                            double seconds, engine::Ease ease);

// A world point at the depth of the parent, in the parent's space.
engine::Vector3 InParent(engine::Vector3 world, const engine::Transform* parent);

// The source widget's place, as InParent gives it.
engine::Vector3 SourcePointIn(const CardView& source, const engine::Transform* parent);

}  // namespace PopMotion
