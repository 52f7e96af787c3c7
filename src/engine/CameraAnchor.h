#pragma once
// Keeps its object at one of nine places of a camera's view (a corner, an edge's middle or the
// centre), moved by an offset in pixels. Placed when it starts, after every frame's per-frame work
// and when asked; the object's own z is kept. Without a camera it stays where it is.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Vector.h"

namespace engine {

class Camera;

class CameraAnchor : public Component {
  public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };

    Anchor anchor = Anchor::MiddleCenter;
    // Pixels of the bound camera.
    Vector2 AnchorOffsetPixels;
    Handle<Camera> AnchorCamera;

    bool IsLeft() const;
    bool IsRight() const;
    // Places the object now.
    void UpdateAnchor();

    // Moves every anchor at and under `root` (inactive ones included) inwards on a wide screen:
    // left-edge anchors by +offset pixels in x, right-edge ones by -offset.
    static void ShiftEdgeAnchors(const GameObject& root, float offset);

    void Start() override { UpdateAnchor(); }
    void LateUpdate() override { UpdateAnchor(); }
};

}  // namespace engine
