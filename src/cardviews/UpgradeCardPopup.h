#pragma once
// The popup in which a card is upgraded, fused or foiled; the card details popup owns one. For now
// it holds the point its card returns to when it closes, which the card list that opened the
// details popup keeps up to date.
#include "engine/Vector.h"
#include "ui/Popup.h"

class UpgradeCardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/UpgradeCardPopup";

    // Zero: the source card's own position.
    const engine::Vector3& CardSourcePos() const { return _cardSourcePos; }
    void SetSourceCardPosition(float x, float y, float z) { _cardSourcePos = {x, y, z}; }

    static void RegisterTemplate();

  private:
    engine::Vector3 _cardSourcePos;
};
