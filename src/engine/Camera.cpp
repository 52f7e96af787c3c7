/*
 * Maps between screen pixels and world units for orthographic cameras, and decides which camera a
 * touch goes through. Awake puts a camera on one shared list and the destructor takes it off; the
 * static lookups walk that list, so a camera that has not awoken is invisible to them. Both
 * directions of the mapping rest on pixelRect and pixelsPerMeter, which are computed afresh on
 * each call and so follow a change of screen size at once.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace engine {
namespace {

// Cameras that have awoken and not yet been destroyed, in the order they awoke.
std::vector<Camera*>& Registered() {
    static std::vector<Camera*> cameras;
    return cameras;
}

bool Usable(const Camera* camera) {
    return camera->isActiveAndEnabled() && !camera->IsDestroying();
}

// The cameras drawing the layer, top first (highest depth; the later made among equals).
std::vector<Camera*> DrawingTopFirst(int layer) {
    // Walking the list backwards puts later cameras first, and the stable sort keeps that order
    // among equal depths. With A at depth 0, then B and C at 1, the result is C, B, A.
    std::vector<Camera*> out;
    const auto& cameras = Registered();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it)
        if (Usable(*it) && (*it)->Draws(layer)) out.push_back(*it);
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() > b->depth(); });
    return out;
}

bool TakesTouches(const Camera& camera, int layer) {
    const UICamera* ui = camera.gameObject().GetComponent<UICamera>();
    return ui && ui->isActiveAndEnabled() && (ui->eventReceiverMask() & LayerMask::Bit(layer)) != 0;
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
    // Zero, negative and NaN sizes are ignored, since pixelsPerMeter divides by this value.
    if (size > 0) orthographicSize_ = size;
}

void Camera::SetPixelSize(int width, int height) {
    // Each side is taken on its own; a value of zero or less leaves that side as it was and does
    // not bring back the screen's size.
    if (width > 0) pixelWidth_ = width;
    if (height > 0) pixelHeight_ = height;
}

void Camera::SetRect(Rect normalized) {
    // The edges are clamped rather than the width, so x -0.25 with width 0.5 becomes x 0 with
    // width 0.25.
    const float x0 = std::clamp(normalized.x, 0.0f, 1.0f), y0 = std::clamp(normalized.y, 0.0f, 1.0f);
    const float x1 = std::clamp(normalized.x + normalized.width, 0.0f, 1.0f);
    const float y1 = std::clamp(normalized.y + normalized.height, 0.0f, 1.0f);
    // The negated test also refuses NaN, and the old viewport stays.
    if (!(x1 > x0 && y1 > y0)) return;
    rect_ = {x0, y0, x1 - x0, y1 - y0};
}

Rect Camera::pixelRect() const {
    const auto w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    return pixelWidth_ > 0 ? pixelWidth_ : Screen::width();
}

int Camera::pixelHeight() const {
    return pixelHeight_ > 0 ? pixelHeight_ : Screen::height();
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane < farPlane)) return;
    nearClipPlane_ = nearPlane;
    farClipPlane_ = farPlane;
}

float Camera::aspect() const {
    const Rect view = pixelRect();
    return view.width / view.height;
}

float Camera::pixelsPerMeter() const {
    // A view 1080 pixels high at size 5.4 gives 1080 / 10.8 = 100 pixels a unit.
    return pixelRect().height / (2.0f * orthographicSize_);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = transform().position();
    const float ppm = pixelsPerMeter();
    const Rect view = pixelRect();
    // With a 1920 by 1080 view starting at the lower left, 100 pixels a unit and the camera at x
    // 0, screen x 1460 gives (1460 - 960) / 100 = 5.
    return {eye.x + (screen.x - view.x - view.width / 2) / ppm, eye.y + (screen.y - view.y - view.height / 2) / ppm,
            eye.z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = transform().position();
    const float ppm = pixelsPerMeter();
    const Rect view = pixelRect();
    return {(world.x - eye.x) * ppm + view.x + view.width / 2, (world.y - eye.y) * ppm + view.y + view.height / 2,
            world.z - eye.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_}), {0, 0, 1}};
}

Vector2 Camera::halfExtents() const {
    return {orthographicSize_ * aspect(), orthographicSize_};
}

// Takes the first match in the order of waking; depth plays no part.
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

// A null from CameraFor cannot tell an undrawn layer from one drawn by cameras that refuse
// touches, so this keeps its own flag: the first case is allowed, the second is not.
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

Camera* UICamera::CameraFor(const GameObject& object) {
    for (Camera* camera : DrawingTopFirst(object.layer()))
        if (TakesTouches(*camera, object.layer())) return camera;
    return nullptr;
}

Vector2 UICamera::TouchToWorld(const GameObject& object, Vector2 screen) {
    const Camera* camera = CameraFor(object);
    if (!camera) return screen;
    const Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y};
}

Vector2 UICamera::WorldToTouch(const GameObject& object, Vector2 world) {
    const Camera* camera = CameraFor(object);
    if (!camera) return world;
    const Vector3 screen = camera->WorldToScreenPoint({world.x, world.y, 0});
    return {screen.x, screen.y};
}

}  // namespace engine
