#pragma once
// Measures that a framed title fits itself to: a label's lines at its box width, and a layout's
// bounds measured from its upper-left corner.
#include <vector>

namespace engine {

class Label;
class LayoutContainer;

// Each line's width, world units, of the label's text at its rectangle's width, margins kept free.
// Without fonts, the label's estimate (0.6 em a character), breaking between words at that width.
std::vector<float> LineWidths(const Label& label);

// A layout's bounds from its upper-left corner: the right bound is its width, the lower bound minus
// its height.
float RightBound(const LayoutContainer& layout);
float LowerBound(const LayoutContainer& layout);

}  // namespace engine
