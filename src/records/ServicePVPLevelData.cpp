/*
 * Copies one arena level's settings from JSON into plain fields, passing a default for each value
 * read.
 */
#include "records/ServicePVPLevelData.h"

#include "net/JSONUtils.h"

void ServicePVPLevelData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    ServiceData::Map(json);
    Id = JSONUtils::ToJSONInt(json, "id", 0);
    BasePoints = 0;
    // The upper end of the bar that starts at BasePoints: "points" of 100 gives a bar from 0 to
    // 100.
    MaxPoints = JSONUtils::ToJSONInt(json, "points", 0);
    CannotDropLevel = JSONUtils::ToJSONInt(json, "cannot_drop_rank", 0);
    Gold = JSONUtils::ToJSONInt(json, "gold", 0);
    WinPoints = JSONUtils::ToJSONInt(json, "win", 0);
    LosePoints = JSONUtils::ToJSONInt(json, "loss", 0);
    RechargeTime = JSONUtils::ToJSONInt(json, "recharge_time", 0);
    Image = JSONUtils::ToJSONString(json, "image", "");
    DefenseCardLevel = JSONUtils::ToJSONInt(json, "defense_card_level", 0);
    IsPlatinum = JSONUtils::ToJSONBool(json, "platinum", false);
    PlatinumRating = JSONUtils::ToJSONInt(json, "rating", 0);
}
