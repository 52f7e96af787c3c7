#pragma once
// One quest (the server calls quests achievements): localised texts, narrator and speech,
// progress, status, reward, sub-quests and, for time-limited quests, the end time and duration
// that also mark the daily and weekly quests of the mega quest. A quest is also a deep link to
// where it is done.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/ServiceDeepLinkData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceSpeechData.h"
#include "records/SpriteData.h"

class ServiceAchievementData : public ServiceDeepLinkData {
  public:
    static constexpr int STATUS_OPEN = 0;
    static constexpr int STATUS_READY = 1;
    static constexpr int STATUS_COMPLETE = 2;

    enum class MegaQuestTypes : std::int32_t { Daily = 1, Weekly = 2, EliteWeekly = 3 };

    int Status = STATUS_OPEN;
    // "Strings/achievement_{id}_name", falling back to the server's name.
    std::string Name;
    // "Strings/achievement_{id}_desc", falling back to the server's text.
    std::string Desc;
    std::string Narrator{"Orrin"};
    int Difficulty = 1;
    int Order = 0;
    int Progress = 0;
    int MaxProgress = 0;
    bool IsLocked = false;
    // Never none: an empty reward when the quest lists none.
    std::shared_ptr<ServiceRewardData> Reward = std::make_shared<ServiceRewardData>();
    std::optional<std::vector<std::shared_ptr<ServiceAchievementData>>> SubQuests;
    // The quest has an "end_time", whatever its value.
    bool IsLimited = false;
    std::int64_t EndTime = 0;
    int DurationDays = 0;
    // A MegaQuestTypes value, 0 for none.
    int MegaQuestType = 0;
    // Set by the client, never read from a reply.
    std::optional<std::string> StartFlavorText;
    std::optional<std::string> FinishFlavorText;

    ServiceAchievementData() = default;
    explicit ServiceAchievementData(const VyxCore::Data::JSONObjectPtr& json) {
        ServiceAchievementData::Map(json);
    }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // Line texts localised as "Strings/achievement_{id}_speech_{n}", n counting from 1 across all
    // conversations.
    const std::vector<ServiceSpeechData>& SpeechList() const { return _speechList; }
    SpriteData Icon() const { return SpriteData(_icon, _bundleId); }
    bool IsDaily() const { return DurationDays == 1; }
    bool IsWeekly() const { return DurationDays == 7; }

  private:
    std::string _icon;
    int _bundleId = 0;
    std::vector<ServiceSpeechData> _speechList;
};

// A sub-quest's id, texts and status. No reply builds it.
class ServiceSubAchievementData : public VyxCore::Data::ServiceData {
  public:
    int ID = 0;
    // Always equal to ID.
    int AchievementID = 0;
    std::string Name;
    std::string Desc;
    int Status = 0;

    ServiceSubAchievementData() = default;
    explicit ServiceSubAchievementData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
