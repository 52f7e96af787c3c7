#pragma once
// Small views beside the battle board (the leaders stand on LeaderIsland): the trophy shown beside a
// player, and the strip of battleground effects with one pressable icon per effect.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/DisplayList.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiLayout.h"
#include "engine/UiSpriteView.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceAssetPrefabData.h"

namespace Quobbly::Data {
class Card;
}
class ServiceCombatBattlegroundEffectData;

// One trophy emblem of an arena record: the record's template loaded into the loader on the same
// object, its first text showing the record's label.
class Trophy : public engine::Component {
  public:
    static constexpr const char* kNoTextField =
        "Trophy data {0} had label but the trophy prefab didn't have a text field";

    // Taken from the same object when the component is created.
    engine::Handle<AssetPrefab> _prefab;

    void Awake() override;
    void Init(const TrophyData& data);
};

// One effect icon of a strip: its background and icon sprites and the touch that reports it.
class BGEItem : public engine::Component {
  public:
    using EffectPtr = std::shared_ptr<ServiceCombatBattlegroundEffectData>;

    engine::Handle<engine::SpriteView> background;
    engine::Handle<engine::SpriteView> icon;
    engine::Handle<engine::Button> uiItem;
    engine::UiEvent<EffectPtr> BgeClicked;

    // Loads the icon and background in the background; a touch raises BgeClicked with the effect.
    void Populate(const EffectPtr& effect);
    const EffectPtr& effect() const { return effect_; }

  private:
    EffectPtr effect_;
};

// The strip's list: one BGEItem per effect, in order, built under the strip's container.
class BGEList : public engine::DisplayList<std::shared_ptr<ServiceCombatBattlegroundEffectData>> {
  public:
    // The size of one item's slot in the container.
    engine::Vector2 itemSize{1.1f, 1.1f};
    BGEList();
};

class BattlegroundEffectStripView : public engine::Component {
  public:
    using EffectPtr = std::shared_ptr<ServiceCombatBattlegroundEffectData>;
    enum class Anchor { Right = 0, Center = 1, Left = 2 };
    // Distance between the icons' centres.
    static constexpr float kSpacing = 1.1f;

    // Raised with the effect of the tapped icon.
    engine::UiEvent<EffectPtr> BgeClicked;
    // The widest the strip may be before it scales to fit (the container's width).
    float maxWidth = 6;
    // On the strip's own object unless set before it awakes.
    engine::Handle<engine::LayoutContainer> container;
    engine::Handle<BGEList> bgeList;

    void Awake() override;
    // Lays the icons left to right; Center and Right shift them by the container's margin so the
    // strip's origin is their middle or right end; with scaleToFit an overflowing row shrinks.
    void Init(const std::vector<EffectPtr>& effects, Anchor anchor, bool scaleToFit);
    const std::vector<EffectPtr>& effects() const { return effects_; }
    engine::Vector3 baseScale() const { return baseScale_; }

  private:
    void Setup();

    std::vector<EffectPtr> effects_;
    engine::Vector3 baseScale_{1, 1, 1};
};
