/*
 * Turns one of nine anchor places into a world position from the camera's centre, half extents and
 * scale. The shift for wide screens changes the stored offsets, and the objects move at their next
 * UpdateAnchor.
 */
#include "engine/CameraAnchor.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"

namespace engine {

bool CameraAnchor::IsLeft() const {
    return anchor == Anchor::UpperLeft || anchor == Anchor::MiddleLeft || anchor == Anchor::LowerLeft;
}

bool CameraAnchor::IsRight() const {
    return anchor == Anchor::UpperRight || anchor == Anchor::MiddleRight || anchor == Anchor::LowerRight;
}

void CameraAnchor::ShiftEdgeAnchors(const GameObject& root, float offset) {
    // Calls add up: two with offset 10 move a left-edge anchor by 20 pixels.
    for (CameraAnchor* a : root.GetComponentsInChildren<CameraAnchor>(true)) {
        if (a->IsLeft()) a->AnchorOffsetPixels.x += offset;
        if (a->IsRight()) a->AnchorOffsetPixels.x -= offset;
    }
}

void CameraAnchor::UpdateAnchor() {
    const Camera* camera = AnchorCamera.get();
    if (!camera) return;
    // The enum's order is the grid, row by row. LowerLeft is 6, so column 0 and row 2 give the
    // centre minus half in both x and y.
    const int column = static_cast<int>(anchor) % 3;  // left, centre, right
    const int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    const Vector2 half = camera->halfExtents();
    const float ppm = camera->pixelsPerMeter();
    const Vector3 centre = camera->transform().position();
    const Vector3 at = transform().position();
    transform().SetPosition({centre.x + (column - 1) * half.x + AnchorOffsetPixels.x / ppm,
                             centre.y + (1 - row) * half.y + AnchorOffsetPixels.y / ppm, at.z});
}

}  // namespace engine
