/*
 * Converts points, angles and scales between an object's space and the world by walking up the
 * parent chain. Only local values are stored, so world values are recomputed on each call and
 * follow a parent that moves. World setters convert into the parent's space and store the local
 * result.
 */
#include "engine/Transform.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"

namespace engine {
namespace {

Vector3 RotateZ(Vector3 p, float degrees) {
    // No turn returns the point exactly, free of trigonometric rounding.
    if (degrees == 0) return p;
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// A zero scale flattens an axis and has no inverse; 0 keeps infinity and NaN from that division
// out of the result.
float SafeDiv(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}

}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Scale, then turn, then shift, then the parent. With scale 2, angle 90 and position (5, 0), the
// point (1, 0) becomes (2, 0), (0, 2) and (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 inParent = RotateZ(local.Scaled(localScale_), localEuler_.z) + localPosition_;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost parent first: (5, 2) in that example goes back
// to (1, 0).
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* p = parent();
    Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
    Vector3 r = RotateZ(inParent - localPosition_, -localEuler_.z);
    return {SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y), SafeDiv(r.z, localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

// Angles are summed without wrapping: 270 under 180 reads as 450.
Vector3 Transform::eulerAngles() const {
    const Transform* p = parent();
    return p ? p->eulerAngles() + localEuler_ : localEuler_;
}

void Transform::SetEulerAngles(Vector3 world) {
    const Transform* p = parent();
    localEuler_ = p ? world - p->eulerAngles() : world;
}

Vector3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale().Scaled(localScale_) : localScale_;
}

void Transform::ResetLocal() {
    localPosition_ = {};
    localEuler_ = {};
    localScale_ = Vector3::one();
}

}  // namespace engine
