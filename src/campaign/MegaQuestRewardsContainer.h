#pragma once
// The mega quest track of the quests popup's rewards tab: the current milestone panel on top, one
// row per milestone (regular lane, premium lane, or the repeatable milestone), the pass button,
// and the claim of whatever milestone rewards are due each time the track is shown.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/UiLabel.h"
#include "records/ServiceMegaQuestData.h"
#include "ui/LayoutDisplayList.h"

class CardView;
class ItemView;
class MegaQuestMilestone;
class Popup;
class ServiceRewardData;

namespace engine {
class BoxCollider;
class LayoutContainer;
class ScrollArea;
class SpriteView;
}  // namespace engine

// One row of the track.
struct MegaQuestMilestoneProgressionData {
    ServiceMegaQuestMilestoneData Regular;
    // The premium lane may be longer than the regular one: such a row has only this.
    std::optional<ServiceMegaQuestMilestoneData> Premium;
    bool HasRegular = true;
    bool Completed = false;
    bool PassIsActive = false;
    bool HasPremiumTrack = false;
};

class MegaQuestMilestoneEntry : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/MegaQuest/MegaQuestMilestoneEntry";
    static constexpr const char* kGreyRegularPanel = "mq_row_regular_grey";
    static constexpr const char* kGreyPremiumPanel = "mq_row_premium_grey";

    engine::Handle<engine::GameObject> _regularOnlyPanel;
    engine::Handle<engine::GameObject> _regularPremiumPanel;
    engine::Handle<engine::GameObject> _repeatableMilestonePanel;
    engine::Handle<engine::GameObject> _premiumInnerPanel;
    std::vector<engine::Handle<engine::GameObject>> _regularInnerPanels;
    std::vector<engine::Handle<engine::Label>> _titleTexts;
    std::vector<engine::Handle<engine::SpriteView>> _titlePanels;
    std::vector<engine::Handle<engine::Label>> _regularRewardTexts;
    std::vector<engine::Handle<engine::Label>> _regularAmountTexts;
    std::vector<engine::Handle<ItemView>> _regularItemViews;
    std::vector<engine::Handle<engine::SpriteView>> _regularRewardPanels;
    engine::Handle<CardView> _regularCardView;
    engine::Handle<CardView> _regularOnlyCardView;
    engine::Handle<engine::Label> _premiumRewardText;
    engine::Handle<engine::Label> _premiumAmountText;
    engine::Handle<ItemView> _premiumItemView;
    engine::Handle<engine::SpriteView> _premiumRewardPanel;
    engine::Handle<CardView> _premiumCardView;
    engine::Handle<ItemView> _repeatableItemView;
    engine::Handle<CardView> _repeatableCardView;
    float _regularOnlyRewardTargetSize = 1;
    float _regularPremiumRewardTargetSize = 1;
    float _repeatableRewardTargetSize = 1;
    engine::Handle<engine::GameObject> _premiumLock;

    void Populate(const MegaQuestMilestoneProgressionData& row);
    void SetData(const MegaQuestMilestoneProgressionData& row) { Populate(row); }
    void OnRegularCardTap();
    void OnPremiumCardTap();
    engine::LayoutContainer* Layout();
    CardView* RegularCardView() const;
    bool Repeatable() const { return _hasRegular && _regular.RepeatableData.has_value(); }

    static void RegisterTemplate();

  private:
    // Shows the milestone as a card in the card view or as an item in the item views.
    void ShowReward(const ServiceMegaQuestMilestoneData& milestone, CardView* card,
                    const std::vector<ItemView*>& items);

    ServiceMegaQuestMilestoneData _regular;
    std::optional<ServiceMegaQuestMilestoneData> _premium;
    bool _hasRegular = true;
    bool _hasPremiumTrack = false;
    engine::Handle<engine::LayoutContainer> _layout;
    bool _layoutLooked = false;
};

class MegaQuestMilestoneEntryList
    : public LayoutDisplayList<MegaQuestMilestoneEntry, MegaQuestMilestoneProgressionData> {
  public:
    void Awake() override { Wire(); }
    // The rows join the container from now on; waking later adds nothing twice.
    void Wire() {
        if (wired_) return;
        wired_ = true;
        LayoutDisplayList::Awake();
    }

  private:
    bool wired_ = false;
};

class MegaQuestRewardsContainer : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/MegaQuest/MegaQuestRewards";
    static constexpr float SCROLL_DURATION = 1.0f;
    static constexpr const char* kPremiumLockNavigation = "mega_quest_premium_track";

    engine::Handle<engine::ScrollArea> _rewardsScroller;
    engine::Handle<engine::GameObject> _rewardsContainer;
    engine::Handle<MegaQuestMilestone> _megaQuestMilestone;
    engine::Handle<MegaQuestMilestoneEntryList> _megaQuestMilestoneEntryList;
    engine::Handle<engine::GameObject> _purchasePassButton;
    engine::Handle<Popup> _popup;
    engine::Handle<engine::GameObject> _loadingMessage;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    MegaQuestRewardsContainer& Init(const ServiceMegaQuestData& megaQuest);
    void Refresh();
    // Scrolls the content to the current milestone's row, not awaited.
    void ScrollToUnclaimedReward();
    void LoadMilestoneData(MegaQuestMilestone* panel, const ServiceMegaQuestData& megaQuest);
    void OnInfoButtonTap();
    void OnPremiumLockTap();
    void HideContents();

    const std::vector<MegaQuestMilestoneProgressionData>& Rows() const { return _milestonesProgressionData; }
    const ServiceMegaQuestData* MegaQuest() const { return _megaQuest ? &*_megaQuest : nullptr; }
    // The scroll that centres the current row inside the content; none without rows.
    std::optional<float> ScrollTarget() const;
    bool Scrolling() const { return _scroll.IsRunning(); }

    // Shows the progress-complete reminder; installed by the one who owns the reminder popup.
    using Reminder = std::function<void(const ServiceMegaQuestData&)>;
    static void SetProgressReminder(Reminder reminder);

    static void RegisterTemplate();

  private:
    engine::Routine EnabledRoutine(engine::LifetimeWatch cancel);
    engine::Routine ScrollRoutine(float offset, engine::LifetimeWatch cancel);
    void OnClaimed(bool result, std::shared_ptr<ServiceRewardData> rewards);
    void RebuildAndScroll();

    std::optional<ServiceMegaQuestData> _megaQuest;
    std::vector<MegaQuestMilestoneProgressionData> _milestonesProgressionData;
    // Cancelling its waits: a new lifetime every time the container is enabled.
    std::unique_ptr<engine::Lifetime> _cancel;
    engine::Vector3 _rewardsInitPos{};
    engine::RoutineHandle _scroll;
};
