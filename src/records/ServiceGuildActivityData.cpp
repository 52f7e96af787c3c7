/*
 * Reads one guild activity from json: the guild, the activity's id, time and type, the user, and
 * the target user with a role. A numeric value defaults to 0 and a name to an empty text.
 */
#include "records/ServiceGuildActivityData.h"

#include "net/JSONUtils.h"

void ServiceGuildActivityData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    GuildID = JSONUtils::ToJSONInt(json, "faction_id", 0);
    ActivityID = JSONUtils::ToJSONInt(json, "activity_id", 0);
    Timestamp = JSONUtils::ToJSONLong(json, "time", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    UserID = JSONUtils::ToJSONInt(json, "user_id", 0);
    UserName = JSONUtils::ToJSONString(json, "user_name", "");
    TargetUserID = JSONUtils::ToJSONInt(json, "target_user_id", 0);
    TargetUserName = JSONUtils::ToJSONString(json, "target_user_name", "");
    TargetRole = JSONUtils::ToJSONInt(json, "member_role", 0);
}
