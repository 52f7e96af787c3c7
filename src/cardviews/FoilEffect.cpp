#include "cardviews/FoilEffect.h"

#include <string>

#include "core/SLog.h"
#include "engine/GameObject.h"

namespace {

FoilEffect::SpritePtr At(const std::vector<FoilEffect::SpritePtr>& sprites, int index) {
    return index >= 0 && index < static_cast<int>(sprites.size()) ? sprites[index] : nullptr;
}

template <class C>
void Show(const engine::Handle<C>& component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void FoilEffect::Init(FoilEffectRarity rarity, int fusionLevel, bool isCombo, int numberOfSkills,
                      bool foilDisplay) {
    const std::vector<SpritePtr>* masks = nullptr;
    if (rarity == FoilEffectRarity::Legendary) {
        if (_gradientSprite) _gradientSprite->SetSprite(_gradientLegendary);
        Show(_strokeLegendary, !isCombo);
        Show(_strokeMythic, false);
        masks = &_legendaryMasks;
    } else if (rarity == FoilEffectRarity::Mythic) {
        if (_gradientSprite) _gradientSprite->SetSprite(_gradientMythic);
        Show(_strokeMythic, !isCombo);
        Show(_strokeLegendary, false);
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

    if (foilDisplay) {
        Show(_nameMaskDisplay, true);
        Show(_nameMaskDefault, false);
        Show(_nameMaskCombo, false);
        Show(_spriteMask, false);
        if (_highlights) _highlights->SetSprite(nullptr);
        if (_shadows) _shadows->SetSprite(nullptr);
        Show(_strokeLegendary, false);
        Show(_strokeMythic, false);
        for (const auto& mask : _skillMasks) Show(mask, false);
    } else {
        Show(_spriteMask, true);
        Show(_nameMaskDefault, !isCombo);
        Show(_nameMaskCombo, isCombo);
        Show(_nameMaskDisplay, false);
        for (std::size_t i = 0; i < _skillMasks.size(); ++i)
            Show(_skillMasks[i], static_cast<int>(i) < numberOfSkills);
    }

    if (engine::GameObject* parent = gameObject().parent(); parent && parent->layer() != gameObject().layer())
        gameObject().SetLayerRecursively(parent->layer());
}
