#pragma once
// Makes its object follow the finger while it is enabled: every frame the finger (the first touch,
// else the mouse's first button) is down, the object moves by the finger's movement in the world of
// its layer (through the camera that takes its touches), its depth kept, along x only when asked.
// Enabled during a press, it starts from where the finger is then, so the object never jumps to the
// finger. It reports the drag's begin, each move and its end, and at the end a swipe vector.
#include <array>
#include <cstddef>

#include "engine/Component.h"
#include "engine/UiEvent.h"
#include "engine/Vector.h"

namespace engine {

class DragItem : public Component {
  public:
    // Samples the swipe averages.
    static constexpr std::size_t kSwipeSamples = 3;

    UiEvent<> onDragStart;
    UiEvent<> onDragMove;
    UiEvent<> onDragEnd;
    // The object moves along x only.
    bool horizontalOnly = false;
    // In inches: a swipe shorter than this times the screen's dots per inch counts as none.
    float swipeThreshold = 0.1f;

    // After a drag's end: the average of its last samples, taken while the finger moved, of the
    // press position minus the finger's position, in screen pixels; zero below the threshold.
    Vector2 SwipeVector() const { return swipe_; }

    void OnEnable() override { following_ = false; }
    void Update() override;

  private:
    bool following_ = false;
    Vector2 lastFinger_;
    Vector2 pressScreen_;
    Vector2 lastScreen_;
    std::array<Vector2, kSwipeSamples> samples_{};
    std::size_t sampleCount_ = 0;
    Vector2 swipe_;
};

}  // namespace engine
