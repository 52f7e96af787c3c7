#pragma once
// A tween along a quadratic Bézier curve: from a start to an end, pulled toward one control point.
#include <memory>

#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "engine/Vector.h"

namespace engine {

class Transform;

struct QuadraticBezier {
    Vector3 start, control, end;
    // The point at the progress (clamped to 0..1).
    Vector3 At(double progress) const;
    // The direction of travel at the progress (the curve's derivative).
    Vector3 Tangent(double progress) const;
};

// Along the curve (in world or parent space); facing: the z angle follows the direction of travel.
std::shared_ptr<Tween> BezierPathTween(Transform& transform, QuadraticBezier path, PathSpace space,
                                       double duration, Ease ease = Ease::Linear, bool facing = false);

}  // namespace engine
