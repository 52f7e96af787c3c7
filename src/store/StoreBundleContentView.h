#pragma once
// One tile of an offer's contents: an icon, an icon object, a leader portrait or a card, with the
// reward's name, quantity and descriptor. A tap shows what the tile stands for: the card, the
// cards a random-card line can give, a mastery shard's combos, or the reward's tooltip.
#include <functional>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "records/InventoryCard.h"
#include "records/StoreItemReward.h"

class CardView;

class StoreBundleContentView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/StoreBundleContentView";
    static constexpr float MAX_HEIGHT = 0.45f;
    static constexpr int kMasteryShardBase = 2000000;

    engine::Handle<engine::Label> NameLabel, QuantityLabel;
    engine::Handle<engine::SpriteView> Icon;
    engine::Handle<AssetPrefab> IconAsset;
    engine::Handle<CardView> cardView;
    engine::Handle<engine::GameObject> Leader;
    engine::Handle<engine::SpriteView> LeaderImage;
    engine::Handle<engine::Label> descriptorLabel;
    engine::Handle<engine::PressFeedback> pressTween;
    bool realignIfMissingDescriptor = true;
    bool UseCardView = false;

    void Init(const StoreItemReward& reward);
    void SetOnTap(std::function<void()> action);
    void OnTap();
    void resizeIconAsset(engine::GameObject* loaded);

    bool HasTapAction() const { return static_cast<bool>(tapAction_); }

    // The cards a random-card line (a bundle's random-card entry or a store card drop) can give, in
    // catalogue order, at level 1 with the line's foil.
    static std::vector<CardId> ChancePoolCards(const StoreItemReward::Extra& line);

  private:
    void ShowIcon(const std::string& iconName);
    void InstallTapAction(const StoreItemReward& reward);

    std::function<void()> tapAction_;
    float iconBaseScaleY_ = 0;
};
