#pragma once
// A toolkit mask: a rectangle of a given size (world units) outside of which the masked sprites
// are not drawn. Its shape is rebuilt on request (Build), as the toolkit's masks are. A mask that
// shows outside hides what lies inside its rectangle instead: a bar whose mask covers the part still
// to do.
#include <string>

#include "engine/UiWidget.h"

namespace engine {

class UiMask : public Widget {
  public:
    Vector2 maskSize() const { return maskSize_; }
    void SetMaskSize(Vector2 size) { maskSize_ = size; }
    void Build();
    int buildCount() const { return buildCount_; }
    bool showsOutside() const { return showsOutside_; }
    void SetShowsOutside(bool outside) { showsOutside_ = outside; }

    std::string Describe() const override;

  private:
    Vector2 maskSize_{1, 1};
    int buildCount_ = 0;
    bool showsOutside_ = false;
};

}  // namespace engine
