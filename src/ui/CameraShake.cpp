/*
 * Offsets a transform randomly from a stored rest position while a timed shake runs.
 */
#include "ui/CameraShake.h"

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void CameraShake::Shake(float duration, float amount) {
    shakeDuration = duration;
    shakeAmount = amount;
}

void CameraShake::OnEnable() {
    restPosition_ = transform().localPosition();
}

void CameraShake::OnDisable() {
    transform().SetLocalPosition(restPosition_);
}

void CameraShake::Update() {
    if (shakeAmount <= 0) return;
    // With 0.05 seconds left and frames of 0.02, three frames are displaced and the fourth
    // restores rest.
    if (shakeDuration > 0) {
        transform().SetLocalPosition(restPosition_ + engine::Random::insideUnitSphere() * shakeAmount);
        shakeDuration -= static_cast<float>(engine::Time::deltaTime());
    } else {
        // A zero amount makes later updates return early.
        shakeDuration = 0;
        shakeAmount = 0;
        transform().SetLocalPosition(restPosition_);
    }
}
