#pragma once
// The toolkit's press feedback: while the button on its object is held down the object shrinks to
// `pressedScale`, and it grows back on release. Disabling the component switches the feedback off
// (a bar that has nothing to offer on a tap); the object then stays at its rest scale.
#include <memory>

#include "engine/Component.h"
#include "engine/Tween.h"
#include "engine/Vector.h"

namespace engine {

class PressFeedback : public Component {
  public:
    Vector3 pressedScale{0.95f, 0.95f, 1};
    double duration = 0.075;

    // Whether the object is shown pressed (or moving there).
    bool showsPressed() const { return pressed_; }

    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void MoveTo(Vector3 scale);

    Vector3 restScale_ = Vector3::one();
    bool pressed_ = false;
    std::shared_ptr<Tween> tween_;
};

}  // namespace engine
