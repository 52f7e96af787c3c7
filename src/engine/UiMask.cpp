/*
 * Applies the stored mask size to the widget only when Build is called, and counts each call.
 */
#include "engine/UiMask.h"

#include "engine/UiTree.h"

namespace engine {

void UiMask::Build() {
    SetSize(maskSize_);
    ++buildCount_;
}

std::string UiMask::Describe() const {
    return std::string(showsOutside_ ? "Mask outside " : "Mask ") + UiTree::Number(maskSize_.x) + "x" +
           UiTree::Number(maskSize_.y);
}

}  // namespace engine
