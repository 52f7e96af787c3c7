#include "engine/UiLabel.h"

#include "engine/SortingLayer.h"
#include "engine/UiTree.h"

namespace engine {

void Label::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : SortingLayer::kDefaultId;
}

std::string Label::Describe() const {
    std::string out = "Label " + UiTree::Quote(text_);
    if (!visible_) out += " hidden";
    return out;
}

}  // namespace engine
