#include "engine/SpriteCollection.h"

#include <cstdint>

namespace engine {

Rect SpriteDefinition::bounds() const {
    const float w = static_cast<float>(width) * texelWidth;
    const float h = static_cast<float>(height) * texelWidth;
    return {-w / 2, -h / 2, w, h};
}

UiEvent<const std::shared_ptr<SpriteCollection>&>& SpriteCollection::OnDataInitialised() {
    static UiEvent<const std::shared_ptr<SpriteCollection>&> event;
    return event;
}

const SpriteDefinition* SpriteCollection::Find(std::string_view spriteName) const {
    const int id = GetSpriteIdByName(spriteName);
    return id < 0 ? nullptr : &sprites[static_cast<std::size_t>(id)];
}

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
    dataInitialised_ = true;
    for (const auto& [width, height] : textureSizes) {
        const auto bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        auto texture = std::make_shared<Texture2D>(width, height, std::vector<std::uint8_t>(bytes, 0));
        texture->SetName(name);
        textures.push_back(std::move(texture));
    }
    std::shared_ptr<SpriteCollection> self = weak_from_this().lock();
    if (self) OnDataInitialised().Invoke(self);
    return *this;
}

void SpriteCollection::UnloadTexturesAndData() {
    textures.clear();
    dataInitialised_ = false;
    ++unloadCount_;
}

}  // namespace engine
