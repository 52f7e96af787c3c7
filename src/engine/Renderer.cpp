/*
 * Holds a renderer's material, shared until material() is first called, and its sorting layer,
 * stored as an id and translated to and from names.
 */
#include "engine/Renderer.h"

#include "engine/SortingLayer.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    sharedMaterial_ = std::move(material);
    ownMaterial_ = false;
}

MaterialPtr Renderer::material() {
    // Copies once, so changes through the result don't reach other holders; a null material stays
    // null.
    if (sharedMaterial_ && !ownMaterial_) {
        sharedMaterial_ = std::make_shared<Material>(*sharedMaterial_);
        ownMaterial_ = true;
    }
    return sharedMaterial_;
}

void Renderer::SetSortingLayerID(int id) {
    // An unknown id falls back to the default layer.
    sortingLayerID_ = SortingLayer::IsValid(id) ? id : SortingLayer::kDefaultId;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void Renderer::SetSortingLayerName(std::string_view name) {
    sortingLayerID_ = SortingLayer::NameToID(name);
}

SpriteRenderer::SpriteRenderer() : Renderer(Material::SpritesDefault()) {}

}  // namespace engine
