#pragma once
// A button: a raycast target with press, hold, release and click events carrying the touch position.
// Listeners belong to an owner (usually the screen component that adds them) and go with it:
//   button.onClick.AddListener(*this, [this](Vector2) { OnRetry(); });
#include <string>

#include "engine/UiColorBlock.h"
#include "engine/UiEvent.h"
#include "engine/UiWidget.h"
#include "engine/Vector.h"

namespace engine {

class Button : public Widget {
  public:
    Button();

    UiEvent<Vector2> onClick;
    UiEvent<Vector2> onPress;
    // Every frame after the press while the finger stays down.
    UiEvent<Vector2> onHold;
    UiEvent<Vector2> onRelease;
    // The per-input update of a press: every frame after the press while the finger stays down,
    // with the finger's screen point and its movement since the frame before.
    UiEvent<Vector2, Vector2> onInputUpdate;
    // The tints of the button's states.
    ColorBlock colors;

    // Raises onClick as a tap would, with the same checks (UI input, active, enabled,
    // interactable); returns whether it was raised.
    bool Click();

    std::string Describe() const override;

  protected:
    void OnPointerDown(Vector2 world) override;
    void OnPointerHeld(Vector2 world) override;
    void OnPointerUp(Vector2 world) override;
    void OnPointerClick(Vector2 world) override;
    // What a click does; a Toggle flips first.
    virtual void Clicked(Vector2 world);
};

}  // namespace engine
