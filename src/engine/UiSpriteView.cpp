#include "engine/UiSpriteView.h"

#include <algorithm>
#include <cmath>

#include "engine/UiTree.h"

namespace engine {

void SpriteView::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0 : std::clamp(amount, 0.0f, 1.0f);
}

std::string SpriteView::Describe() const {
    std::string out = "Sprite " + UiTree::Quote(spriteName_);
    if (fillAmount_ < 1) out += " fill " + UiTree::Number(fillAmount_);
    return out;
}

}  // namespace engine
