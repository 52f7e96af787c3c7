/*
 * Looks up sprite definitions by name or index and makes a collection's textures on demand.
 * PlatformInstance fills the texture list once, from encoded pages if any are named and otherwise
 * as blanks, then raises the shared event; unloading resets the flag so that the next call does it
 * again. The definitions and encoded pages stay in place throughout, so lookups work without the
 * textures.
 */
#include "engine/SpriteCollection.h"

#include <cstdint>
#include <span>

#include "engine/Log.h"

namespace engine {

Rect SpriteDefinition::bounds() const {
    const float w = static_cast<float>(width) * texelWidth;
    const float h = static_cast<float>(height) * texelWidth;
    // For 100 by 50 texels at 0.01 with a centred pivot this gives x -0.5, y -0.25, width 1,
    // height 0.5.
    return {-pivot.x * w, -pivot.y * h, w, h};
}

UiEvent<const std::shared_ptr<SpriteCollection>&>& SpriteCollection::OnDataInitialised() {
    static UiEvent<const std::shared_ptr<SpriteCollection>&> event;
    return event;
}

const SpriteDefinition* SpriteCollection::Find(std::string_view spriteName) const {
    const int id = GetSpriteIdByName(spriteName);
    return id < 0 ? nullptr : &sprites[static_cast<std::size_t>(id)];
}

// A linear search in which the first of several equal names wins; the id is the index into the
// sprites.
int SpriteCollection::GetSpriteIdByName(std::string_view spriteName) const {
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i].name == spriteName) return static_cast<int>(i);
    }
    return -1;
}

const SpriteDefinition* SpriteCollection::Definition(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= sprites.size()) return nullptr;
    return &sprites[static_cast<std::size_t>(id)];
}

SpriteCollection& SpriteCollection::PlatformInstance() {
    if (dataInitialised_ || IsDestroyed()) return *this;
    // Set before the event is raised, so a listener that asks for the platform instance again
    // returns at once instead of initialising twice.
    dataInitialised_ = true;
    if (!pageNames.empty()) {
        DecodePages();
    } else {
        for (const auto& [width, height] : textureSizes) {
            // Four bytes per texel, widened before multiplying so the product is not computed in
            // int; 64 by 32 needs 8192.
            const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
            auto texture = std::make_shared<Texture2D>(width, height, std::vector<std::uint8_t>(bytes, 0));
            texture->SetName(name);
            textures.push_back(std::move(texture));
        }
    }
    // Null when no shared pointer owns the collection; the data is then initialised without an
    // event.
    std::shared_ptr<SpriteCollection> self = weak_from_this().lock();
    if (self) OnDataInitialised().Invoke(self);
    return *this;
}

void SpriteCollection::DecodePages() {
    for (std::size_t i = 0; i < pageNames.size(); ++i) {
        const std::shared_ptr<const std::string> source = i < pageSources.size() ? pageSources[i] : nullptr;
        if (!source) {
            Log::Error("Sprite collection " + name + ": the page \"" + pageNames[i] +
                       "\" is missing; its sprites draw as boxes");
            // The empty entry keeps later pages at their own index, which the definitions'
            // textureId refers to.
            textures.push_back(nullptr);
            continue;
        }
        std::string error;
        TexturePtr page = Texture2D::Decode(std::as_bytes(std::span(source->data(), source->size())), &error);
        if (!page) {
            Log::Error("Sprite collection " + name + ": the page \"" + pageNames[i] + "\" does not read (" +
                       error + "); its sprites draw as boxes");
            textures.push_back(nullptr);
            continue;
        }
        ++pageDecodes_;
        page->SetName(pageNames[i]);
        textures.push_back(std::move(page));
    }
}

void SpriteCollection::UnloadTexturesAndData() {
    textures.clear();
    dataInitialised_ = false;
    ++unloadCount_;
}

}  // namespace engine
