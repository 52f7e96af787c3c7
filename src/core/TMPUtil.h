#pragma once
// Pivot points for laid-out texts (speech bubbles use them as text pivots): the nine fixed points
// of the unit square, x then y.
#include "engine/Vector.h"

class TMPUtil {
  public:
    struct Anchors {
        static constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
        static constexpr engine::Vector2 Top{0.5f, 1.0f};
        static constexpr engine::Vector2 TopRight{1.0f, 1.0f};
        static constexpr engine::Vector2 Left{0.0f, 0.5f};
        static constexpr engine::Vector2 Middle{0.5f, 0.5f};
        static constexpr engine::Vector2 Right{1.0f, 0.5f};
        static constexpr engine::Vector2 BottomLeft{0.0f, 0.0f};
        static constexpr engine::Vector2 Bottom{0.5f, 0.0f};
        static constexpr engine::Vector2 BottomRight{1.0f, 0.0f};
    };
};
