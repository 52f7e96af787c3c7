#pragma once
// Groups the widgets at and below its object: when not interactable, none of them takes a tap (they
// still swallow taps as raycast targets); alpha multiplies their transparency.
#include <string>

#include "engine/UiWidget.h"

namespace engine {

class CanvasGroup : public Widget {
  public:
    float alpha() const { return alpha_; }
    // Clamped to 0..1 (NaN reads as 0).
    void SetAlpha(float alpha);
    // The product of the alphas of the enabled groups at and above `object`.
    static float EffectiveAlpha(const GameObject& object);
    // False when an enabled group at or above `object` is not interactable.
    static bool AllowsInteraction(const GameObject& object);

    std::string Describe() const override;

  private:
    float alpha_ = 1;
};

}  // namespace engine
