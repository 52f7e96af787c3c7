#pragma once
// A canvas of the engine's own UI (not the sprite toolkit's): the camera it is drawn through.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {

class Canvas : public Component {
  public:
    Handle<Camera> worldCamera;
};

}  // namespace engine
