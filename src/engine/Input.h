#pragma once
// Touches, mouse buttons and keys of the current frame. Tests inject input into InputState
// (Engine::input()); injected input takes effect at the input stage of the next Step and the
// "this frame" reads (down/up, touches, the back key) clear after that frame. The first touch also
// drives mouse button 0 (the mouse-button fallback) so code reading the mouse sees taps.
#include <memory>
#include <vector>

#include "engine/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, Return, Backspace, Space, KeypadEnter };

class GestureTracker;

class InputState {
  public:
    InputState();
    ~InputState();
    InputState(const InputState&) = delete;
    InputState& operator=(const InputState&) = delete;

    // Injection (for the next frame).
    void InjectTouch(Touch touch) { queuedTouches_.push_back(touch); }
    void PressBack() { queuedKeys_.push_back(KeyCode::Escape); }
    void PressKey(KeyCode key) { queuedKeys_.push_back(key); }
    void MouseDown(Vector2 position, int button = 0);
    void MouseUp(Vector2 position, int button = 0);
    void MoveMouse(Vector2 position) {
        queuedMouse_ = position;
        hasQueuedMouse_ = true;
    }
    // A tap: pressed in one frame, released in the next.
    void Tap(Vector2 position);

    // Engine: applies queued input at the start of a frame, then follows gestures (Gestures.h).
    void BeginFrame();
    GestureTracker& gestures() { return *gestures_; }

    // Reads.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    Touch GetTouch(int index) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mouse_; }
    bool GetKeyDown(KeyCode key) const;

    bool multiTouchEnabled = true;
    // The global switch of UI input (widgets ignore taps while it is off).
    bool uiInputEnabled = true;

  private:
    struct MouseEvent {
        Vector2 position;
        int button;
        bool down;
    };
    std::vector<Touch> queuedTouches_, touches_;
    std::vector<KeyCode> queuedKeys_, keys_;
    std::vector<MouseEvent> queuedMouseEvents_;
    std::vector<Touch> pendingTaps_;
    Vector2 queuedMouse_;
    bool hasQueuedMouse_ = false;
    Vector2 mouse_;
    bool held_[3] = {false, false, false};
    bool down_[3] = {false, false, false};
    bool up_[3] = {false, false, false};
    std::unique_ptr<GestureTracker> gestures_;
};

class Input {
  public:
    static int touchCount();
    static Touch GetTouch(int index);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mousePosition();
    static bool GetKeyDown(KeyCode key);
    // The back key (Escape) went down this frame.
    static bool backPressed() { return GetKeyDown(KeyCode::Escape); }
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool uiInputEnabled();
    static void SetUIInputEnabled(bool enabled);
    static InputState& State();
};

}  // namespace engine
