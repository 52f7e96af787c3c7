/*
 * Moves an object along a quadratic curve and can turn it to face its travel. BezierPathTween
 * wraps the curve in a plain progress tween whose function sets the position from At, then the z
 * angle from Tangent. Timing, easing and ending are left to Tween.
 */
#include "engine/TweenBezier.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

Vector3 QuadraticBezier::At(double progress) const {
    const float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    const float u = 1 - t;
    // The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so start 0, control 10 and end
    // 0 give 5.
    return start * (u * u) + control * (2 * u * t) + end * (t * t);
}

Vector3 QuadraticBezier::Tangent(double progress) const {
    const float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    return (control - start) * (2 * (1 - t)) + (end - control) * (2 * t);
}

std::shared_ptr<Tween> BezierPathTween(Transform& transform, QuadraticBezier path, PathSpace space,
                                       double duration, Ease ease, bool facing) {
    Handle<GameObject> object = transform.gameObject().handle();
    auto tween = Tween::Create(
        duration,
        [object, path, space, facing](double p) {
            if (!object) return;
            Transform& t = object->transform();
            const Vector3 at = path.At(p);
            space == PathSpace::World ? t.SetPosition(at) : t.SetLocalPosition(at);
            if (!facing) return;
            // Zero at progress 0 when control equals start, which the test below catches.
            const Vector3 d = path.Tangent(p);
            // A curve that folds back on itself has no direction at the fold: keep the last one.
            if (d.x == 0 && d.y == 0) return;
            Vector3 angles = t.localEulerAngles();
            angles.z = static_cast<float>(std::atan2(d.y, d.x) * 180 / std::numbers::pi);
            t.SetLocalEulerAngles(angles);
        },
        ease);
    tween->SetTarget(transform.gameObject());
    return tween;
}

}  // namespace engine
