/*
 * Fills a login-bonus calendar from a JSON reply and answers questions about its fee and its final
 * reward. Map reads the plain values first, then the day rewards, and last puts the days in order
 * and settles which of them are claimed. CanPurchaseFinalReward relies on those claim flags, so
 * its answer means something once Map has run. Both fee queries go through HasFee, which logs a
 * missing fee and lets them fall back.
 */
#include "records/ServiceLoginBonusData.h"

#include <algorithm>

#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/ServiceStoreItemData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ServiceLoginBonusData::Map(const JSONObjectPtr& json) {
    using Ext = JSONObjectExtension_ServiceData;
    ServiceData::Map(json);
    CalendarID = JSONUtils::ToJSONInt(json, "id", 0);
    Name = JSONUtils::ToJSONString(json, "event_name", "Event");
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    NumBonuses = JSONUtils::ToJSONInt(json, "num_bonuses", 0);
    NumBonusesClaimed = JSONUtils::ToJSONInt(json, "num_bonuses_claimed", 0);
    CycleID = JSONUtils::ToJSONInt(json, "cycle_id", 0);
    LastDay = JSONUtils::ToJSONInt(json, "last_day", 0);
    CurrentDay = JSONUtils::ToJSONInt(json, "current_day", 0);
    IndexDay = JSONUtils::ToJSONInt(json, "index_day", 0);
    NumInteractableRewards = JSONUtils::ToJSONInt(json, "interactable_rewards", 0);
    FeeCost = Ext::ToJSONValue<ServiceStoreItemData>(json, "fee_cost");
    Ext::DeserializeField(json, "event_time_frame_prefab", _customTimeFrame);
    Ext::DeserializeField(json, "event_time_frame_text_color", _timeFrameTextColor);
    Ext::DeserializeField(json, "event_description_text_color", _descriptionTextColor);
    Ext::DeserializeField(json, "free_reward_prefab", _freeRewardPrefab);
    Ext::DeserializeField(json, "purchasable_reward_prefab", _purchasableRewardPrefab);
    Ext::DeserializeField(json, "final_reward_prefab", _finalRewardPrefab);
    HiddenRewardSlots = JSONUtils::ToJSONIntList(json, "hidden_reward_slots");
    Ext::DeserializeField(json, "event_background_sprite", _panelBackground);
    Ext::DeserializeField(json, "event_background_color", _panelColor);
    Ext::DeserializeField(json, "event_tab_sprite", _tabBackground);
    Ext::DeserializeField(json, "event_tab_color", _tabColor);
    Ext::DeserializeField(json, "event_decoration", _eventDecoration);
    FinalBonus = Ext::ToJSONValue<ServiceLoginBonusRewardData>(json, "completed_bonus");
    Bonuses = Ext::ToJSONList<ServiceLoginBonusRewardData>(json, "bonus");
    SortBonusesByDay = JSONUtils::ToJSONBool(json, "sort_bonuses_by_day", true);

    // Replies list the days in order most often: a stable sort of those would change nothing.
    const auto byDay = [](const auto& a, const auto& b) { return a->Day < b->Day; };
    // Days that share a number keep the order of the reply, since the sort is stable. Days 1, 3, 2
    // become 1, 2, 3; with "sort_bonuses_by_day" false they stay as sent.
    if (SortBonusesByDay && !std::is_sorted(Bonuses.begin(), Bonuses.end(), byDay))
        std::stable_sort(Bonuses.begin(), Bonuses.end(), byDay);
    // Tapped calendars report their claims themselves; the others claim by count.
    if (NumInteractableRewards != 1) {
        // Overwrites the flag the reward read from its own "acquired". With NumBonusesClaimed at
        // 3, days 1 to 3 become claimed and day 4 does not. The day number is compared, not the
        // position, so unsorted lists work too.
        for (auto& bonus : Bonuses) bonus->IsClaimed = bonus->Day <= NumBonusesClaimed;
    }
}

// The text in what goes into the warning, to tell which query had to fall back.
bool ServiceLoginBonusData::HasFee(const char* what) const {
    if (FeeCost) return true;
    _Log<SLog::Data>::Warn("Login bonus calendar " + std::to_string(CalendarID) + " has no fee_cost; " +
                           what + " falls back");
    return false;
}

int ServiceLoginBonusData::MissedUnlockCost() const {
    if (!HasFee("MissedUnlockCost")) return 0;
    // The regular cost wins when both are set: 100 and 5 give 100, while 0 and 5 give 5.
    // IsCostPremium tells which of the two was taken.
    return FeeCost->RegularCost > 0 ? FeeCost->RegularCost : FeeCost->PremiumCost;
}

bool ServiceLoginBonusData::IsCostPremium() const {
    if (!HasFee("IsCostPremium")) return false;
    return FeeCost->RegularCost == 0;
}

bool ServiceLoginBonusData::CanPurchaseFinalReward() const {
    // An empty list passes, so a calendar without days gives true.
    return std::all_of(Bonuses.begin(), Bonuses.end(), [](const auto& bonus) { return bonus->IsClaimed; });
}
