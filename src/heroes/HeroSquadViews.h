#pragma once
// Views of heroes and their training bonuses: a squad slot (island, pips, bonus panel, badges),
// the bonus panel of one training level, one bonus row, a head with one row, and the countdown of
// the running hero-squad event.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "heroes/TrainingViews.h"
#include "portraits/LeaderIsland.h"
#include "records/ServiceAssetPrefabData.h"
#include "ui/LeaderCardSmall.h"

class ServiceDeckCommanderData;
class ServiceHeroTrainingBoostLevelData;
class ServiceHeroTrainingData;
class ServiceItemData;

// "+25%" from 0.25; exact halves go to the even neighbour (0.125 gives "+12%").
std::string BoostPercentText(float multiplier);
// The drop bonus's tooltip: the item's plural name, the percent, and where it drops.
std::string DropBonusTooltip(const ServiceItemData* item, const std::string& percent);

class HeroSquadBonusRow : public engine::Component {
  public:
    static constexpr const char* kHealthIcon = "card_icon_health";
    static constexpr const char* kAttackIcon = "card_icon_attack";

    engine::Handle<engine::GameObject> BonusContainer;
    engine::Handle<AssetPrefab> ItemIconAsset;
    engine::Handle<engine::SpriteView> StatIcon;
    engine::Handle<engine::Label> BonusText;
    engine::Handle<engine::SpriteView> IPIcon;

    void Init(const ServiceHeroTrainingBoostLevelData& boost);
    // The tooltip in a timed message, as the row's tap shows it.
    void ShowTooltip();
    const std::string& tooltipText() const { return _tooltipText; }

  private:
    std::string _tooltipText;
};

class HeroSquadBonus : public engine::Component {
  public:
    static constexpr float kNarrowBy = 90;
    static constexpr float kShortenBy = 55;

    engine::Handle<engine::SlicedSprite> Frame;
    engine::Handle<engine::GameObject> NoBonusText;
    engine::Handle<engine::Label> LevelText;
    std::vector<engine::Handle<HeroSquadBonusRow>> Rows;
    bool ResizeFrameToFit = true;
    bool CenterAlign = false;

    // The boost table argument is unused: the boosts come from the training manager.
    void Init(const ServiceDeckCommanderData& hero,
              const std::shared_ptr<const ServiceHeroTrainingData>& table, int trainingLevel,
              bool highlighted);
    int NumBonuses() const { return _numBonuses; }

    void Awake() override;

  private:
    void TakeDesign();

    int _numBonuses = 0;
    bool _designTaken = false;
    engine::Vector2 _frameDimensions;
    std::vector<float> _itemPosY;
};

class HeroSquadSlot : public engine::Component {
  public:
    engine::Handle<LeaderIsland> Leader;
    engine::Handle<HeroSquadTrainingLevel> TrainingLevel;
    engine::Handle<HeroSquadBonus> SquadBonus;
    engine::Handle<engine::GameObject> UpgradeAvailableNotification;
    engine::Handle<engine::GameObject> TrainingCompleteNotification;
    engine::Handle<engine::GameObject> TrainingInProgress;

    // Island number 0 lets the island pick one.
    void Init(const ServiceDeckCommanderData& hero, int islandNumber,
              std::optional<ServiceAssetPrefabData> divider = std::nullopt);
    bool InTraining() const { return _inTraining; }
    void InTraining(bool inTraining);
    void SetOnClick(std::function<void()> action);
    void OnClick();
    void ShowUpgradeAvailableNotification(bool show);
    void ShowTrainingCompleteNotification(bool show);
    void ShowTrainingInProgress(bool show);
    // The pips and the bonus panel, which the training popups hide while the island flies.
    void ShowPipsAndBonus(bool show);

    const std::shared_ptr<ServiceDeckCommanderData>& model() const { return _model; }
    engine::Handle<AssetPrefab> Divider;

  private:
    std::shared_ptr<ServiceDeckCommanderData> _model;
    bool _inTraining = false;
};

class HeroSquadBonusEntry : public engine::Component {
  public:
    engine::Handle<LeaderCardSmall> Leader;
    engine::Handle<HeroSquadBonusRow> Bonus;

    void Init(const ServiceDeckCommanderData& hero, const ServiceHeroTrainingBoostLevelData& boost);
};

// Once a second while enabled: the running hero-squad event's time left, or nothing.
class HeroSquadButton : public engine::Component {
  public:
    engine::Handle<engine::GameObject> TimerFrame;
    engine::Handle<engine::Label> TimerText;

    void OnEnable() override;
    // One tick of the countdown.
    void Redraw();

  private:
    engine::Routine Countdown();
};
