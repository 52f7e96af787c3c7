/*
 * Resizes a box collider to the camera's view on the chosen axes; without a box or a camera
 * nothing changes.
 */
#include "ui/AutoStretchCollider.h"

#include "core/SLog.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"

void AutoStretchCollider::Start() {
    auto* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) return;
    engine::Camera* camera = screenCamera ? screenCamera.get() : engine::Camera::main();
    if (!camera) {
        SLog::Default::Warn("AutoStretchCollider on '{0}' has no camera", gameObject().name());
        return;
    }
    // Half extents of 8 by 5 give a 16 by 10 screen.
    const engine::Vector2 screen = camera->halfExtents() * 2;
    const engine::Vector3 own = box->size();
    box->SetCenter({0, 0, 0});
    box->SetSize({stretchWidth ? screen.x : own.x, stretchHeight ? screen.y : own.y, resetZSize ? 0 : own.z});
}
