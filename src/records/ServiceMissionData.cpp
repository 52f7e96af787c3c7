/*
 * Reads and writes the campaign, mission, mission completion and adventure expansion records as
 * JSON. Each record has one reader template, called by from_json for nlohmann's values and by
 * from_node for jsonnode's, so both sources follow the same rules; to_json writes the same member
 * names back. The mission is the special case: its reward lists are grouped by kind in JSON but
 * flat in the record. The campaign texts are localized when asked for, and the energy cost is
 * worked out on demand.
 */
#include "records/ServiceMissionData.h"

#include "core/LocalizationUtil.h"
#include "core/SLog.h"
#include "engine/Narrow.h"
#include "net/JsonConverter.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Mirrors the JSON object under "rewards" and "mastery_rewards", with one list per kind. The lists
// are optional because either kind may be absent.
struct MissionRewardLists {
    std::optional<std::vector<ServiceMissionRewardData>> card;
    std::optional<std::vector<ServiceMissionRewardData>> gold;
    QUOBBLY_JSON_FIELDS(MissionRewardLists, (card, "card"), (gold, "gold"))
};

// Adds to the end and keeps what is already there, so callers clear the target first. An absent
// list adds nothing.
void Append(std::vector<ServiceMissionRewardData>& to,
            const std::optional<std::vector<ServiceMissionRewardData>>& from) {
    if (from) to.insert(to.end(), from->begin(), from->end());
}

}  // namespace

std::string ServiceCampaignData::CampaignName() const {
    // Campaign 12 looks up "Strings/campaign_12_name". The name read from JSON goes along as the
    // second argument, or empty text when there is none.
    return LocalizationUtil::getLocalizedString("Strings/campaign_" + std::to_string(CampaignID) + "_name",
                                                _name.value_or(std::string()));
}

std::string ServiceCampaignData::Description() const {
    return LocalizationUtil::getLocalizedString("Strings/campaign_" + std::to_string(CampaignID) + "_desc",
                                                _desc.value_or(std::string()));
}

// A template so that both JSON sources share one body. A new member has to be added here and in
// to_json, or it is lost when the record is written and read back.
template <class J>
void ReadServiceCampaignData(const J& j, ServiceCampaignData& v) {
    // When BeginRead declines the value, the record is left as it was.
    if (!jsonbinding::BeginRead(j, "ServiceCampaignData")) return;
    jsonbinding::ReadMember(j, "id", v.CampaignID);
    jsonbinding::ReadMember(j, "completed", v.Completed);
    jsonbinding::ReadMember(j, "name", v._name);
    jsonbinding::ReadMember(j, "desc", v._desc);
}

void from_json(const nlohmann::json& j, ServiceCampaignData& v) {
    ReadServiceCampaignData(j, v);
}

void from_node(const jsonnode::Node& j, ServiceCampaignData& v) {
    ReadServiceCampaignData(j, v);
}

void to_json(nlohmann::json& j, const ServiceCampaignData& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "id", v.CampaignID);
    jsonbinding::WriteMember(j, "completed", v.Completed);
    // Writes the stored text, not the localized one from CampaignName, so the output does not
    // depend on the player's language.
    jsonbinding::WriteMember(j, "name", v._name);
    jsonbinding::WriteMember(j, "desc", v._desc);
}

int ServiceMissionData::BattleEnergyCost(int masteryLevel) const {
    // Narrow gives an empty result when the product does not fit an int, and the sum is then
    // skipped.
    const std::optional<int> extra = engine::Narrow<int>(EnergyPerLevel * static_cast<float>(masteryLevel));
    // The sum is formed in 64 bits because two ints could overflow before the range is checked.
    // With a base of 10, 0.5 per level and mastery 4, the extra is 2 and the cost 12.
    const std::optional<int> cost =
        extra ? engine::Narrow<int>(std::int64_t{BaseEnergyReq} + *extra) : std::optional<int>();
    if (!cost) {
        _Log<SLog::Data>::Error(
            "ServiceMissionData: the energy cost of mission {0} at mastery {1} does not fit an int",
            MissionID, masteryLevel);
    }
    // A cost that does not fit falls back to the base cost, so the caller still gets a usable
    // number after the error is logged.
    return cost.value_or(BaseEnergyReq);
}

template <class J>
void ReadServiceMissionData(const J& j, ServiceMissionData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceMissionData")) return;
    // The grouped lists are read into locals first, then joined into the flat lists of the record.
    MissionRewardLists rewards;
    MissionRewardLists mastery;
    jsonbinding::ReadMember(j, "rewards", rewards);
    jsonbinding::ReadMember(j, "mastery_rewards", mastery);
    // Clears what an earlier read may have left in the record. Of the numbers, only Level is reset
    // here, to 1.
    v.Name.clear();
    v.Description.clear();
    v.EnemyName.clear();
    v.Level = 1;
    v.Rewards.clear();
    // Cards go before gold, so two cards and one gold reward give a list of three with the gold
    // last.
    Append(v.Rewards, rewards.card);
    Append(v.Rewards, rewards.gold);
    v.MasteryRewards.clear();
    // Only the card list is used for mastery; a gold list there does not reach the record.
    Append(v.MasteryRewards, mastery.card);
    jsonbinding::ReadMember(j, "id", v.MissionID);
    jsonbinding::ReadMember(j, "campaign_id", v.CampaignID);
    jsonbinding::ReadMember(j, "commander", v.CommanderID);
    jsonbinding::ReadMember(j, "commander_level", v.CommanderLevel);
    jsonbinding::ReadMember(j, "name", v.Name);
    jsonbinding::ReadMember(j, "desc", v.Description);
    jsonbinding::ReadMember(j, "enemy_name", v.EnemyName);
    jsonbinding::ReadMember(j, "energy", v.EnergyReq);
    jsonbinding::ReadMember(j, "base_energy", v.BaseEnergyReq);
    jsonbinding::ReadMember(j, "energy_per_level", v.EnergyPerLevel);
    jsonbinding::ReadMember(j, "level", v.Level);
}

void from_json(const nlohmann::json& j, ServiceMissionData& v) {
    ReadServiceMissionData(j, v);
}

void from_node(const jsonnode::Node& j, ServiceMissionData& v) {
    ReadServiceMissionData(j, v);
}

void to_json(nlohmann::json& j, const ServiceMissionData& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "id", v.MissionID);
    jsonbinding::WriteMember(j, "campaign_id", v.CampaignID);
    jsonbinding::WriteMember(j, "commander", v.CommanderID);
    jsonbinding::WriteMember(j, "commander_level", v.CommanderLevel);
    jsonbinding::WriteMember(j, "name", v.Name);
    jsonbinding::WriteMember(j, "desc", v.Description);
    jsonbinding::WriteMember(j, "enemy_name", v.EnemyName);
    jsonbinding::WriteMember(j, "energy", v.EnergyReq);
    jsonbinding::WriteMember(j, "base_energy", v.BaseEnergyReq);
    jsonbinding::WriteMember(j, "energy_per_level", v.EnergyPerLevel);
    jsonbinding::WriteMember(j, "level", v.Level);
    // The flat list no longer knows which entries came from "gold", so all are written under
    // "card". Reading that back gives the entries in the same order, since the card list is
    // appended first.
    jsonbinding::WriteMember(j, "rewards", nlohmann::json{{"card", v.Rewards}});
    jsonbinding::WriteMember(j, "mastery_rewards", nlohmann::json{{"card", v.MasteryRewards}});
}

// Follows the same pattern as the campaign reader.
template <class J>
void ReadServiceMissionCompleteData(const J& j, ServiceMissionCompleteData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceMissionCompleteData")) return;
    jsonbinding::ReadMember(j, "mission_id", v.MissionId);
    jsonbinding::ReadMember(j, "campaign_id", v.CampaignId);
    jsonbinding::ReadMember(j, "complete", v._complete);
}

void from_json(const nlohmann::json& j, ServiceMissionCompleteData& v) {
    ReadServiceMissionCompleteData(j, v);
}

void from_node(const jsonnode::Node& j, ServiceMissionCompleteData& v) {
    ReadServiceMissionCompleteData(j, v);
}

void to_json(nlohmann::json& j, const ServiceMissionCompleteData& v) {
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "mission_id", v.MissionId);
    jsonbinding::WriteMember(j, "campaign_id", v.CampaignId);
    // Writes the raw member, the same one the reader fills, so the value returns in the form it
    // was stored.
    jsonbinding::WriteMember(j, "complete", v._complete);
}

// The nested "prefab" is read into Asset by the same ReadMember call as the plain values.
template <class J>
void ReadServiceAdventureExpansionData(const J& j, ServiceAdventureExpansionData& v) {
    if (!jsonbinding::BeginRead(j, "ServiceAdventureExpansionData")) return;
    jsonbinding::ReadMember(j, "track", v.TrackID);
    jsonbinding::ReadMember(j, "track_name", v.TrackName);
    jsonbinding::ReadMember(j, "track_show_chapter_select", v._trackShowChapterSelect);
    jsonbinding::ReadMember(j, "achievement_requirement_id", v.AchievementRequirementID);
    jsonbinding::ReadMember(j, "prefab", v.Asset);
}

void from_json(const nlohmann::json& j, ServiceAdventureExpansionData& v) {
    ReadServiceAdventureExpansionData(j, v);
}

void from_node(const jsonnode::Node& j, ServiceAdventureExpansionData& v) {
    ReadServiceAdventureExpansionData(j, v);
}

void to_json(nlohmann::json& j, const ServiceAdventureExpansionData& v) {
    // Starts from an empty object, so members j held before are dropped.
    j = nlohmann::json::object();
    jsonbinding::WriteMember(j, "track", v.TrackID);
    jsonbinding::WriteMember(j, "track_name", v.TrackName);
    jsonbinding::WriteMember(j, "track_show_chapter_select", v._trackShowChapterSelect);
    jsonbinding::WriteMember(j, "achievement_requirement_id", v.AchievementRequirementID);
    jsonbinding::WriteMember(j, "prefab", v.Asset);
}
