#pragma once
// Fits its object's box collider to the screen as a camera sees it, when it starts.
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AutoStretchCollider : public engine::Component {
  public:
    bool stretchWidth = false;
    bool stretchHeight = false;
    bool resetZSize = false;
    // The camera whose screen extents are used; the main camera when not set.
    engine::Handle<engine::Camera> screenCamera;

    void Start() override;
};
