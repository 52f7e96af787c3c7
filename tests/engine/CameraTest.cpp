/*
 * Checks which button a tap reaches when cameras and UI cameras draw different layers, how the
 * main camera and the camera list are chosen, and where an anchor puts its object in a camera's
 * view. The table-driven tests build their objects afresh for each case and destroy them at its
 * end, so that one case's cameras and buttons cannot affect the next. Taps and anchors take effect
 * as frames are stepped, so results are read after stepping.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/CameraAnchor.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Ui.h"
#include "engine/UiButton.h"
#include "support/EngineTest.h"

using engine::Camera;
using engine::CameraAnchor;
using engine::GameObject;
using engine::LayerMask;
using engine::UICamera;
using engine::Vector3;

namespace {

class CameraTest : public testsupport::EngineTest {
  protected:
    // Counts clicks through a reference, while the listener's lifetime object lasts as long as the
    // fixture. The counter must therefore outlive the button's last click; the tap test keeps to
    // this by destroying its buttons before its counters go out of scope.
    engine::Button& MakeButton(const std::string& name, int layer, int& clicks) {
        GameObject& object = GameObject::Create(name);
        object.SetLayer(layer);
        auto& button = object.AddComponent<engine::Button>();
        button.SetSize({2, 2});
        button.onClick.AddListener(listeners, [&clicks](engine::Vector2) { ++clicks; });
        return button;
    }
    engine::Lifetime listeners;
};

TEST_F(CameraTest, UICamera_GatesTheTapsOnWhatItsCameraDraws) {
    constexpr int kPopups = 8;
    const struct {
        const char* name;
        std::function<void(Camera&, UICamera&)> setUp;
        int topClicks;
        int belowClicks;  // the button on the default layer under it
    } cases[] = {
        {"UI camera on", [](Camera&, UICamera&) {}, 1, 0},
        {"UI camera off: neither taken nor swallowed", [](Camera&, UICamera& ui) { ui.SetEnabled(false); }, 0,
         1},
        {"not a touch layer of the UI camera",
         [](Camera&, UICamera& ui) { ui.SetEventReceiverMask(LayerMask::Bit(9)); }, 0, 1},
        {"camera without a UI camera", [](Camera&, UICamera& ui) { engine::DestroyImmediate(&ui); }, 0, 1},
        {"no camera draws the layer",
         [](Camera& c, UICamera& ui) {
             // With the culling mask moved to layer 9 nothing draws layer 8. The top button then
             // takes the tap even though the UI camera is off, unlike in the second case, where a
             // camera still draws its layer.
             c.SetCullingMask(LayerMask::Bit(9));
             ui.SetEnabled(false);
         },
         1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& cameraObject = GameObject::Create("PopupCamera");
        auto& camera = cameraObject.AddComponent<Camera>();
        // Layer 9 is drawn as well, so the case that moves the receiver mask there changes only
        // which layers take touches, not what is drawn.
        camera.SetCullingMask(LayerMask::Bit(kPopups) | LayerMask::Bit(9));
        auto& ui = cameraObject.AddComponent<UICamera>();
        ui.SetEventReceiverMask(LayerMask::Bit(kPopups));
        int topClicks = 0, belowClicks = 0;
        engine::Button& below = MakeButton("Below", LayerMask::kDefault, belowClicks);
        engine::Button& top = MakeButton("Top", kPopups, topClicks);
        // Both buttons are 2 by 2 at the same place, so depth alone decides which one is on top.
        top.SetDepth(1);
        c.setUp(camera, ui);
        // Tap() reports success in every case, even where the button below gets the click, so only
        // the counters tell the cases apart.
        ASSERT_TRUE(engine::Ui::Tap(top.gameObject()));
        StepFrames(engine::Ui::kTapFrames);
        EXPECT_EQ(topClicks, c.topClicks);
        EXPECT_EQ(belowClicks, c.belowClicks);
        for (GameObject* o : {&cameraObject, &below.gameObject(), &top.gameObject()})
            engine::DestroyImmediate(o);
    }
}

TEST_F(CameraTest, Cameras_MainIsTheTaggedOneAndAllAreOrderedByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject& popup = GameObject::Create("Popup");
    auto& popupCamera = popup.AddComponent<Camera>();
    popupCamera.SetDepth(10);
    GameObject& main = GameObject::Create("Main");
    main.SetTag(Camera::kMainCameraTag);
    auto& mainCamera = main.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &mainCamera);
    // The popup camera was made first but has depth 10, so it comes after the main camera, which
    // keeps its default depth.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{&mainCamera, &popupCamera}));
    // The tag alone is not enough: a disabled camera is not returned as the main one.
    mainCamera.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Nowhere"), -1);
}

TEST_F(CameraTest, Anchor_SitsAtItsPlaceOfTheCamerasViewMovedByItsPixelOffset) {
    GameObject& cameraObject = GameObject::Create("Camera");
    cameraObject.transform().SetLocalPosition({1, 1, -10});
    auto& camera = cameraObject.AddComponent<Camera>();
    // The view is twice as wide as it is high. Half the height is 5 units, so half the width is
    // 10; around the camera at (1, 1) it spans x from -9 to 11 and y from -4 to 6, which gives the
    // table below.
    camera.SetPixelSize(2000, 1000);
    camera.SetOrthographicSize(5);  // 100 pixels per unit, 10 x 5 units each side of the centre
    using A = CameraAnchor::Anchor;
    const struct {
        A anchor;
        float x, y;
        bool left, right;
    } cases[] = {
        {A::UpperLeft, -9, 6, true, false},    {A::UpperCenter, 1, 6, false, false},
        {A::UpperRight, 11, 6, false, true},   {A::MiddleLeft, -9, 1, true, false},
        {A::MiddleCenter, 1, 1, false, false}, {A::MiddleRight, 11, 1, false, true},
        {A::LowerLeft, -9, -4, true, false},   {A::LowerCenter, 1, -4, false, false},
        {A::LowerRight, 11, -4, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        GameObject& object = GameObject::Create("Anchored");
        object.transform().SetLocalPosition({0, 0, 3});
        auto& anchor = object.AddComponent<CameraAnchor>();
        anchor.anchor = c.anchor;
        anchor.AnchorCamera = &camera;
        anchor.AnchorOffsetPixels = {50, -20};
        Step();
        // At 100 pixels per unit the offset (50, -20) is (0.5, -0.2), so UpperLeft lands at (-8.5,
        // 5.8). The object keeps its own z of 3 and does not take the camera's -10.
        EXPECT_EQ(object.transform().position(), (Vector3{c.x + 0.5f, c.y - 0.2f, 3}));
        EXPECT_EQ(anchor.IsLeft(), c.left);
        EXPECT_EQ(anchor.IsRight(), c.right);
        // The offset is followed after the frame's per-frame work.
        anchor.AnchorOffsetPixels.x = 0;
        Step();
        EXPECT_FLOAT_EQ(object.transform().position().x, c.x);
        engine::DestroyImmediate(&object);
    }
}

}  // namespace
