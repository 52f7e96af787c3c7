#pragma once
// What the two battle reward popups lay over the reward popup's template: a panel over the board
// behind the tiles (the tiles dropped before the centred one stand where the board's leaders do),
// and the tiles raised into the panel's middle: no crate opens above them here, and the card tile
// would otherwise reach down into the buttons at the panel's foot.
#include "engine/GameObject.h"
#include "engine/SlicedArt.h"
#include "engine/UiSpriteView.h"
#include "ui/home/TemplateParts.h"

namespace battlerewards {

inline constexpr engine::Vector2 kBackdropSize{16.6f, 8.4f};
inline constexpr engine::Vector3 kBackdropAt{0, -0.35f, 1};
inline constexpr float kTilesRaisedBy = 1.3f;
inline constexpr float kButtonsY = -3.2f;

inline void AddBackdrop(engine::GameObject& root) {
    engine::GameObject& backdrop = templateparts::Child("Backdrop", root, kBackdropAt);
    engine::Sliced(backdrop.AddComponent<engine::SpriteView>("dialog_blue")).SetSize(kBackdropSize);
}

// After the reward popup's own template is built.
inline void RaiseTiles(engine::GameObject& root) {
    if (engine::GameObject* carousel = root.Find("Carousel")) {
        engine::Vector3 at = carousel->transform().localPosition();
        at.y += kTilesRaisedBy;
        carousel->transform().SetLocalPosition(at);
    }
}

}  // namespace battlerewards
