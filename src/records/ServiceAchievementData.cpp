#include "records/ServiceAchievementData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {
std::string Term(int id, const std::string& suffix) {
    return "Strings/achievement_" + std::to_string(id) + suffix;
}
}  // namespace

void ServiceAchievementData::Map(const JSONObjectPtr& json) {
    ServiceDeepLinkData::Map(json);
    Status = JSONUtils::ToJSONInt(json, "status", STATUS_OPEN);
    Name = LocalizationUtil::getLocalizedString(Term(ID, "_name"), JSONUtils::ToJSONString(json, "name", ""));
    Desc = LocalizationUtil::getLocalizedString(Term(ID, "_desc"), JSONUtils::ToJSONString(json, "desc", ""));
    _icon = JSONUtils::ToJSONString(json, "icon", "");
    _bundleId = JSONUtils::ToJSONInt(json, "asset_bundle", 0);
    Narrator = JSONUtils::ToJSONString(json, "narrator", "Orrin");
    Difficulty = JSONUtils::ToJSONInt(json, "difficulty", 1);
    Order = JSONUtils::ToJSONInt(json, "order", 0);
    Progress = JSONUtils::ToJSONInt(json, "progress", 0);
    MaxProgress = JSONUtils::ToJSONInt(json, "max_progress", 0);
    IsLocked = JSONUtils::ToJSONInt(json, "locked", 0) > 0;
    Reward = JSONObjectExtension_ServiceData::ToJSONValue<ServiceRewardData>(
        json, "rewards", std::make_shared<ServiceRewardData>());

    SubQuests.reset();
    if (json && json->HasField("sub_quests")) {
        SubQuests = JSONObjectExtension_ServiceData::ToJSONList<ServiceAchievementData>(json, "sub_quests");
    }

    if (JSONObjectExtension_ServiceData::DeserializeField(json, "speech", _speechList)) {
        int line = 0;
        for (ServiceSpeechData& speech : _speechList) {
            for (Quobbly::Data::SpeechLine& entry : speech.Lines) {
                ++line;
                entry.Text = LocalizationUtil::getLocalizedString(Term(ID, "_speech_" + std::to_string(line)),
                                                                  entry.Text);
            }
        }
    }

    IsLimited = json && json->HasField("end_time");
    EndTime = JSONUtils::ToJSONInt(json, "end_time", 0);
    DurationDays = JSONUtils::ToJSONInt(json, "duration", 0);
    MegaQuestType = JSONUtils::ToJSONInt(json, "mega_quest_type", 0);
}

void ServiceSubAchievementData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    AchievementID = ID;
    Name = JSONUtils::ToJSONString(json, "name", "");
    Desc = JSONUtils::ToJSONString(json, "desc", "");
    Status = JSONUtils::ToJSONInt(json, "status", 0);
}
