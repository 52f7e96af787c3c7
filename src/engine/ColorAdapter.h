#pragma once
// The sprite toolkit's colour adapter: one colour, animated or set by code, handed on to the
// toolkit sprite and the text of its object. An animation drives the colour of a whole element
// through it without knowing which kind of element it is.
#include "engine/Component.h"
#include "engine/UiColor.h"

namespace engine {

class ColorAdapter : public Component {
  public:
    const Color& color() const { return color_; }
    // Also sets the colour of the object's SpriteView and Label.
    void SetColor(Color color);

  private:
    Color color_;
};

}  // namespace engine
