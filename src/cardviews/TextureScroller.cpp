/*
 * Adds up frame time multiplied by speed, so the motion does not depend on the frame rate: at
 * speed 0.5 the offset grows by 0.05 a second.
 */
#include "cardviews/TextureScroller.h"

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

void TextureScroller::Update() {
    const auto seconds = static_cast<float>(engine::Time::deltaTime());
    _xOffset += seconds * horScrolling / 10;
    _yOffset += seconds * vertScrolling / 10;
    if (auto* renderer = gameObject().GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetMainTextureOffset({_xOffset, _yOffset});
}
