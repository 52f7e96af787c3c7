/*
 * Reads one tier of the ad boost ladder and works out the level and end time of a boost from a
 * whole ladder. RaisedBoostLevel bounds the level by the number of tiers, while BoostEndTime finds
 * a tier by its Level value, whatever its position.
 */
#include "records/ServiceBoostRewardData.h"

#include <algorithm>

#include "core/SLog.h"
#include "net/JSONUtils.h"

using VyxCore::Data::JSONObjectPtr;

void ServiceBoostRewardData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    Gold = JSONUtils::ToJSONFloat(json, "gold", 0);
    Card = JSONUtils::ToJSONFloat(json, "card", 0);
    Token = JSONUtils::ToJSONFloat(json, "token", 0);
    Stones = JSONUtils::ToJSONFloat(json, "stones", 0);
    Duration = JSONUtils::ToJSONInt(json, "duration", 0);
    // Missing members read as 0; say so, since a level 0 is never reached or shown as such.
    if (json && !json->HasField("level"))
        _Log<SLog::Data>::Warn("boost_reward: an entry without a level reads as level 0");
}

int ServiceBoostRewardData::RaisedBoostLevel(const Ladder& tiers, int currentLevel, int bonus) {
    // Added in 64 bits so that the sum cannot overflow before the clamp; with 3 tiers, level 2
    // plus bonus 5 gives 7, clamped to 3.
    const std::int64_t raised = static_cast<std::int64_t>(currentLevel) + bonus;
    return static_cast<int>(std::clamp<std::int64_t>(raised, 0, static_cast<std::int64_t>(tiers.size())));
}

std::int64_t ServiceBoostRewardData::BoostEndTime(const Ladder& tiers, int level, std::int64_t now) {
    auto tier = std::find_if(
        tiers.begin(), tiers.end(),
        [level](const std::shared_ptr<ServiceBoostRewardData>& t) { return t && t->Level == level; });
    return now + (tier != tiers.end() ? (*tier)->Duration : 0);
}
