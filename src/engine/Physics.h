#pragma once
// Box colliders and rays. A collider takes part in ray casts while it is enabled and its object is
// active; its box is held in its object's space (centre and size) and tested as the axis-aligned
// world box around it. A ray that starts inside a box does not hit it.
// Hits are reported nearest first (equal distances in hierarchy order); their pointers are valid
// for the current frame only.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Vector.h"

namespace engine {

class Collider;

// An axis-aligned box: a centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2; }
    constexpr bool Contains(Vector3 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
               p.y <= center.y + extents.y && p.z >= center.z - extents.z && p.z <= center.z + extents.z;
    }
    // Grows the box by `amount` in total along each axis.
    constexpr void Expand(float amount) { extents = extents + Vector3{amount, amount, amount} * 0.5f; }
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0;
    GameObject* gameObject() const;
};

class Collider : public Component {
  public:
    // The world box the collider occupies.
    virtual Bounds bounds() const = 0;
    // Whether the ray enters the box within `maxDistance`; the hit is filled when it does.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;
    // Enabled, on an active object and not being destroyed.
    bool TakesPart() const;
};

class BoxCollider : public Collider {
  public:
    const Vector3& center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    const Vector3& size() const { return size_; }
    // Negative sizes count as their magnitude.
    void SetSize(Vector3 size);

    Bounds bounds() const override;

  private:
    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        std::uint32_t layerMask = LayerMask::kEverything);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              std::uint32_t layerMask = LayerMask::kEverything);
};

}  // namespace engine
