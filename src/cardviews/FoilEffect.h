#pragma once
// The foil dressing of a legendary or mythic card (or of a foil display record): a gradient and a
// stroke by kind, a mask cut to the card's fusion frame (or the combo frame), highlights and
// shadows by fusion level, and name and skill masks matching what the card shows.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/SpriteMask.h"
#include "engine/Texture.h"

class FoilEffect : public engine::Component {
  public:
    enum class FoilEffectRarity { Legendary = 0, Mythic = 1 };
    using SpritePtr = std::shared_ptr<engine::Sprite>;

    engine::Handle<engine::SpriteMask> _spriteMask, _nameMaskDefault, _nameMaskCombo, _nameMaskDisplay;
    // By fusion level.
    std::vector<SpritePtr> _legendaryMasks, _mythicMasks, _highlightSprites, _shadowSprites;
    SpritePtr _comboMask, _gradientLegendary, _gradientMythic;
    engine::Handle<engine::SpriteRenderer> _gradientSprite, _highlights, _shadows;
    // Set on the template and left as they are.
    engine::Handle<engine::SpriteRenderer> _gradient, _lightLines, _lightSphere;
    engine::Handle<engine::MeshRenderer> _foilShader;
    engine::Handle<engine::GameObject> _strokeLegendary, _strokeMythic;
    // One per skill slot.
    std::vector<engine::Handle<engine::GameObject>> _skillMasks;

    // A kind other than Legendary or Mythic is logged and changes nothing.
    void Init(FoilEffectRarity rarity, int fusionLevel, bool isCombo, int numberOfSkills, bool foilDisplay);
};
