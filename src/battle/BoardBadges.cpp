/*
 * Fills the small emblems beside the board: a trophy with its label, and a row of battleground
 * effect icons that report taps. A tap travels from the button to its item's event and from there
 * to the strip's event, where the battle's code can listen. The strip sets itself up once, on
 * waking or at its first filling, and every filling then measures the row at its full scale before
 * shifting or shrinking it.
 */
#include "battle/BoardBadges.h"

#include <cmath>
#include <optional>

#include "assets/SpriteManager.h"
#include "battle/StripMath.h"
#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "engine/UiButton.h"
#include "records/Card.h"
#include "records/ServiceCombatBattlegroundEffectData.h"

void Trophy::Awake() {
    // Init does nothing without this handle, so a trophy has to wake before it is given its
    // record.
    _prefab = gameObject().GetComponent<AssetPrefab>();
}

void Trophy::Init(const TrophyData& data) {
    if (!_prefab) return;
    const std::string label = data.Label.value_or("");
    // Built now and captured by value together with the label, because the callback may run after
    // the caller's record has gone.
    const std::string described =
        "{asset: " + (data.Prefab ? data.Prefab->assetName.value_or("") : std::string()) + ", label: " + label + "}";
    _prefab->LoadAsset(data.Prefab, [label, described](engine::GameObject* loaded) {
        // A record without a label needs no text field; only a label with nowhere to go is
        // reported.
        if (!loaded || label.empty()) return;
        if (auto* text = loaded->GetComponentInChildren<engine::Label>(true))
            text->SetText(label);
        else
            VyxDebug::Fail(kNoTextField, described);
    });
}

// A null effect clears the stored one but leaves the old sprites showing.
void BGEItem::Populate(const EffectPtr& effect) {
    effect_ = effect;
    if (!effect_) return;
    if (icon) icon->SetSpriteName(effect_->Icon);
    if (background && effect_->BGEBackground.Name) background->SetSpriteName(*effect_->BGEBackground.Name);
    // Art of the application's own collections (bundle 0) is found by name; a bundle's is loaded.
    SpriteManager* sprites = Managers::Sprite();
    if (!sprites) return;
    if (background && effect_->BGEBackground.BundleId != 0)
        engine::Forget(sprites->LoadSprite(background.get(), std::optional<SpriteData>(effect_->BGEBackground)));
}

BGEList::BGEList() {
    factory = [this](engine::GameObject& parent) {
        engine::GameObject& object = engine::GameObject::Create("Effect", &parent);
        auto& item = object.AddComponent<BGEItem>();
        item.background = &object.AddComponent<engine::SpriteView>();
        item.background->SetSize(itemSize);
        item.icon = &engine::GameObject::Create("Icon", &object).AddComponent<engine::SpriteView>();
        item.icon->SetSize(itemSize * 0.8f);
        item.uiItem = &object.AddComponent<engine::Button>();
        item.uiItem->SetSize(itemSize);
        // The effect is read when the button is pressed, not when it is built, so an element
        // filled again reports its newer effect.
        item.uiItem->onClick.AddListener(item, [&item](engine::Vector2) { item.BgeClicked.Invoke(item.effect()); });
        return &object;
    };
    bind = [](engine::GameObject& element, const BGEItem::EffectPtr& effect) {
        if (auto* item = element.GetComponent<BGEItem>()) item->Populate(effect);
    };
}

void BattlegroundEffectStripView::Awake() {
    Setup();
}

// Once both parts exist a further call returns at once. This keeps the tap listener single, and
// the base scale is read before Init can shrink the container.
void BattlegroundEffectStripView::Setup() {
    if (bgeList && container) return;
    if (!container) {
        container = gameObject().GetComponent<engine::LayoutContainer>();
        if (!container) container = &gameObject().AddComponent<engine::LayoutContainer>(engine::LayoutAxis::Horizontal);
    }
    if (!bgeList) {
        bgeList = container->gameObject().GetComponent<BGEList>();
        if (!bgeList) bgeList = &container->gameObject().AddComponent<BGEList>();
    }
    baseScale_ = container->transform().localScale();
    // Has to be in place before the list is first populated, since each item's tap is wired as its
    // element is added.
    bgeList->onElementAdded.AddListener(*this, [this](engine::GameObject& element) {
        if (auto* item = element.GetComponent<BGEItem>())
            item->BgeClicked.AddListener(*this, [this](const EffectPtr& effect) { BgeClicked.Invoke(effect); });
    });
}

void BattlegroundEffectStripView::Init(const std::vector<EffectPtr>& effects, Anchor anchor,
                                       bool scaleToFit) {
    effects_.clear();
    for (const EffectPtr& effect : effects)
        if (effect) effects_.push_back(effect);
    // A strip filled before its object first wakes sets itself up here.
    Setup();
    if (!container || !bgeList) return;
    engine::LayoutContainer& box = *container;
    // Undoes the shrinking of an earlier filling, which would otherwise build up from one call to
    // the next.
    box.transform().SetLocalScale(baseScale_);
    const engine::Vector2 size = bgeList->itemSize;
    // The box starts at the strip's origin and is centred on it vertically: icons 1.1 high reach
    // from -0.55 to 0.55.
    box.SetRect({0, -size.y / 2, maxWidth, size.y});
    bgeList->Populate(effects_);
    box.Clear();
    for (engine::GameObject* element : bgeList->elements()) box.AddFixedSize(*element, size);
    const int count = static_cast<int>(box.itemCount());
    // The first pass runs without a margin to get the width of an icon; the margin worked out from
    // it needs a second Refresh to take effect.
    box.marginX = 0;
    box.Refresh();
    const auto first = box.FirstItemBounds();
    if (count == 0 || !first) return;
    const float width = first->width;
    if (anchor != Anchor::Left) {
        // The cast relies on both Anchor enums giving the same numbers to the same sides.
        box.marginX = stripmath::Margin(static_cast<stripmath::Anchor>(anchor), width, count,
                                              transform().localScale().x);
        box.Refresh();
        // The margin's float noise off the icons' centres: a centred middle icon sits at 0.
        for (engine::GameObject* element : bgeList->elements()) {
            engine::Vector3 at = element->transform().localPosition();
            // Rounds to four decimals, so an offset of 0.00002 becomes 0.
            at.x = std::round(at.x * 10000.0f) / 10000.0f;
            element->transform().SetLocalPosition(at);
        }
    }
    if (scaleToFit) {
        const float scale = stripmath::OverflowScale(box.rect().width, width, count);
        // Only an overflowing row is scaled, and from the base scale: a factor of 0.5 on a base of
        // 2 gives 1.
        if (scale < 1) box.transform().SetLocalScale(baseScale_ * scale);
    }
}
