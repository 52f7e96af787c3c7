#pragma once
// The home screen's replaceable background: a sky layer moved for parallax and the elements kept
// at the screen's edges, bound to the main camera when it starts.
#include <vector>

#include "engine/CameraAnchor.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class HomeScreenBackground : public engine::Component {
  public:
    engine::Handle<engine::GameObject> _skyBackground;
    std::vector<engine::Handle<engine::CameraAnchor>> _anchoredElements;

    engine::GameObject* SkyBackground() const { return _skyBackground.get(); }

    void Start() override;
};
