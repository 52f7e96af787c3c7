#pragma once
// Driving the UI the way a player would, for tests and the executable's script mode. Paths are
// "/Root/Child/Leaf" over the loaded scenes (as GameObject::FindByPath).
//
// Two ways to tap:
//  - Tap queues a real tap on the engine's input at the centre of the object's raycast target (or
//    first widget), seen on the screen through the camera that takes its touches: it is pressed in
//    the next frame and released in the one after (step kTapFrames), and reaches whatever is
//    topmost there, so an overlay above the button takes it instead. A widget with an empty
//    rectangle cannot be hit: Tap refuses it.
//  - Click calls the button's click at once, with the same checks (UI input on, active in hierarchy,
//    enabled, interactable) but without hit-testing.
// Failures (no such object, no widget) are logged and reported by the return value.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

class Ui {
  public:
    // Frames a queued tap needs before its click has happened.
    static constexpr int kTapFrames = 2;

    static bool Tap(std::string_view path);
    static bool Tap(const GameObject& object);
    static bool Click(std::string_view path);
    // The text of the Label on the object, or else of the first active Label below it.
    static std::optional<std::string> LabelText(std::string_view path);
    static std::optional<std::string> LabelText(const GameObject& object);
    // The back key, in the next frame.
    static void PressBack();
    // Whether the object exists and is active in hierarchy.
    static bool IsShown(std::string_view path);
};

}  // namespace engine
