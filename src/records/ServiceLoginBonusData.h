/*
 * Holds what a calendar reply says, with public fields for progress and rewards and read-only
 * accessors for the art and colours. The constructor that takes JSON fills the record through Map;
 * a default-constructed one keeps the initial values below until Map is called. The queries at the
 * end work on the stored fields and read no JSON themselves.
 */
#pragma once
// One login-bonus calendar (monthly, weekly or event): its days, progress, the fee that unlocks a
// missed day and the art and colours of its panel.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceColorData.h"
#include "records/ServiceLoginBonusRewardData.h"
#include "records/SpriteData.h"

// A forward declaration is enough here because the fee is held by shared_ptr; code that looks
// inside FeeCost has to include the full record.
class ServiceStoreItemData;

class ServiceLoginBonusData : public VyxCore::Data::ServiceData {
  public:
    // Type is a plain int and Map stores whatever number arrives, so it may match none of these
    // three.
    static constexpr int CALENDAR_TYPE_MONTHLY = 1;
    static constexpr int CALENDAR_TYPE_WEEKLY = 2;
    static constexpr int CALENDAR_TYPE_EVENT = 3;

    int CalendarID = 0;
    std::string Name = "Event";
    int Type = 0;
    int NumBonuses = 0;
    int NumBonusesClaimed = 0;
    int CycleID = 0;
    int LastDay = 0;
    int CurrentDay = 0;
    int IndexDay = 0;
    int NumInteractableRewards = 0;
    // Null when the calendar has no fee; HasFee tests this before the cost is read.
    std::shared_ptr<ServiceStoreItemData> FeeCost;
    std::vector<int> HiddenRewardSlots;
    std::shared_ptr<ServiceLoginBonusRewardData> FinalBonus;
    // In ascending order of Day after Map, unless SortBonusesByDay is false.
    std::vector<std::shared_ptr<ServiceLoginBonusRewardData>> Bonuses;
    bool SortBonusesByDay = true;

    ServiceLoginBonusData() = default;
    // A virtual call made in a constructor runs this class's Map, even when a derived class
    // overrides it.
    explicit ServiceLoginBonusData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The accessors return references into this record, so they must not outlive it. An empty
    // optional means no value is held.
    const std::optional<ServiceAssetPrefabData>& CustomTimeFrame() const { return _customTimeFrame; }
    const std::optional<ServiceColorData>& TimeFrameTextColor() const { return _timeFrameTextColor; }
    const std::optional<ServiceColorData>& DescriptionTextColor() const { return _descriptionTextColor; }
    const std::optional<ServiceAssetPrefabData>& FreeRewardPrefab() const { return _freeRewardPrefab; }
    const std::optional<ServiceAssetPrefabData>& PurchasableRewardPrefab() const {
        return _purchasableRewardPrefab;
    }
    const std::optional<ServiceAssetPrefabData>& FinalRewardPrefab() const { return _finalRewardPrefab; }
    const SpriteData& PanelBackground() const { return _panelBackground; }
    const std::optional<ServiceColorData>& PanelColor() const { return _panelColor; }
    const SpriteData& TabBackground() const { return _tabBackground; }
    const std::optional<ServiceColorData>& TabColor() const { return _tabColor; }
    const std::optional<ServiceAssetPrefabData>& EventDecoration() const { return _eventDecoration; }

    // Without a fee (no "fee_cost"): 0, logged, and not premium.
    int MissedUnlockCost() const;
    bool IsCostPremium() const;
    // Exactly 1 counts, not "at least 1": 0 and 2 both give false. Map uses the same test to leave
    // the rewards' own claim flags alone, so the two must change together.
    bool Interactable() const { return NumInteractableRewards == 1; }
    bool CanPurchaseFinalReward() const;

  private:
    bool HasFee(const char* what) const;

    std::optional<ServiceAssetPrefabData> _customTimeFrame;
    std::optional<ServiceColorData> _timeFrameTextColor;
    std::optional<ServiceColorData> _descriptionTextColor;
    std::optional<ServiceAssetPrefabData> _freeRewardPrefab;
    std::optional<ServiceAssetPrefabData> _purchasableRewardPrefab;
    std::optional<ServiceAssetPrefabData> _finalRewardPrefab;
    SpriteData _panelBackground;
    std::optional<ServiceColorData> _panelColor;
    SpriteData _tabBackground;
    std::optional<ServiceColorData> _tabColor;
    std::optional<ServiceAssetPrefabData> _eventDecoration;
};
