#include "ui/home/HomeScreenBackground.h"

#include "engine/Camera.h"

void HomeScreenBackground::Start() {
    // A template that names none: its "Sky" child, and every anchor it carries.
    if (!_skyBackground) _skyBackground = gameObject().Find("Sky");
    if (_anchoredElements.empty())
        for (engine::CameraAnchor* anchor : gameObject().GetComponentsInChildren<engine::CameraAnchor>(true))
            _anchoredElements.emplace_back(anchor);
    engine::Camera* camera = engine::Camera::main();
    for (auto& anchor : _anchoredElements) {
        if (!anchor) continue;
        anchor->AnchorCamera = camera;
        anchor->UpdateAnchor();
    }
}
