#pragma once
// The player's progress through the campaign map ("current_campaigns", "current_missions",
// "mission_completions"), and an earlier limited adventure track ("previous_limited_adventures").
// Plain records read by the general serializer.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "net/JsonConverter.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceMissionRewardData.h"

class ServiceCampaignData {
  public:
    int CampaignID = 0;
    bool Completed = false;

    // "Strings/campaign_{id}_name", falling back to the server's name.
    std::string CampaignName() const;
    // "Strings/campaign_{id}_desc", falling back to the server's text.
    std::string Description() const;

    friend void from_json(const nlohmann::json& j, ServiceCampaignData& v);
    friend void from_node(const jsonnode::Node& j, ServiceCampaignData& v);
    template <class J>
    friend void ReadServiceCampaignData(const J& j, ServiceCampaignData& v);
    friend void to_json(nlohmann::json& j, const ServiceCampaignData& v);

  private:
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
};

// One unlocked mission with its mastery level and rewards.
class ServiceMissionData {
  public:
    int MissionID = 0;
    int CampaignID = 0;
    int CommanderID = 0;
    int CommanderLevel = 0;
    std::string Name;
    std::string Description;
    std::string EnemyName;
    int EnergyReq = 0;
    int BaseEnergyReq = 0;
    float EnergyPerLevel = 0;
    // The mission's mastery level.
    int Level = 1;
    // The card rewards of "rewards" first, then its gold rewards.
    std::vector<ServiceMissionRewardData> Rewards;
    // The card rewards of "mastery_rewards"; its gold list is not taken.
    std::vector<ServiceMissionRewardData> MasteryRewards;

    // Energy of a battle at a mastery level: base plus per-level energy times the level, the
    // product truncated toward zero.
    int BattleEnergyCost(int masteryLevel) const;

    friend void from_json(const nlohmann::json& j, ServiceMissionData& v);
    friend void from_node(const jsonnode::Node& j, ServiceMissionData& v);
    template <class J>
    friend void ReadServiceMissionData(const J& j, ServiceMissionData& v);
    friend void to_json(nlohmann::json& j, const ServiceMissionData& v);
};

class ServiceMissionCompleteData {
  public:
    int MissionId = 0;
    int CampaignId = 0;

    // An entry counts as a completed mission whatever this says.
    bool IsComplete() const { return _complete != 0; }

    friend void from_json(const nlohmann::json& j, ServiceMissionCompleteData& v);
    friend void from_node(const jsonnode::Node& j, ServiceMissionCompleteData& v);
    template <class J>
    friend void ReadServiceMissionCompleteData(const J& j, ServiceMissionCompleteData& v);
    friend void to_json(nlohmann::json& j, const ServiceMissionCompleteData& v);

  private:
    int _complete = 0;
};

class ServiceAdventureExpansionData {
  public:
    std::optional<std::string> TrackID;
    std::string TrackName;
    int AchievementRequirementID = 0;
    std::optional<ServiceAssetPrefabData> Asset;

    bool TrackShowChapterSelect() const { return _trackShowChapterSelect > 0; }

    friend void from_json(const nlohmann::json& j, ServiceAdventureExpansionData& v);
    friend void from_node(const jsonnode::Node& j, ServiceAdventureExpansionData& v);
    template <class J>
    friend void ReadServiceAdventureExpansionData(const J& j, ServiceAdventureExpansionData& v);
    friend void to_json(nlohmann::json& j, const ServiceAdventureExpansionData& v);

  private:
    int _trackShowChapterSelect = 0;
};
