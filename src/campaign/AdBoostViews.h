#pragma once
// The views of the ad boost levels: one level of the configuration's ladder with its bonus texts
// (the older layout), one level of the server's reward icons laid out in a centred row (the newer
// layout), and one such icon. A level the player has not reached, with no loot booster running,
// is covered by its fill.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceBoostRewardData.h"

class AssetPrefab;

namespace adboost {
// The player's boost level and whether a loot booster runs, from the player manager (0 and false
// without one).
int BoostLevel();
bool LootBoostActive();
// "{0:0}" and "{0:0.0}": rounded half away from zero.
std::string Whole(double value);
std::string OneDecimal(double value);
}  // namespace adboost

class BoostReward : public engine::Component {
  public:
    engine::Handle<engine::GameObject> Fill;
    engine::Handle<engine::GameObject> RewardContainer;
    engine::Handle<engine::Label> CoinBonusText;
    engine::Handle<engine::Label> TokenBonusText;
    engine::Handle<engine::Label> StoneBonusText;
    engine::Handle<engine::Label> GemBonusText;
    engine::Handle<engine::Label> ArenaBonusText;
    engine::Handle<engine::GameObject> TokenBonus;
    engine::Handle<engine::GameObject> StoneBonus;
    engine::Handle<engine::GameObject> GemBonus;
    // Either may be missing on a template.
    engine::Handle<engine::GameObject> ResearchBonus;
    engine::Handle<engine::GameObject> ArenaBonus;

    void Init(std::shared_ptr<const ServiceBoostRewardData> boostData, bool showFirstAdGemBonus,
              bool showResearchBonus, bool showArenaBonus);
    void RefreshDisplay();
    void Start() override { RefreshDisplay(); }

    const std::shared_ptr<const ServiceBoostRewardData>& model() const { return model_; }

  private:
    std::shared_ptr<const ServiceBoostRewardData> model_;
    bool showGemBonus_ = false;
};

class BoostRewardItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/UI/BoostRewardItem";

    engine::Handle<AssetPrefab> IconAsset;
    engine::Handle<engine::Label> ValueText;

    void Init(const ServiceAdBoostRewardData& data);
    // The reward's name and description as a message.
    void OnTap();

    const std::string& Name() const { return name_; }

    static void RegisterTemplate();

  private:
    std::string name_;
    std::string description_;
};

class DynamicBoostTier : public engine::Component {
  public:
    std::string _BoostRewardItemPrefab = BoostRewardItem::kTemplate;
    engine::Handle<engine::GameObject> _Fill;
    engine::Handle<engine::GameObject> _RewardContainer;
    // The distance between neighbouring icons.
    float _Padding = 0.1f;

    // `level` counts from 0.
    void Init(const std::vector<ServiceAdBoostRewardData>& tierRewards, int level);
    void RefreshDisplay();

    int Level() const { return level_; }
    int AdRewardsCount() const { return adRewardsCount_; }
    const std::vector<engine::Handle<BoostRewardItem>>& Items() const { return boostRewardItems_; }

  private:
    int level_ = 0;
    int adRewardsCount_ = 0;
    std::vector<engine::Handle<BoostRewardItem>> boostRewardItems_;
};

namespace adboostparts {
// The views of one level as the popups' templates build them.
BoostReward& OldTier(engine::GameObject& parent, const char* name, engine::Vector3 at);
DynamicBoostTier& NewTier(engine::GameObject& parent, const char* name, engine::Vector3 at);
}  // namespace adboostparts
