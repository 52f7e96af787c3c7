#pragma once
// A horizontal or vertical scroll area: content longer than the visible length scrolls by an
// offset 0..(content - visible), read also as a value 0..1. The content object, when set, is moved
// to show the offset (left for horizontal, up for vertical).
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiWidget.h"

namespace engine {

enum class ScrollAxis { Horizontal, Vertical };

class ScrollArea : public Widget {
  public:
    explicit ScrollArea(ScrollAxis axis = ScrollAxis::Vertical) : axis_(axis) {}

    // Raised with the new value 0..1.
    UiEvent<float> onScroll;

    ScrollAxis axis() const { return axis_; }
    float contentLength() const { return contentLength_; }
    float visibleLength() const { return visibleLength_; }
    // Lengths are clamped at 0; the offset is clamped again to the new range.
    void SetContentLength(float length);
    void SetVisibleLength(float length);
    // content - visible, at least 0.
    float scrollableLength() const;

    float value() const { return value_; }
    float contentOffset() const { return value_ * scrollableLength(); }
    // By fraction 0..1, or by offset (divided by the scrollable length); both clamped.
    void SetValue(float value, bool notify = true);
    void ScrollTo(float offset, bool notify = true);
    void ScrollToStart(bool notify = true) { SetValue(0, notify); }

    GameObject* content() const { return content_.get(); }
    // The content's local position now is its position at offset 0.
    void SetContent(GameObject* content);

    std::string Describe() const override;

  private:
    void PlaceContent();

    ScrollAxis axis_;
    float contentLength_ = 0;
    float visibleLength_ = 0;
    float value_ = 0;
    Handle<GameObject> content_;
    Vector3 contentOrigin_;
};

}  // namespace engine
