#include "campaign/MissionManager.h"

#include "net/JSONObject.h"
#include "state/ReplyReads.h"

using Quobbly::Data::Campaign;
using Quobbly::Data::Mission;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void MissionManager::Startup() {
    ICampaignCatalog::SetCurrent(this);
    _status = TManagerStatus::Started;
}

void MissionManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void MissionManager::OnDestroy() {
    Unregister();
}

void MissionManager::Unregister() {
    if (ICampaignCatalog::Current() == this) ICampaignCatalog::SetCurrent(nullptr);
}

void MissionManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (response.TryGetField("campaign_data", node) && node) {
        if (auto campaigns = ReplyReads::Read<std::map<int, Campaign>>(node)) {
            _campaigns.clear();
            for (auto& [id, campaign] : *campaigns)
                _campaigns.emplace(id, std::make_shared<const Campaign>(std::move(campaign)));
        }
    }
    if (response.TryGetField("mission_data", node) && node) {
        if (auto missions = ReplyReads::Read<std::map<int, Mission>>(node)) _missions = std::move(*missions);
    }
}

std::vector<MissionManager::CampaignPtr> MissionManager::GetCampaigns(
    const std::optional<std::string>& track) const {
    std::vector<CampaignPtr> campaigns;
    for (const auto& [id, campaign] : _campaigns) {
        if (campaign->Track == track) campaigns.push_back(campaign);
    }
    return campaigns;
}

MissionManager::CampaignPtr MissionManager::GetCampaign(int campaignID) const {
    const auto it = _campaigns.find(campaignID);
    return it != _campaigns.end() ? it->second : nullptr;
}

const Mission* MissionManager::GetMission(int missionID) const {
    const auto it = _missions.find(missionID);
    return it != _missions.end() ? &it->second : nullptr;
}

std::vector<MissionManager::CampaignPtr> MissionManager::Campaigns() const {
    std::vector<CampaignPtr> campaigns;
    campaigns.reserve(_campaigns.size());
    for (const auto& [id, campaign] : _campaigns) campaigns.push_back(campaign);
    return campaigns;
}
