#pragma once
// A mission's mastery rewards as a horizontal strip of MissionReward tiles. Tiles are reused from
// one SetRewards to the next and the surplus is hidden, not destroyed. Touches on the tiles' cards
// are reported to the owner with the tile and its index in the strip.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceMissionRewardData.h"
#include "rewards/MissionReward.h"

class MissionRewardList : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Missions/MissionRewardList";
    using RewardHandler = std::function<void(MissionReward&, int)>;

    // --- References set on the template ---
    engine::Handle<engine::ScrollArea> ScrollPane;
    // A sizer: its inner width is the strip's content length.
    engine::Handle<engine::LayoutContainer> ItemContainer;
    std::string MissionRewardPrefab = MissionReward::kTemplate;
    // The layout size of one tile.
    engine::Vector2 RewardSize{2.8f, 4};

    RewardHandler OnRewardClick;
    RewardHandler OnRewardDown;
    RewardHandler OnRewardUp;

    void SetRewards(const std::vector<ServiceMissionRewardData>& rewardList, int level, bool levelLocked);
    // Slides the strip to the last reward of a step at or below Level.
    engine::Routine ScrollToReward(int Level);

    const std::vector<ServiceMissionRewardData>& Rewards() const { return _rewards; }
    // The tile of each layout item, in strip order (hidden ones included).
    std::vector<MissionReward*> Tiles() const;

    // The strip template: a horizontal scroll area over a sizing row.
    static void RegisterTemplate();

  private:
    void AttachTouches(CardView& card);
    void Report(const RewardHandler& handler, const engine::GameObject& touched);

    std::vector<ServiceMissionRewardData> _rewards;
};
