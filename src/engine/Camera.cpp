#include "engine/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {
namespace {

// Cameras that have awoken and not yet been destroyed, in the order they awoke.
std::vector<Camera*>& Registered() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

Camera::~Camera() {
    std::erase(Registered(), this);
}

void Camera::Awake() {
    auto& cameras = Registered();
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::SetOrthographicSize(float size) {
    if (size > 0) orthographicSize_ = size;
}

void Camera::SetPixelSize(int width, int height) {
    if (width > 0) pixelWidth_ = width;
    if (height > 0) pixelHeight_ = height;
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
}

float Camera::pixelsPerMeter() const {
    return static_cast<float>(pixelHeight_) / (2.0f * orthographicSize_);
}

Vector2 Camera::halfExtents() const {
    return {orthographicSize_ * aspect(), orthographicSize_};
}

Camera* Camera::main() {
    for (Camera* camera : Registered())
        if (camera->isActiveAndEnabled() && !camera->IsDestroying() &&
            camera->gameObject().CompareTag(kMainCameraTag))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* camera : Registered())
        if (camera->isActiveAndEnabled() && !camera->IsDestroying()) out.push_back(camera);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

bool UICamera::AllowsTouch(const GameObject& object) {
    const int layer = object.layer();
    bool drawn = false;
    for (Camera* camera : Registered()) {
        if (!camera->isActiveAndEnabled() || camera->IsDestroying() || !camera->Draws(layer)) continue;
        drawn = true;
        const UICamera* ui = camera->gameObject().GetComponent<UICamera>();
        if (ui && ui->isActiveAndEnabled() && (ui->eventReceiverMask_ & LayerMask::Bit(layer)) != 0)
            return true;
    }
    return !drawn;
}

}  // namespace engine
