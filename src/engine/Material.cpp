/*
 * Fills the shader table with the sprite shaders on first use and serves lookups and additions
 * from it. The table is shared by the whole process and hands out shared pointers, so a replaced
 * shader lives on for whoever still holds it. The default sprite material takes its shader from
 * this table.
 */
#include "engine/Material.h"

namespace engine {
namespace {

std::map<std::string, ShaderPtr, std::less<>>& Table() {
    static std::map<std::string, ShaderPtr, std::less<>> table = [] {
        std::map<std::string, ShaderPtr, std::less<>> t;
        const struct {
            const char* name;
            Shader::Blend blend;
            Shader::Effect effect;
        } sprites[] = {
            {Shader::kSpriteBlend, Shader::Blend::Alpha, Shader::Effect::None},
            {Shader::kSpriteGreyscale, Shader::Blend::Alpha, Shader::Effect::Greyscale},
            {Shader::kSpriteHitFlash, Shader::Blend::Alpha, Shader::Effect::Flash},
            {Shader::kSpriteAdditive, Shader::Blend::Additive, Shader::Effect::None},
        };
        for (const auto& s : sprites) t[s.name] = std::make_shared<const Shader>(s.name, s.blend, s.effect);
        return t;
    }();
    return table;
}

}  // namespace

ShaderPtr Shader::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    return it == table.end() ? nullptr : it->second;
}

ShaderPtr Shader::Register(std::string name, Blend blend, Effect effect) {
    auto shader = std::make_shared<const Shader>(name, blend, effect);
    // The shader was built from a copy of the name, so the original can be moved into the key
    // here.
    Table()[std::move(name)] = shader;
    return shader;
}

const MaterialPtr& Material::SpritesDefault() {
    // The shader is looked up once, on the first call: registering another "Sprites/Blend" later
    // does not change this material.
    static const MaterialPtr material = Create("Sprites-Default", Shader::Find(Shader::kSpriteBlend));
    return material;
}

float Material::GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace engine
