#pragma once
// Where widgets stand on screen, for tests that check a layout: a widget's rectangle in world
// space (through its object's transform, scale included), whether two meet, whether one holds
// another, and the rectangles of every shown widget under an object.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/UiLabel.h"
#include "engine/UiWidget.h"
#include "engine/Vector.h"

namespace widgetrects {

inline engine::Rect World(const engine::Widget& widget) {
    const engine::Rect r = widget.rect();
    const engine::Vector3 a = widget.transform().TransformPoint({r.x, r.y, 0});
    const engine::Vector3 b = widget.transform().TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Where a label's text stands: its rectangle's, or, for a label without one, the text's own size
// centred on the label's place.
inline engine::Rect Text(const engine::Label& label) {
    if (label.rect().width > 0 && label.rect().height > 0) return World(label);
    const engine::Vector2 size = label.PreferredSize();
    const engine::Vector3 a = label.transform().TransformPoint({-size.x / 2, -size.y / 2, 0});
    const engine::Vector3 b = label.transform().TransformPoint({size.x / 2, size.y / 2, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Touching edges do not count as meeting.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kSlack = 1e-3f;
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1e-3f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.x + inner.width <= outer.x + outer.width + kSlack &&
           inner.y + inner.height <= outer.y + outer.height + kSlack;
}

// Every active widget of some size under the object (itself included), with its object's name.
inline std::vector<std::pair<std::string, engine::Rect>> Shown(const engine::GameObject& holder) {
    std::vector<std::pair<std::string, engine::Rect>> shown;
    for (const engine::Widget* widget : holder.GetComponentsInChildren<engine::Widget>(false)) {
        if (!widget->gameObject().activeInHierarchy() || !widget->enabled()) continue;
        if (widget->rect().width <= 0 || widget->rect().height <= 0) continue;
        shown.emplace_back(widget->gameObject().name(), World(*widget));
    }
    return shown;
}

}  // namespace widgetrects
