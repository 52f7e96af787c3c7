#pragma once
// Cameras. The engine draws nothing on its own, but what a camera would draw decides who takes a
// touch: a camera draws the objects whose layer is in its culling mask, and a UICamera beside it
// lets the widgets it draws take taps while the UICamera is enabled, on the layers of its event
// mask. A widget that no camera draws (a scene without cameras) takes taps as before.
// Cameras are orthographic and look along +z from their position (the engine is 2D: a camera's
// rotation does not turn its view). A camera shows the whole screen unless it is given a pixel size
// of its own, or a viewport (a part of the screen). Screen points (Screen.h) map to world points
// through the camera: the viewport's centre is the camera's position, and a world unit is
// pixelsPerMeter() pixels.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Layers.h"
#include "engine/Vector.h"

namespace engine {

class Camera : public Component {
  public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    ~Camera() override;

    std::uint32_t cullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    bool Draws(int layer) const { return (cullingMask_ & LayerMask::Bit(layer)) != 0; }
    // Cameras are drawn, and take touches first, by depth (higher on top).
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }

    // Half the visible height in world units; also what a scene that no camera draws shows.
    static constexpr float kDefaultOrthographicSize = 5.4f;
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    // The screen's size unless a size of its own was set.
    int pixelWidth() const;
    int pixelHeight() const;
    void SetPixelSize(int width, int height);
    // The part of the screen the camera draws into, as fractions of it from the lower left (all of
    // it unless set); its view's height fills the part's height. Cut to the screen; a part of no
    // size is refused.
    const Rect& rect() const { return rect_; }
    void SetRect(Rect normalized);
    // The viewport in pixels from the lower left.
    Rect pixelRect() const;
    // The distances along the view from which, and up to which, the camera sees.
    float nearClipPlane() const { return nearClipPlane_; }
    float farClipPlane() const { return farClipPlane_; }
    void SetClipPlanes(float nearPlane, float farPlane);
    float aspect() const;
    float pixelsPerMeter() const;
    // Half the visible width and height in world units.
    Vector2 halfExtents() const;

    // A screen point (z: the distance in front of the camera) to the world, and back (z: the
    // world point's distance in front of the camera).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The ray through a screen point, from the near clip plane along the view.
    Ray ScreenPointToRay(Vector2 screen) const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every active, enabled camera, by depth (equal depths in the order they were made).
    static std::vector<Camera*> allCameras();

    void Awake() override;

  private:
    std::uint32_t cullingMask_ = LayerMask::kEverything;
    float depth_ = 0;
    float orthographicSize_ = kDefaultOrthographicSize;
    int pixelWidth_ = 0;  // 0: the screen's
    int pixelHeight_ = 0;
    Rect rect_{0, 0, 1, 1};
    float nearClipPlane_ = 0.3f;
    float farClipPlane_ = 1000;
};

class UICamera : public Component {
  public:
    // The layers on which the camera takes touches.
    std::uint32_t eventReceiverMask() const { return eventReceiverMask_; }
    void SetEventReceiverMask(std::uint32_t mask) { eventReceiverMask_ = mask; }

    // Whether the cameras let a widget on this object take taps: no camera draws its layer, or one
    // that does has an enabled UICamera taking touches on that layer.
    static bool AllowsTouch(const GameObject& object);
    // The camera through which touches reach the object: of the cameras that draw its layer, the
    // one on top (highest depth, the later made among equals) whose UI camera takes touches on
    // that layer; null when none does.
    static Camera* CameraFor(const GameObject& object);
    // A screen point as a world point for a touch on the object: through CameraFor, or taken as a
    // world point itself when no camera takes touches there (scenes without cameras; such a widget
    // takes a touch only when no camera draws it at all).
    static Vector2 TouchToWorld(const GameObject& object, Vector2 screen);
    // The inverse: where on the screen a world point of the object would be touched.
    static Vector2 WorldToTouch(const GameObject& object, Vector2 world);

  private:
    std::uint32_t eventReceiverMask_ = LayerMask::kEverything;
};

}  // namespace engine
