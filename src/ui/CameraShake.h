#pragma once
// Shakes its object (a camera) around the local position it had when enabled: each frame of a shake
// puts it at a random point within `shakeAmount` of that rest position, until `shakeDuration`
// seconds of game time are spent; then it returns to rest. Disabling it also returns it to rest.
#include "engine/Component.h"
#include "engine/Vector.h"

class CameraShake : public engine::Component {
  public:
    float shakeDuration = 0;
    float shakeAmount = 0;

    // Replaces a shake under way.
    void Shake(float duration, float amount);

    const engine::Vector3& restPosition() const { return restPosition_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Vector3 restPosition_;
};
