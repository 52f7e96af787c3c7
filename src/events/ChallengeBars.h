#pragma once
// What a challenge shows wherever it appears: its energy with the time to the next refill, a
// challenge currency held, and what one battle pays.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "ui/UIProgressBar.h"

class ServiceItemData;

namespace eventviews {
// An item's own asset, else the named icon template whose sprite becomes the item's icon; `shown`
// runs once the icon is there (at once for an own asset).
void LoadItemIcon(AssetPrefab& icon, const ServiceItemData& item, const std::optional<ServiceAssetPrefabData>& own,
                  const char* templateName, const std::string& suffix, std::function<void()> shown);
}  // namespace eventviews

class ChallengeEnergyBar : public UIProgressBar {
  public:
    engine::Handle<AssetPrefab> IconAsset;
    engine::Handle<engine::Label> TimeText;
    engine::Handle<engine::GameObject> TimeFrame;

    // Hidden until the energy icon has loaded (for good without one); draws once.
    void initialize(std::shared_ptr<ServiceChallengeData> challenge);
    // Takes the challenge's fresh record from the challenges; none when it is gone.
    void Reload();
    // One display step: the value the clock says (full once the refill is due), the countdown.
    void DisplayStep();
    const std::shared_ptr<ServiceChallengeData>& model() const { return model_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Tick();

    std::shared_ptr<ServiceChallengeData> model_;
    ListenerId listener_{};
};

class ChallengeCurrencyBar : public engine::Component {
  public:
    engine::Handle<AssetPrefab> ItemAsset;
    engine::Handle<engine::Label> QuantityText;

    // Hidden for id 0 or an item the catalogue lacks; "3/10" with a cap, "3" without.
    void initialize(int itemID);
    void DrawQuantity();
    int itemID() const { return itemID_; }

    void Awake() override;

  private:
    int itemID_ = 0;
};

class ChallengeRewardDisplay : public engine::Component {
  public:
    static constexpr float kUiPixelsPerUnit = 100;

    engine::Handle<engine::GameObject> PointsDisplay;
    engine::Handle<AssetPrefab> PointsIconAsset;
    engine::Handle<engine::Label> PointsQuantityText;
    engine::Handle<engine::GameObject> ItemDisplay;
    engine::Handle<AssetPrefab> ItemIconAsset;
    engine::Handle<engine::Label> ItemQuantityText;
    engine::Handle<engine::GameObject> ItemDisplay2;
    engine::Handle<AssetPrefab> ItemIconAsset2;
    engine::Handle<engine::Label> ItemQuantityText2;
    engine::Handle<engine::Label> LevelUnlockMessageText;
    engine::Handle<engine::ScrollArea> Scroller;
    engine::Handle<engine::SlicedSprite> RewardFrame;

    void initialize(std::shared_ptr<const ServiceEventData> event);
    // After the chosen level ("ChallengeLevel_<event id>") changed: the points shown only at the
    // highest level, the displays spread across the frame.
    void UpdateLevel();
    void UpdateRewardQuantity();
    const std::shared_ptr<const ServiceEventData>& model() const { return model_; }
    bool isHeroSquadChallenge() const { return isHeroSquadChallenge_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowItem(std::size_t entry, const engine::Handle<engine::GameObject>& display,
                  const engine::Handle<AssetPrefab>& icon);

    std::shared_ptr<const ServiceEventData> model_;
    bool isHeroSquadChallenge_ = false;
    ListenerId listener_{};
};
