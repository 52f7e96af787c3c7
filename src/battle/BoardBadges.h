#pragma once
// Small views beside the battle board (the leaders stand on LeaderIsland): the trophy shown beside a
// player, and the strip of battleground effects with one pressable icon per effect.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "heroes/portraits/LeaderIsland.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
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

class BattlegroundEffectStripView : public engine::Component {
  public:
    using EffectPtr = std::shared_ptr<ServiceCombatBattlegroundEffectData>;
    enum class Anchor { Right = 0, Center = 1, Left = 2 };
    // Distance between the icons' centres.
    static constexpr float kSpacing = 1.1f;

    // Raised with the effect of the tapped icon.
    engine::UiEvent<EffectPtr> BgeClicked;
    // The widest the strip may be when it scales to fit.
    float maxWidth = 6;

    void Init(const std::vector<EffectPtr>& effects, Anchor anchor, bool scaleToFit);
    const std::vector<EffectPtr>& effects() const { return effects_; }

  private:
    std::vector<EffectPtr> effects_;
};
