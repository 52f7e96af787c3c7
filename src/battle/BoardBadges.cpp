#include "battle/BoardBadges.h"

#include <optional>

#include "assets/SpriteManager.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/UiButton.h"
#include "records/Card.h"
#include "records/ServiceCombatBattlegroundEffectData.h"

void Trophy::Awake() {
    _prefab = gameObject().GetComponent<AssetPrefab>();
}

void Trophy::Init(const TrophyData& data) {
    if (!_prefab) return;
    const std::string label = data.Label.value_or("");
    const std::string described =
        "{asset: " + (data.Prefab ? data.Prefab->assetName.value_or("") : std::string()) + ", label: " + label + "}";
    _prefab->LoadAsset(data.Prefab, [label, described](engine::GameObject* loaded) {
        if (!loaded || label.empty()) return;
        if (auto* text = loaded->GetComponentInChildren<engine::Label>(true))
            text->SetText(label);
        else
            VyxDebug::Fail(kNoTextField, described);
    });
}

void BattlegroundEffectStripView::Init(const std::vector<EffectPtr>& effects, Anchor anchor,
                                       bool scaleToFit) {
    effects_.clear();
    for (const EffectPtr& effect : effects)
        if (effect) effects_.push_back(effect);
    engine::GameObject& strip = gameObject();
    for (engine::GameObject* old : strip.Children()) engine::Destroy(old);
    const float width = kSpacing * static_cast<float>(effects_.size());
    // The left edge of the first icon, from the anchor.
    const float left = anchor == Anchor::Left ? 0 : anchor == Anchor::Center ? -width / 2 : -width;
    SpriteManager* sprites = Managers::Sprite();
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const EffectPtr& effect = effects_[i];
        engine::GameObject& icon = engine::GameObject::Create("Effect " + std::to_string(i + 1), &strip);
        icon.transform().SetLocalPosition({left + kSpacing * (static_cast<float>(i) + 0.5f), 0, 0});
        auto& frame = icon.AddComponent<engine::SpriteView>();
        auto& picture =
            engine::GameObject::Create("Icon", &icon).AddComponent<engine::SpriteView>(effect->Icon);
        if (sprites) {
            engine::Forget(sprites->LoadSprite(&frame, std::optional<SpriteData>(effect->BGEBackground)));
            if (!effect->Icon.empty())
                engine::Forget(
                    sprites->LoadSprite(&picture, std::optional<SpriteData>(SpriteData(effect->Icon, 0))));
        }
        auto& button = icon.AddComponent<engine::Button>();
        button.SetSize({kSpacing, kSpacing});
        button.onClick.AddListener(*this, [this, effect](engine::Vector2) { BgeClicked.Invoke(effect); });
    }
    const float scale = scaleToFit && width > maxWidth && width > 0 ? maxWidth / width : 1;
    strip.transform().SetLocalScale({scale, scale, 1});
}
