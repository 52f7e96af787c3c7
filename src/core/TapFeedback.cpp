#include "core/TapFeedback.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Transform.h"

void TapFeedback::Update() {
    if (!engine::Input::GetMouseButtonUp(0)) return;
    const engine::Camera* main = engine::Camera::main();
    engine::ParticleSystem* emitter = _emitter.get();
    if (!main || !emitter) return;
    const engine::Vector2 pointer = engine::Input::mousePosition();
    engine::Vector3 world = main->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    world.z = kDepth;
    emitter->transform().SetPosition(world);
    emitter->Clear();
    emitter->Play();
}
