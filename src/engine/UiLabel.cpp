#include "engine/UiLabel.h"

#include "engine/UiTree.h"

namespace engine {

std::string Label::Describe() const {
    std::string out = "Label " + UiTree::Quote(text_);
    if (!visible_) out += " hidden";
    return out;
}

}  // namespace engine
