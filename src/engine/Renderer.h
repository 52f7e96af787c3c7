#pragma once
// Renderers: what a display draws of an object. A renderer draws with a shared material, on a
// sorting layer (SortingLayer.h) at a sorting order within it; a disabled renderer draws nothing.
// A sprite renderer draws a sprite (a texture's rectangle) tinted by its colour; a mesh renderer
// draws its object's mesh (a text's, a particle effect's).
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/UiColor.h"

namespace engine {

class Sprite;

class Renderer : public Component {
  public:
    const MaterialPtr& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(MaterialPtr material);
    // The renderer's own material: a copy of the shared one, made on first use and drawn with from
    // then on (none without a shared material).
    MaterialPtr material();

    int sortingLayerID() const { return sortingLayerID_; }
    // An id the sorting-layer table does not hold puts the renderer on the default layer.
    void SetSortingLayerID(int id);
    std::string sortingLayerName() const;
    // An unknown name puts the renderer on the default layer.
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

  protected:
    Renderer() = default;
    explicit Renderer(MaterialPtr material) : sharedMaterial_(std::move(material)) {}

  private:
    MaterialPtr sharedMaterial_;
    bool ownMaterial_ = false;
    int sortingLayerID_ = 0;
    int sortingOrder_ = 0;
};

class SpriteRenderer : public Renderer {
  public:
    // Drawn with the shared sprite material (Material::SpritesDefault) unless given another.
    SpriteRenderer();

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

  private:
    std::shared_ptr<Sprite> sprite_;
    Color color_;
    bool flipX_ = false;
    bool flipY_ = false;
};

class MeshRenderer : public Renderer {
  public:
    MeshRenderer() = default;
    explicit MeshRenderer(MaterialPtr material) : Renderer(std::move(material)) {}
};

}  // namespace engine
