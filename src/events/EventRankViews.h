#pragma once
// One row of an event's tier or milestone list, and the player's (or guild's) rank in an event.
#include <functional>
#include <memory>
#include <string>

#include "assets/AssetPrefab.h"
#include "core/Messenger.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceEventData.h"
#include "records/ServiceEventRewardData.h"

namespace eventviews {
// The sprite of the player's guild badge; empty without a guild or icon.
std::string PlayerGuildBadge();
}  // namespace eventviews

class EventRewardTier : public engine::Component {
  public:
    using RewardPtr = std::shared_ptr<const ServiceEventRewardData>;
    static constexpr engine::Color kMet{1, 1, 1, 1};
    static constexpr engine::Color kUnmet{1, 0, 0, 1};

    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::GameObject> RankRequirement;
    engine::Handle<engine::Label> RankRequirementText;
    engine::Handle<AssetPrefab> RankRequirementIcon;
    engine::Handle<engine::SpriteView> RankRequirementBadge;
    engine::Handle<engine::GameObject> RankRequirementBadgeFrame;
    engine::Handle<engine::GameObject> PointsRequirement;
    engine::Handle<engine::Label> PointsRequirementText;
    engine::Handle<AssetPrefab> PointsRequirementIcon;
    engine::Handle<engine::SlicedSprite> Frame;
    engine::Handle<engine::GameObject> SelectedArrow;

    // Reads the player's standing in the tier's event (by the tier's EventID) and colours each
    // requirement white when met, red otherwise.
    void init(RewardPtr rewardData, bool isMilestone);
    void SetOnTap(std::function<void(const RewardPtr&)> handler) { onTap_ = std::move(handler); }
    void OnTap();

    bool IsHighlighted() const;
    void SetHighlighted(bool highlighted);
    bool IsSelected() const { return SelectedArrow && SelectedArrow->activeSelf(); }
    void SetSelected(bool selected);
    const RewardPtr& model() const { return model_; }

  private:
    RewardPtr model_;
    std::function<void(const RewardPtr&)> onTap_;
};

class EventRankDisplay : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> BadgeIcon;
    engine::Handle<engine::GameObject> BadgeFrame;
    engine::Handle<AssetPrefab> IconAsset;
    engine::Handle<engine::Label> RankText;
    engine::Handle<engine::GameObject> MatchmakingLabel;

    void initialize(std::shared_ptr<const ServiceEventData> event);
    void UpdateRank();
    bool showMatchRank() const { return showMatchRank_; }
    void SetShowMatchRank(bool show) {
        showMatchRank_ = show;
        UpdateRank();
    }
    const std::shared_ptr<const ServiceEventData>& model() const { return model_; }

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<const ServiceEventData> model_;
    bool showMatchRank_ = false;
    ListenerId listener_{};
    bool listening_ = false;
};
