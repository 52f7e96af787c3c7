#pragma once
// The 2D sprite toolkit's collections: a named set of sprite definitions cut from the collection's
// textures, identified across builds by a data GUID. A collection read from a bundle or from the
// resources holds only its description; its data (the definitions a sprite draws from, and the
// textures) is initialised by the first use of its platform instance, which tells every listener of
// OnDataInitialised. Unloading drops the textures and the data: the next use initialises them again.
// A collection's textures are its pages: encoded pictures that its bundle carries beside it, decoded
// once each time the data is initialised. A page that is missing or does not decode is logged and
// left empty, so its sprites draw as named boxes. A collection without pages gets blank textures of
// the sizes it names.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Texture.h"
#include "engine/UiEvent.h"
#include "engine/Vector.h"

namespace engine {

struct SpriteDefinition {
    std::string name;
    // Size in texels.
    int width = 0;
    int height = 0;
    // World units per texel.
    float texelWidth = 0.01f;
    // Left, right, top, bottom, as fractions of the sprite (what a sliced sprite keeps unstretched).
    std::array<float, 4> borders{0, 0, 0, 0};
    // The point of the sprite at its origin, as fractions of its size from the lower left.
    Vector2 pivot{0.5f, 0.5f};
    // Where the sprite's texels are: the collection's texture of that index (-1: none) and the
    // region in it (texels, x from the left, y from the top). Without them a display draws a box.
    int textureId = -1;
    Rect region;

    // The definition's bounds in world units, placed on its origin by the pivot.
    Rect bounds() const;
};

class SpriteCollection : public Asset, public std::enable_shared_from_this<SpriteCollection> {
  public:
    static constexpr AssetType kType = AssetType::SpriteCollection;
    AssetType type() const override { return kType; }

    // Raised each time a collection's data is initialised for use.
    static UiEvent<const std::shared_ptr<SpriteCollection>&>& OnDataInitialised();

    // None when the collection has no sprite of that name.
    const SpriteDefinition* Find(std::string_view spriteName) const;
    // -1 when the collection has no sprite of that name.
    int GetSpriteIdByName(std::string_view spriteName) const;
    const SpriteDefinition* Definition(int id) const;

    // The runtime instance, initialising its data when needed. Only for collections held in a
    // shared pointer (every loaded collection is).
    SpriteCollection& PlatformInstance();
    bool IsDataInitialised() const { return dataInitialised_; }
    // Drops the textures and the data.
    void UnloadTexturesAndData();
    int unloadCount() const { return unloadCount_; }

    std::string dataGuid;
    std::vector<SpriteDefinition> sprites;
    // The textures the definitions are cut from, while the data is initialised.
    std::vector<TexturePtr> textures;
    // Texel sizes of the textures the data initialisation makes (without pages).
    std::vector<std::array<int, 2>> textureSizes;
    // The texture assets of the collection's bundle that hold its pages, by texture index, and
    // their encoded pictures as the bundle gave them (none: the bundle lacks that page).
    std::vector<std::string> pageNames;
    std::vector<std::shared_ptr<const std::string>> pageSources;
    // Pages decoded so far, over every initialisation.
    int pageDecodes() const { return pageDecodes_; }

  private:
    void DecodePages();

    bool dataInitialised_ = false;
    int pageDecodes_ = 0;
    int unloadCount_ = 0;
};
using SpriteCollectionPtr = std::shared_ptr<SpriteCollection>;

}  // namespace engine
