/*
 * Describes an image by its alpha and a text by its quoted content.
 */
#include "engine/UiImage.h"

#include "engine/UiTree.h"

namespace engine {

std::string Image::Describe() const {
    return "Image alpha " + UiTree::Number(color_.a);
}

std::string Text::Describe() const {
    return "Text " + UiTree::Quote(text_);
}

}  // namespace engine
