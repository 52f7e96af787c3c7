#pragma once
// A horizontal scrollbar: a percent 0..1 shown by a thumb. A finger pressed on the bar holds the
// thumb; while held, the percent follows the finger across the bar's rectangle and raises onScroll.
// Owners that mirror a list's position set the percent without the event.
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiWidget.h"

namespace engine {

class Scrollbar : public Widget {
  public:
    Scrollbar() { SetRaycastTarget(true); }

    // Raised with the new percent when the finger or SetPercent with notify changes it.
    UiEvent<float> onScroll;

    float percent() const { return percent_; }
    // Clamped to 0..1 (NaN reads as 0).
    void SetPercent(float percent, bool notify = true);
    bool isThumbHeld() const { return held_; }

    // Placed along the bar at the percent, when set.
    GameObject* thumb() const { return thumb_.get(); }
    void SetThumb(GameObject* thumb);

    std::string Describe() const override;
    void OnDisable() override;

  protected:
    void OnPointerDown(Vector2 world) override;
    void OnPointerHeld(Vector2 world) override;
    void OnPointerUp(Vector2 world) override;

  private:
    void Follow(Vector2 world);
    void PlaceThumb();

    float percent_ = 0;
    bool held_ = false;
    Handle<GameObject> thumb_;
};

}  // namespace engine
