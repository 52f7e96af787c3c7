/*
 * Sets up a card's foil in one pass: the rarity picks gradient, stroke and mask table, the combo
 * flag or fusion level then picks the sprites, and the display mode overrides both at the end. A
 * call with a known rarity writes both states of what it switches, so Init can be run again on the
 * same object with other arguments. Sprite handles are tested before use, so a template may lack
 * some of them.
 */
#include "cardviews/FoilEffect.h"

#include <string>

#include "cardviews/ViewToggles.h"
#include "core/SLog.h"
#include "engine/GameObject.h"

using cardviews::SetShown;

namespace {

// A fusion level below zero or past the end of the table gives null, which clears the sprite
// instead of reading out of bounds.
FoilEffect::SpritePtr At(const std::vector<FoilEffect::SpritePtr>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : nullptr;
}

}  // namespace

void FoilEffect::Init(FoilEffectRarity rarity, int fusionLevel, bool isCombo, int numberOfSkills,
                      bool foilDisplay) {
    const std::vector<SpritePtr>* masks = nullptr;
    if (rarity == FoilEffectRarity::Legendary) {
        if (_gradientSprite) _gradientSprite->SetSprite(_gradientLegendary);
        SetShown(_strokeLegendary, !isCombo);
        SetShown(_strokeMythic, false);
        masks = &_legendaryMasks;
    } else if (rarity == FoilEffectRarity::Mythic) {
        if (_gradientSprite) _gradientSprite->SetSprite(_gradientMythic);
        SetShown(_strokeMythic, !isCombo);
        SetShown(_strokeLegendary, false);
        masks = &_mythicMasks;
    } else {
        SLog::Default::Error("No foil of that rarity is implemented");
        return;
    }

    if (isCombo) {
        if (_spriteMask) _spriteMask->SetSprite(_comboMask);
        if (_highlights) _highlights->SetSprite(nullptr);
        if (_shadows) _shadows->SetSprite(nullptr);
    } else {
        if (_spriteMask) _spriteMask->SetSprite(At(*masks, fusionLevel));
        if (_highlights) _highlights->SetSprite(At(_highlightSprites, fusionLevel));
        if (_shadows) _shadows->SetSprite(At(_shadowSprites, fusionLevel));
    }

    // Has to come after the choices above, since it takes back the strokes, highlights and shadows
    // they have just set.
    if (foilDisplay) {
        SetShown(_nameMaskDisplay, true);
        SetShown(_nameMaskDefault, false);
        SetShown(_nameMaskCombo, false);
        SetShown(_spriteMask, false);
        if (_highlights) _highlights->SetSprite(nullptr);
        if (_shadows) _shadows->SetSprite(nullptr);
        SetShown(_strokeLegendary, false);
        SetShown(_strokeMythic, false);
        for (const auto& mask : _skillMasks) SetShown(mask, false);
    } else {
        SetShown(_spriteMask, true);
        SetShown(_nameMaskDefault, !isCombo);
        SetShown(_nameMaskCombo, isCombo);
        SetShown(_nameMaskDisplay, false);
        // Slots below the skill count are shown: with 2 skills and 3 masks, masks 0 and 1 are on
        // and mask 2 is off.
        for (std::size_t i = 0; i < _skillMasks.size(); ++i)
            SetShown(_skillMasks[i], static_cast<int>(i) < numberOfSkills);
    }

    if (engine::GameObject* parent = gameObject().parent(); parent && parent->layer() != gameObject().layer())
        gameObject().SetLayerRecursively(parent->layer());
}
