#pragma once
// The mega quest: a season track of milestones reached with quest points, with an optional
// premium track and the offer to buy tiers ("user_mega_quest"; the first element is the current
// one). Plain records read by the general serializer. Claimability and the reminders ask the item
// manager, the player manager's configuration, the events manager and the preferences store.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"

class ServiceCardData;

class ServiceMegaQuestMilestoneRepeatableData {
  public:
    std::optional<std::string> Title;
    std::optional<std::string> Description;
    std::optional<ServiceAssetPrefabData> IconAsset;

    QUOBBLY_JSON_FIELDS(ServiceMegaQuestMilestoneRepeatableData, (Title, "repeatable_title"),
                        (Description, "repeatable_desc"), (IconAsset, "prefab"))
};

class ServiceMegaQuestMilestoneData {
  public:
    int Number = 0;
    int PointsReq = 0;
    int ItemId = 0;
    int CardID = 0;
    int FoilID = 0;
    bool IsFoil = false;
    int CardLevel = 0;
    std::optional<std::string> RewardDesc;
    std::optional<std::string> RewardName;
    int RewardQuantity = 0;
    std::optional<ServiceMegaQuestMilestoneRepeatableData> RepeatableData;

    int Index() const { return Number - 1; }
    bool HasReward() const { return ItemId > 0 || CardID > 0 || RewardQuantity > 0; }

    QUOBBLY_JSON_FIELDS(ServiceMegaQuestMilestoneData, (Number, "number"), (PointsReq, "points_req"),
                        (ItemId, "item_id"), (CardID, "card_id"), (FoilID, "foil_id"), (IsFoil, "is_foil"),
                        (CardLevel, "card_level"), (RewardDesc, "reward_desc"), (RewardName, "reward_name"),
                        (RewardQuantity, "reward_quantity"), (RepeatableData, "repeatable"))
};

class ServiceMegaQuestPurchaseData {
  public:
    bool IsEnabled = false;
    int PurchaseCount = 0;
    int CurrentCost = 0;

    QUOBBLY_JSON_FIELDS(ServiceMegaQuestPurchaseData, (IsEnabled, "tier_purchases_enabled"),
                        (PurchaseCount, "tier_purchases_remaining"),
                        (CurrentCost, "tier_purchases_current_cost"))
};

class ServiceMegaQuestData {
  public:
    using Milestone = ServiceMegaQuestMilestoneData;

    // Preference keys holding the id of the mega quest whose reminder was last shown.
    static constexpr const char* kProgressCompleteRemindedKey = "mega_quest_progress_complete_reminded";
    static constexpr const char* kDaysLeftRemindedKey = "mega_quest_days_left_reminded";

    int Id = 0;
    std::optional<std::string> Name;
    std::int64_t EndTime = 0;
    int QuestPointsItemId = 0;
    bool PremiumPassActive = false;
    bool TotalPointsItem = false;
    std::optional<ServiceMegaQuestPurchaseData> TierPurchase;

    const std::optional<std::vector<Milestone>>& Milestones() const { return _milestones; }
    const std::optional<std::vector<Milestone>>& PremiumMilestones() const { return _premiumMilestones; }
    int MilestoneProgress() const { return _milestoneProgress; }
    int PremiumMilestoneProgress() const { return _premiumMilestoneProgress; }

    // The larger of the free and the premium progress.
    int MilestoneNumber() const;
    int MilestoneIndex() const { return MilestoneNumber() - 1; }
    // The first milestone whose Number is the milestone number; none when there is none.
    const Milestone* CurrentMilestone() const;
    const Milestone* CurrentPremiumMilestone() const;
    const Milestone* GetMilestoneData(int index) const;
    const Milestone* GetPremiumMilestoneData(int index) const;
    bool HasPremiumRewardTrack() const { return _premiumMilestones && !_premiumMilestones->empty(); }
    // The largest Number over the free list, and the premium list when there is one; 0 at least.
    int LastMilestone() const;
    int LastMilestoneIndex() const { return LastMilestone() - 1; }
    // PointsReq of the milestone numbered one below the milestone number, free list first; else 0.
    int PreviousPointsRequirement() const;
    // The owned quest points reach the free milestone of the free progress, or (with the premium
    // pass) the premium milestone of the premium progress.
    bool IsClaimable() const;
    bool ShouldRemindProgressComplete() const;
    bool ShouldRemindDaysLeft() const;
    // Card id to card at the highest level the premium milestones (one per free milestone's
    // number) grant of it.
    std::map<int, std::shared_ptr<ServiceCardData>> GetChaseCards() const;

    QUOBBLY_JSON_FIELDS(ServiceMegaQuestData, (Id, "id"), (Name, "name"), (EndTime, "end_time"),
                        (QuestPointsItemId, "points_item_id"), (PremiumPassActive, "premium_pass_active"),
                        (TotalPointsItem, "total_points_item"), (_milestoneProgress, "milestone_progress"),
                        (_premiumMilestoneProgress, "premium_milestone_progress"),
                        (_milestones, "milestones"), (_premiumMilestones, "premium_milestones"),
                        (TierPurchase, "mq_tier_purchase"))

  private:
    static const Milestone* Numbered(const std::optional<std::vector<Milestone>>& list, int number);

    int _milestoneProgress = 0;
    int _premiumMilestoneProgress = 0;
    std::optional<std::vector<Milestone>> _milestones;
    std::optional<std::vector<Milestone>> _premiumMilestones;
};
