#pragma once
// Objects loaded from asset bundles (and texts from the built-in resources). Each kind has its
// AssetType, the tag that a bundle's manifest gives it (audio clips are declared in engine/Audio.h).
// A bundle closed with its objects marks them destroyed: holders still own the memory, but
// IsDestroyed() tells them the object is gone.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AssetType : std::uint8_t {
    Template = 1,
    SpriteCollection = 2,
    SpriteAsset = 3,
    AudioClip = 4,
    Text = 5,
    Texture = 6
};
// The highest type number a bundle may hold.
inline constexpr std::uint8_t kLastAssetType = 6;

// "Template", "SpriteCollection", "SpriteAsset", "AudioClip", "Text", "Texture".
std::string_view AssetTypeName(AssetType type);
std::optional<AssetType> ParseAssetType(std::string_view name);

class Asset {
  public:
    virtual ~Asset() = default;
    virtual AssetType type() const = 0;

    bool IsDestroyed() const { return destroyed_; }
    void MarkDestroyed() { destroyed_ = true; }

    std::string name;

  private:
    bool destroyed_ = false;
};

// A text (or raw bytes held as a string).
struct TextAsset : Asset {
    static constexpr AssetType kType = AssetType::Text;
    AssetType type() const override { return kType; }
    std::string text;
};

// An encoded picture (PNG or JPEG) as the bundle holds it: a texture page of the sprite collections
// that name it. Decoding is left to whoever draws from it.
struct TextureAsset : Asset {
    static constexpr AssetType kType = AssetType::Texture;
    AssetType type() const override { return kType; }
    std::string bytes;
};

// The icons a text can show inline, by name.
struct SpriteAsset : Asset {
    static constexpr AssetType kType = AssetType::SpriteAsset;
    AssetType type() const override { return kType; }
    std::vector<std::string> sprites;
};

}  // namespace engine
