/*
 * Keeps the colour, then hands it once to the sprite and the label on the same object; either may
 * be absent.
 */
#include "engine/ColorAdapter.h"

#include "engine/GameObject.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"

namespace engine {

void ColorAdapter::SetColor(Color color) {
    color_ = color;
    if (SpriteView* sprite = gameObject().GetComponent<SpriteView>()) sprite->SetColor(color);
    if (Label* label = gameObject().GetComponent<Label>()) label->SetColor(color);
}

}  // namespace engine
