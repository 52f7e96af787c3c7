#pragma once
// Placement of an object relative to its parent. The engine is 2D: rotation is Euler angles in
// degrees, and only the z angle turns positions; world angles add up axis by axis.
#include "engine/Vector.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    const Vector3& localEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vector3 e) { localEuler_ = e; }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Vector3 eulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // The world scale, each axis multiplied down the parent chain.
    Vector3 lossyScale() const;

    // A point in this object's space to world space, and back.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Identity placement: zero position and angles, unit scale.
    void ResetLocal();

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

  private:
    GameObject& owner_;
    Vector3 localPosition_;
    Vector3 localEuler_;
    Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
