/*
 * Casts rays against the world boxes of colliders. RaycastAll gathers the scene's colliders, drops
 * those that do not take part or lie outside the layer mask, and asks each remaining one for its
 * hit through Collider::Raycast, which relies on the subclass's bounds(). Physics::Raycast takes
 * the first of that sorted list.
 */
#include "engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}

bool Collider::TakesPart() const {
    return isActiveAndEnabled() && !IsDestroying() && !gameObject().IsDestroying();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Bounds box = bounds();
    const float origin[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float direction[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const Vector3 lo = box.min(), hi = box.max();
    const float low[3] = {lo.x, lo.y, lo.z};
    const float high[3] = {hi.x, hi.y, hi.z};
    // The slab test: the ray's distances inside each axis' slab, intersected.
    float enter = -Physics::kInfinity, leave = Physics::kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to the slab never crosses its faces, and dividing by zero could give NaN
        // for an origin on a face. Only whether the origin lies between the faces matters.
        if (direction[axis] == 0) {
            if (origin[axis] < low[axis] || origin[axis] > high[axis]) return false;
            continue;
        }
        float t0 = (low[axis] - origin[axis]) / direction[axis];
        float t1 = (high[axis] - origin[axis]) / direction[axis];
        // A ray running in the negative direction meets the high face first. For a slab from 2 to
        // 4, origin 6 and direction -1, t0 = 4 and t1 = 2 become 2 and 4.
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    // A negative entry means the origin is inside the box or past it. A ray with no direction at
    // all leaves the entry at minus infinity and is refused here too, while an origin exactly on
    // the face it enters by gives 0 and hits.
    if (enter < 0 || enter > maxDistance || std::isnan(enter)) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    return true;
}

void BoxCollider::SetSize(Vector3 size) {
    size_ = {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)};
}

Bounds BoxCollider::bounds() const {
    const Vector3 half = size_ * 0.5f;
    Vector3 lo{Physics::kInfinity, Physics::kInfinity, Physics::kInfinity};
    // The box starts inside out, from plus to minus infinity, so the first corner sets both ends.
    Vector3 hi = lo * -1.0f;
    // The world box around the eight corners (a turned object gets the box around its turned box).
    for (int corner = 0; corner < 8; ++corner) {
        // Each bit of the number picks the side on one axis: corner 5 (binary 101) is +x, -y, +z.
        const Vector3 local{center_.x + ((corner & 1) ? half.x : -half.x),
                            center_.y + ((corner & 2) ? half.y : -half.y),
                            center_.z + ((corner & 4) ? half.z : -half.z)};
        const Vector3 w = transform().TransformPoint(local);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y), std::min(lo.z, w.z)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y), std::max(hi.z, w.z)};
    }
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    for (Collider* collider : GameObject::FindObjectsOfType<Collider>()) {
        if (!collider->TakesPart() || (layerMask & LayerMask::Bit(collider->gameObject().layer())) == 0)
            continue;
        RaycastHit hit;
        if (collider->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // The stable sort keeps colliders at equal distances in the order they were found. NaN
    // distances, which would break the comparison, were refused earlier.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    // On a miss the caller's hit is left untouched.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
