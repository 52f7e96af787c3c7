#pragma once
// A button that opens the deck editor.
#include "engine/Component.h"

class SwapDeckButton : public engine::Component {
  public:
    // Bound to the button on the same object when there is one.
    void OnSwapDeck();

    void Start() override;
};
