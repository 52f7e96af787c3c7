/*
 * Combines the canvas groups on an object and its ancestors by walking the parent links up to the
 * root, passing over disabled groups.
 */
#include "engine/UiCanvasGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/UiTree.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) {
    // NaN is tested first because clamp would hand it back: both of its comparisons come out
    // false.
    alpha_ = std::isnan(alpha) ? 0 : std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    // Alphas of 0.5 on the object and 0.5 on its parent give 0.25; with no group the result stays
    // 1.
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled()) alpha *= g->alpha_;
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->parent())
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable()) return false;
    return true;
}

std::string CanvasGroup::Describe() const {
    std::string out = "CanvasGroup";
    if (alpha_ < 1) out += " alpha " + UiTree::Number(alpha_);
    return out + InteractableSuffix();
}

}  // namespace engine
