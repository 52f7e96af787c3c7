#pragma once
// The plain records of rewarded ads and the offerwall, read by the general serializer: a reward of
// the newer ad boost display ("ad_boost_rewards", one list per tier), one research slot's ad
// speed-ups ("research_ad_speed_ups"), a house advertisement ("backfill_ads") and the offerwall's
// bonus window ("offerwall_bonus").
#include <cstdint>
#include <optional>
#include <string>

#include "net/JsonConverter.h"

class ServiceAdBoostRewardData {
  public:
    std::optional<std::string> Name;
    std::optional<std::string> Description;
    std::optional<std::string> IconName;
    int IconBundle = 0;
    std::optional<std::string> Value;

    QUOBBLY_JSON_FIELDS(ServiceAdBoostRewardData, (Name, "name"), (Description, "desc"),
                        (IconName, "icon_name"), (IconBundle, "icon_bundle"), (Value, "value"))
};

class ServiceAdSpeedUpsData {
  public:
    int SlotIndex = 0;
    int Views = 0;
    // At Views == MaxViews only the paid finish is offered.
    int MaxViews = 0;
    // Seconds shown as the speed-up's countdown.
    int NextSpeedUp = 0;

    QUOBBLY_JSON_FIELDS(ServiceAdSpeedUpsData, (SlotIndex, "slot_index"), (Views, "views"),
                        (MaxViews, "max_views"), (NextSpeedUp, "next_speed_up"))
};

class ServiceBackfillAdData {
  public:
    int Id = 0;
    std::optional<std::string> ImageName;
    int AssetBundleID = 0;
    // Seconds until the close button shows.
    float Time = 0;
    std::optional<std::string> Url;

    QUOBBLY_JSON_FIELDS(ServiceBackfillAdData, (Id, "id"), (ImageName, "imageName"),
                        (AssetBundleID, "bundle_id"), (Time, "time"), (Url, "url"))
};

class ServiceOfferwallBonusData {
  public:
    std::optional<std::string> Text;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = 0;

    // `now` is the game clock in whole seconds; an EndTime of 0 or less is never active.
    bool IsActive(std::int64_t now) const { return EndTime > 0 && now >= StartTime && now < EndTime; }

    QUOBBLY_JSON_FIELDS(ServiceOfferwallBonusData, (Text, "text"), (StartTime, "start_time"),
                        (EndTime, "end_time"))
};
