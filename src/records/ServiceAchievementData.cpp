/*
 * Fills quest and sub-quest records from a reply's JSON, giving a default to what the reply lacks.
 * A quest's texts pass through localisation under keys built from its id, with the server's text
 * as fallback, while ServiceSubAchievementData keeps its texts as sent.
 */
#include "records/ServiceAchievementData.h"

#include "core/LocalizationUtil.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/FieldFilter.h"

using Quobbly::Utils::LocalizationUtil;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {
std::string Term(int id, const std::string& suffix) {
    return "Strings/achievement_" + std::to_string(id) + suffix;
}
}  // namespace

void ServiceAchievementData::Map(const JSONObjectPtr& json) {
    // Must run first: the terms below are built from the inherited ID, which nothing else in this
    // method sets.
    ServiceDeepLinkData::Map(json);
    const FieldFilter fields(json);
    Status = fields.Int("status", STATUS_OPEN);
    Name = LocalizationUtil::getLocalizedString(Term(ID, "_name"), fields.String("name", ""));
    Desc = LocalizationUtil::getLocalizedString(Term(ID, "_desc"), fields.String("desc", ""));
    _icon = fields.String("icon", "");
    _bundleId = fields.Int("asset_bundle", 0);
    Narrator = fields.String("narrator", "Orrin");
    Difficulty = fields.Int("difficulty", 1);
    Order = fields.Int("order", 0);
    Progress = fields.Int("progress", 0);
    MaxProgress = fields.Int("max_progress", 0);
    IsLocked = fields.Int("locked", 0) > 0;
    // The empty reward is made only when the reply has none.
    Reward = fields.Value<ServiceRewardData>("rewards");
    if (!Reward) Reward = std::make_shared<ServiceRewardData>();

    // Cleared first so that mapping the same object again drops old sub-quests; a reply without
    // the key leaves none rather than an empty list.
    SubQuests.reset();
    if (fields.Has("sub_quests")) {
        SubQuests = fields.List<ServiceAchievementData>("sub_quests");
    }

    if (fields.Deserialize("speech", _speechList)) {
        // The counter lives outside both loops, so numbering runs on between speeches: after a
        // first speech of two lines, the second one's opening line in quest 12 uses
        // "Strings/achievement_12_speech_3".
        int line = 0;
        for (ServiceSpeechData& speech : _speechList) {
            for (Quobbly::Data::SpeechLine& entry : speech.Lines) {
                ++line;
                entry.Text = LocalizationUtil::getLocalizedString(Term(ID, "_speech_" + std::to_string(line)),
                                                                  entry.Text);
            }
        }
    }

    IsLimited = fields.Has("end_time");
    EndTime = fields.Int("end_time", 0);
    DurationDays = fields.Int("duration", 0);
    // Stored as sent, without a check against MegaQuestTypes, so readers must cope with other
    // numbers.
    MegaQuestType = fields.Int("mega_quest_type", 0);
}

void ServiceSubAchievementData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    ID = JSONUtils::ToJSONInt(json, "id", 0);
    AchievementID = ID;
    Name = JSONUtils::ToJSONString(json, "name", "");
    Desc = JSONUtils::ToJSONString(json, "desc", "");
    Status = JSONUtils::ToJSONInt(json, "status", 0);
}
