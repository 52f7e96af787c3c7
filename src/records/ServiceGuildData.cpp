/*
 * Fills guild and guild-bonus records from a JSON object, giving absent scalars a default. The
 * guild's id and icon can arrive under more than one key, so both go through a first-present
 * lookup, and the icon is then checked against the current catalogue. Members and bonuses are
 * cleared before they are read, so mapping a record again leaves no list from an earlier reply.
 */
#include "records/ServiceGuildData.h"

#include <algorithm>

#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/IGuildIconCatalog.h"
#include "records/ServiceGuildIconData.h"

using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

// The first of the keys that is present; 0 when none is.
int FirstPresentInt(const JSONObjectPtr& json, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        // Presence ends the search, not a useful value: guild_id 0 beside id 9 gives 0, not 9.
        if (JSONObjectPtr node; json && json->TryGetField(key, node)) return JSONUtils::OwnToJSONInt(node, 0);
    }
    return 0;
}

// A known icon stays; an unknown one becomes the catalogue's first.
int CheckedIcon(int icon) {
    const IGuildIconCatalog* catalog = IGuildIconCatalog::Current();
    // With no catalogue, or an empty one, there is nothing to check against and the icon passes
    // through.
    if (catalog == nullptr) return icon;
    const auto icons = catalog->GuildIcons();
    if (icons.empty()) return icon;
    // Null entries are skipped. With catalogue ids 3, 5 and 8, icon 5 stays and 12 becomes 3; if
    // the first entry is null, 12 stays too.
    const bool known = std::any_of(icons.begin(), icons.end(),
                                   [icon](const auto& entry) { return entry && entry->IconId == icon; });
    return known || !icons.front() ? icon : icons.front()->IconId;
}

}  // namespace

void ServiceGuildBonusData::Map(const JSONObjectPtr& json) {
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    Type = JSONUtils::ToJSONInt(json, "type", 0);
    ActiveMembers = JSONUtils::ToJSONInt(json, "active_members", 0);
    GoldBonus = JSONUtils::ToJSONFloat(json, "gold_bonus", 0.0f);
    Active = JSONUtils::ToJSONBool(json, "active", false);
}

void ServiceGuildData::Map(const JSONObjectPtr& json) {
    GuildID = FirstPresentInt(json, {"faction_id", "guild_id", "id"});
    LeaderID = JSONUtils::ToJSONInt(json, "leader_id", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
    Inactive = JSONUtils::ToJSONBool(json, "inactive", false);
    JSONObjectPtr message;
    Message = json && json->TryGetField("message", message) ? JSONUtils::OwnToJSONString(message, "") : "";
    RecruitmentStatus = JSONUtils::ToJSONInt(json, "recruitment_status", RECRUITMENT_OPEN);
    TotalMemberRank = JSONUtils::ToJSONInt(json, "total_rating", 0);
    MinMemberRank = JSONUtils::ToJSONInt(json, "min_rating", 0);
    MinSfcMemberRank = JSONUtils::ToJSONInt(json, "min_sfc_rating", 0);
    // A mapped record falls back to 50, while one never mapped keeps the header's 0.
    MaxMembers = JSONUtils::ToJSONInt(json, "max_members", 50);
    MemberCount = JSONUtils::ToJSONInt(json, "num_members", 0);
    ActiveMemberCount = JSONUtils::ToJSONInt(json, "active_members", 0);
    OnlineMemberCount = JSONUtils::ToJSONInt(json, "online_members", 0);
    Rank = JSONUtils::ToJSONInt(json, "rank", 0);
    Icon = CheckedIcon(FirstPresentInt(json, {"guild_icon", "icon_id"}));

    _members.reset();
    // Read into a local so that _members is set only when the read succeeds.
    std::vector<ServiceGuildMemberData> members;
    if (JSONObjectExtension_ServiceData::DeserializeField(json, "members", members))
        _members = std::move(members);
    Bonuses.reset();
    if (JSONObjectPtr bonuses; json && json->TryGetField("guild_bonuses", bonuses))
        Bonuses = JSONObjectExtension_ServiceData::ToJSONList<ServiceGuildBonusData>(bonuses);
}
