#pragma once
// The mega quest's texts and reminder thresholds, the configuration's "mega_quest_config_data".
// A plain record read by the general serializer.
#include <optional>
#include <string>

#include "net/JsonConverter.h"

class ServiceMegaQuestConfigData {
  public:
    std::optional<std::string> QuestsFeatureDescription;
    std::optional<std::string> RewardsFeatureDescription;
    int DaysLeftReminder = 3;
    // Share of the track, 0 to 1, from which the progress reminder shows.
    float ProgressCompleteReminder = 0.5f;

    bool TierPurchaseEnabled() const { return _tierPurchaseEnabled > 0; }

    QUOBBLY_JSON_FIELDS(ServiceMegaQuestConfigData,
                        (QuestsFeatureDescription, "mega_quest_feature_desc_quests"),
                        (RewardsFeatureDescription, "mega_quest_feature_desc_rewards"),
                        (DaysLeftReminder, "mega_quest_days_left_reminder"),
                        (ProgressCompleteReminder, "mega_quest_progress_complete_reminder"),
                        (_tierPurchaseEnabled, "mega_quest_tier_purchase_enabled"))

  private:
    int _tierPurchaseEnabled = 0;
};
