#pragma once
// Cameras. The engine draws nothing on its own, but what a camera would draw decides who takes a
// touch: a camera draws the objects whose layer is in its culling mask, and a UICamera beside it
// lets the widgets it draws take taps while the UICamera is enabled, on the layers of its event
// mask. A widget that no camera draws (a scene without cameras) takes taps as before.
// Cameras are orthographic: a half height in world units and a size in pixels.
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

    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    void SetPixelSize(int width, int height);
    float aspect() const;
    float pixelsPerMeter() const;
    // Half the visible width and height in world units.
    Vector2 halfExtents() const;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Every active, enabled camera, by depth (equal depths in the order they were made).
    static std::vector<Camera*> allCameras();

    void Awake() override;

  private:
    std::uint32_t cullingMask_ = LayerMask::kEverything;
    float depth_ = 0;
    float orthographicSize_ = 5.4f;
    int pixelWidth_ = 1920;
    int pixelHeight_ = 1080;
};

class UICamera : public Component {
  public:
    // The layers on which the camera takes touches.
    std::uint32_t eventReceiverMask() const { return eventReceiverMask_; }
    void SetEventReceiverMask(std::uint32_t mask) { eventReceiverMask_ = mask; }

    // Whether the cameras let a widget on this object take taps: no camera draws its layer, or one
    // that does has an enabled UICamera taking touches on that layer.
    static bool AllowsTouch(const GameObject& object);

  private:
    std::uint32_t eventReceiverMask_ = LayerMask::kEverything;
};

}  // namespace engine
