#pragma once
// Makes its object follow the finger while it is enabled: every frame the finger (the first touch,
// else the mouse's first button) is down, the object moves by the finger's movement in the world of
// its layer (through the camera that takes its touches), its depth kept. Enabled during a press, it
// starts from where the finger is then, so the object never jumps to the finger.
#include "engine/Component.h"
#include "engine/Vector.h"

namespace engine {

class DragItem : public Component {
  public:
    void OnEnable() override { following_ = false; }
    void Update() override;

  private:
    bool following_ = false;
    Vector2 lastFinger_;
};

}  // namespace engine
