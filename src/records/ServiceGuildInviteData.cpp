/*
 * Fills an invitation record from one JSON object, with a default for each field.
 */
#include "records/ServiceGuildInviteData.h"

#include "net/JSONUtils.h"

void ServiceGuildInviteData::Map(const VyxCore::Data::JSONObjectPtr& json) {
    GuildID = JSONUtils::ToJSONInt(json, "faction_id", 0);
    GuildName = JSONUtils::ToJSONString(json, "name", "");
    MemberCount = JSONUtils::ToJSONInt(json, "num_members", 0);
    TotalMemberRank = JSONUtils::ToJSONInt(json, "total_rating", 0);
    LeaderName = JSONUtils::ToJSONString(json, "leader_name", "");
    InviterName = JSONUtils::ToJSONString(json, "inviter_name", "");
    // Falls back to 50, whereas a record never mapped keeps the header's 0.
    MaxMembers = JSONUtils::ToJSONInt(json, "max_members", 50);
}
