#include "engine/UiScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/UiTree.h"

namespace engine {

namespace {
float NonNegative(float v) {
    return std::isnan(v) ? 0 : std::max(v, 0.0f);
}
float Unit(float v) {
    return std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
}
}  // namespace

void ScrollArea::SetContentLength(float length) {
    float offset = contentOffset();
    contentLength_ = NonNegative(length);
    ScrollTo(offset, false);
}

void ScrollArea::SetVisibleLength(float length) {
    float offset = contentOffset();
    visibleLength_ = NonNegative(length);
    ScrollTo(offset, false);
}

float ScrollArea::scrollableLength() const {
    return std::max(contentLength_ - visibleLength_, 0.0f);
}

void ScrollArea::SetValue(float value, bool notify) {
    float v = scrollableLength() > 0 ? Unit(value) : 0;
    bool changed = v != value_;
    value_ = v;
    PlaceContent();
    if (changed && notify) onScroll.Invoke(value_);
}

void ScrollArea::ScrollTo(float offset, bool notify) {
    float scrollable = scrollableLength();
    SetValue(scrollable > 0 ? NonNegative(offset) / scrollable : 0, notify);
}

void ScrollArea::SetContent(GameObject* content) {
    content_ = content;
    if (content) contentOrigin_ = content->transform().localPosition();
    PlaceContent();
}

void ScrollArea::PlaceContent() {
    GameObject* content = content_.get();
    if (!content) return;
    Vector3 p = contentOrigin_;
    if (axis_ == ScrollAxis::Horizontal)
        p.x -= contentOffset();
    else
        p.y += contentOffset();
    content->transform().SetLocalPosition(p);
}

std::string ScrollArea::Describe() const {
    return "ScrollArea " + UiTree::Number(value_) + " offset " + UiTree::Number(contentOffset()) + "/" +
           UiTree::Number(scrollableLength());
}

}  // namespace engine
