#pragma once
// Shaders and materials, as data a display draws from. A shader is found by name in the engine's
// shader table; it says how a drawing mixes with what lies below it (blend) and how its colours are
// changed on the way (effect). The table holds the sprite shaders: plain blending, greyscale, hit
// flash (towards white by the material's "_EffectAmount", 0..1) and additive; a project registers
// more. A material has a shader (none when its shader was missing), a colour, a main texture with
// an offset, and named numbers. Renderers share materials by pointer; a copy is a new material
// with the same contents.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/UiColor.h"
#include "engine/Vector.h"

namespace engine {

class Texture2D;

class Shader {
  public:
    enum class Blend { Alpha, Additive };
    enum class Effect { None, Greyscale, Flash };

    static constexpr const char* kSpriteBlend = "Sprites/Blend";
    static constexpr const char* kSpriteGreyscale = "Sprites/Greyscale";
    static constexpr const char* kSpriteHitFlash = "Sprites/HitFlash";
    static constexpr const char* kSpriteAdditive = "Sprites/Additive";
    // The number a flash shader mixes towards white by.
    static constexpr const char* kEffectAmount = "_EffectAmount";

    Shader(std::string name, Blend blend, Effect effect)
        : name_(std::move(name)), blend_(blend), effect_(effect) {}

    const std::string& name() const { return name_; }
    Blend blend() const { return blend_; }
    Effect effect() const { return effect_; }

    // The shader of the table with the name, or null.
    static std::shared_ptr<const Shader> Find(std::string_view name);
    // Adds a shader to the table, or replaces the one of that name (materials keep the old one).
    static std::shared_ptr<const Shader> Register(std::string name, Blend blend, Effect effect);

  private:
    std::string name_;
    Blend blend_;
    Effect effect_;
};
using ShaderPtr = std::shared_ptr<const Shader>;

class Material {
  public:
    explicit Material(std::string name = {}, ShaderPtr shader = nullptr)
        : name_(std::move(name)), shader_(std::move(shader)) {}
    // A copy: the same name, shader, colour, texture and numbers.
    Material(const Material&) = default;
    Material& operator=(const Material&) = delete;

    static std::shared_ptr<Material> Create(std::string name, ShaderPtr shader = nullptr) {
        return std::make_shared<Material>(std::move(name), std::move(shader));
    }
    // The material sprites are drawn with unless given another: plain blending, shared by all.
    static const std::shared_ptr<Material>& SpritesDefault();

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const ShaderPtr& shader() const { return shader_; }
    void SetShader(ShaderPtr shader) { shader_ = std::move(shader); }
    const Color& color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    const std::shared_ptr<Texture2D>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture2D> texture) { mainTexture_ = std::move(texture); }
    Vector2 mainTextureOffset() const { return mainTextureOffset_; }
    void SetMainTextureOffset(Vector2 offset) { mainTextureOffset_ = offset; }

    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }
    // 0 for a number the material does not hold.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string name, float value) { floats_[std::move(name)] = value; }

  private:
    std::string name_;
    ShaderPtr shader_;
    Color color_;
    std::shared_ptr<Texture2D> mainTexture_;
    Vector2 mainTextureOffset_;
    std::map<std::string, float, std::less<>> floats_;
};
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
