/*
 * Builds the joint scale-and-move step and converts world points into a parent's space for card
 * flights.
 */
#include "cardviews/PopMotion.h"

#include "cardviews/CardView.h"
#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"

namespace PopMotion {

// Both tweens are inserted at time 0, so they run side by side and the step lasts the given
// seconds, not twice that.
std::shared_ptr<engine::Tween> ScaleAndMove(engine::Transform& t, engine::Vector3 scale, engine::Vector3 position,
                                            double seconds, engine::Ease ease) {
    auto both = engine::TweenFlow::Create();
    both->Insert(0, engine::TweenTo::LocalScale(t, scale, seconds, ease));
    both->Insert(0, engine::TweenTo::LocalPosition(t, position, seconds, ease));
    return both;
}

// The depth is replaced before the conversion because it is a world value.
engine::Vector3 InParent(engine::Vector3 world, const engine::Transform* parent) {
    world.z = parent ? parent->position().z : 0;
    return parent ? parent->InverseTransformPoint(world) : world;
}

engine::Vector3 SourcePointIn(const CardView& source, const engine::Transform* parent) {
    return InParent(source.transform().position(), parent);
}

}  // namespace PopMotion
