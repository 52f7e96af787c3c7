#pragma once
// The slot machine's prize pool: one reward cell per prize, the jackpot in the cell the template
// holds for it; a card prize's tap previews the card at maximum fusion, any other shows its
// description.
#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/UiLayout.h"
#include "engine/UiScrollArea.h"
#include "records/ServiceEventRewardData.h"
#include "rewards/EventReward.h"
#include "ui/Popup.h"

// The kind a prize shows as: cards, packs, leader XP, coins, gems, salvage, items, mythic
// fragments, in that order; Item when it holds none of them.
EventRewardType PrizeKind(const ServiceEventRewardData& prize);

class PrizePoolPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PrizePoolPopup";
    static constexpr const char* kRewardTemplate = "Prefabs/Popups/PrizePoolReward";

    engine::Handle<EventReward> JackpotReward;
    engine::Handle<engine::ScrollArea> RewardsScroller;
    engine::Handle<engine::LayoutContainer> RewardsContainer;
    std::string RewardPrefab = kRewardTemplate;

    PrizePoolPopup();
    // Lists the slot machine's current prize pool.
    PrizePoolPopup& Init() override;
    PrizePoolPopup& Init(const std::vector<std::shared_ptr<ServiceEventRewardData>>& pool);

    // The cells made for the prizes that are not the jackpot, in pool order.
    const std::vector<engine::Handle<EventReward>>& Rewards() const { return rewards_; }
    // What a tap on the cell does.
    void OnRewardTap(EventReward& view);

    static void RegisterTemplate();

  private:
    std::vector<engine::Handle<EventReward>> rewards_;
};

// One prize card with a title and a message (a card pool's completion bonus).
class CardView;

class PrizeCardPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/PrizeCardPopup";

    engine::Handle<engine::GameObject> CardContainer;
    engine::Handle<engine::Label> TitleText;
    engine::Handle<engine::Label> MessageText;

    PrizeCardPopup();
    using Popup::Init;
    // An empty title or message keeps the template's.
    PrizeCardPopup& Init(int cardID, const std::string& title = {}, const std::string& message = {});

    CardView* Card() const { return card_.get(); }

    static void RegisterTemplate();

  private:
    engine::Handle<CardView> card_;
};
