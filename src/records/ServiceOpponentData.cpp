/*
 * Fills an opponent record from the server's JSON in one pass. Plain fields come first, each with
 * a default, then the two banter lines, which go through localization, and last the skills, which
 * are rebuilt from an object rather than a list.
 */
#include "records/ServiceOpponentData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONUtils.h"
#include "records/ServiceCardData.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectPtr;

namespace {
// "Strings/" + the key's text, with the server's text as fallback.
std::string Banter(const JSONObjectPtr& json, std::string_view keyField, std::string_view textField) {
    return LocalizationUtil::getLocalizedString("Strings/" + JSONUtils::ToJSONString(json, keyField, ""),
                                                JSONUtils::ToJSONString(json, textField, ""));
}
}  // namespace

void ServiceOpponentData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    UserID = JSONUtils::ToJSONInt(json, "user_id", 0);
    Location = JSONUtils::ToJSONInt(json, "location", 0);
    Name = JSONUtils::ToJSONString(json, "name", "");
    Level = JSONUtils::ToJSONInt(json, "level", 0);
    JSONObjectPtr commander;
    // The pointer is tested first because TryGetField is called through it.
    if (json && json->TryGetField("commander", commander))
        Commander = std::make_shared<ServiceCardData>(commander);
    PVPRating = JSONUtils::ToJSONInt(json, "pvp_rating", 0);
    GoldReward = JSONUtils::ToJSONInt(json, "gold_reward", 0);
    PointsReward = JSONUtils::ToJSONInt(json, "points_reward", 0);
    RefreshCost = JSONUtils::ToJSONInt(json, "refresh_cost", 0);
    LeaderTokenIDReward = JSONUtils::ToJSONInt(json, "hero_xp_id", 0);
    ItemRewardIDs = JSONUtils::ToJSONIntList(json, "item_reward");
    GuildName = JSONUtils::ToJSONString(json, "guild_name", "");
    GuildIcon = JSONUtils::ToJSONInt(json, "guild_icon", 0);
    OpponentDialog = Banter(json, "opponent_dialog_key", "opponent_dialog");
    PlayerDialog = Banter(json, "player_dialog_key", "player_dialog");

    // The loop below appends, so without this a second Map on the same record would stack the new
    // skills on the old ones.
    TopSkills.clear();
    JSONObjectPtr skills;
    if (json && json->TryGetField("prominent_skills", skills)) {
        const auto& keys = skills->keys();
        const auto& values = skills->list();
        // Key i belongs to value i, so the two lists are walked together, and the bound stops at
        // the shorter one. An entry "12": 3 gives a skill with SkillID "12" and X 3.
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            ServiceSkillData& skill = TopSkills.emplace_back();
            skill.SkillID = std::string(keys[i]);
            skill.X = JSONUtils::OwnToJSONInt(values[i], 0);
        }
    }
}
