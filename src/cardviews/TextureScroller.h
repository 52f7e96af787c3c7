#pragma once
// Scrolls the main texture of its object's renderer, for animated backgrounds: the offset grows
// by a tenth of the speed per second on each axis.
#include "engine/Component.h"

class TextureScroller : public engine::Component {
  public:
    float horScrolling = 0.5f;
    float vertScrolling = 0.5f;

    float xOffset() const { return _xOffset; }
    float yOffset() const { return _yOffset; }
    void Update() override;

  private:
    float _xOffset = 0;
    float _yOffset = 0;
};
