/*
 * Turns its object with a tween of one full turn that starts itself again on completion while the
 * object is active.
 */
#include "ui/RotatingRays.h"

#include "engine/GameObject.h"
#include "engine/TweenTo.h"

void RotatingRays::Awake() {
    gameObject().SetActive(false);
}

void RotatingRays::Show() {
    gameObject().SetActive(true);
    Spin();
}

void RotatingRays::Hide() {
    engine::Tween::StopAll(gameObject());
    gameObject().SetActive(false);
}

void RotatingRays::Spin() {
    engine::Tween::StopAll(gameObject());
    auto turn = engine::TweenTo::LocalRotation(transform(), {0, 0, 360}, kTurnSeconds);
    turn->SetTarget(gameObject());
    const engine::LifetimeWatch self = Watch();
    turn->OnComplete([this, self] {
        // The tween may complete after this component is gone, and the lines below would then
        // touch a dead object.
        if (!self.Alive()) return;
        transform().SetLocalEulerAngles({0, 0, 0});
        if (gameObject().activeInHierarchy()) Spin();
    });
    turn->Play();
}
