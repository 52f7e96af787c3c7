// What a reply changed for the map to show (an unlock, a mastery rise, a mastery reward), the
// campaign lookups the map and its popups make, and the campaign the player last looked at.
#include <algorithm>

#include "campaign/MissionManager.h"

#include "engine/PlayerPrefs.h"
#include "records/IStoreCatalog.h"

void MissionManager::NoteMissionNews(const std::map<int, ServiceMissionData>& missions) {
    // Judged once for the whole reply, on the completions held so far.
    const bool tutorialMissions = TutorialMissionsActive();
    // In ascending id order: the lowest newly unlocked mission wins.
    for (const auto& [id, fresh] : missions) {
        const ServiceMissionData* held = GetUnlockedMissionData(id);
        if (!held) {
            // A pending unlock stays until the map has shown it.
            if (_unlockedMissionID == 0) _unlockedMissionID = id;
            continue;
        }
        if (tutorialMissions || id != _lastMissionID) continue;
        if (held->Level >= fresh.Level) continue;
        const bool rewarded = std::any_of(held->Rewards.begin(), held->Rewards.end(),
                                          [level = fresh.Level](const auto& reward) { return reward.MinLevel == level; });
        if (rewarded) _unlockedMissionReward = id;
        _increasedMissionMastery = id;
    }
}

std::vector<MissionManager::CampaignPtr> MissionManager::GetCampaignsWithStoreItems(
    const std::optional<std::string>& track) const {
    std::vector<CampaignPtr> campaigns = GetCampaigns(track);
    std::erase_if(campaigns, [](const CampaignPtr& campaign) { return campaign->StoreItemID <= 0; });
    return campaigns;
}

std::vector<MissionManager::CampaignPtr> MissionManager::CompletedAdventureOffers() const {
    std::vector<CampaignPtr> offers = GetCampaignsWithStoreItems(std::nullopt);
    // Without a limited track the classic offers count once: the adventure tab, whose saved count
    // this is compared with, lists each campaign once, and counting them twice would announce
    // "new" offers on every map visit.
    if (const std::string limited = LimitedAdventureTrackID(); !limited.empty()) {
        const auto more = GetCampaignsWithStoreItems(limited);
        offers.insert(offers.end(), more.begin(), more.end());
    }
    const IStoreCatalog* store = IStoreCatalog::Current();
    std::erase_if(offers, [this, store](const CampaignPtr& campaign) {
        return !IsCampaignCompleted(campaign->ID) || !store || !store->GetStoreItemByID(campaign->StoreItemID);
    });
    return offers;
}

std::vector<ServiceMissionRewardData> MissionManager::GetMissionRewards(int missionID, int level) const {
    std::vector<ServiceMissionRewardData> rewards;
    const ServiceMissionData* mission = GetUnlockedMissionData(missionID);
    if (!mission) return rewards;
    std::copy_if(mission->Rewards.begin(), mission->Rewards.end(), std::back_inserter(rewards),
                 [level](const ServiceMissionRewardData& reward) { return reward.MinLevel == level; });
    return rewards;
}

bool MissionManager::IsCampaignCompleted(int campaignID) const {
    const auto it = _currentCampaigns.find(campaignID);
    return it != _currentCampaigns.end() && it->second.Completed;
}

std::string MissionManager::CurrentCampaignKey(const std::optional<std::string>& track) {
    return track ? "current_campaign_" + *track : std::string("current_campaign");
}

int MissionManager::GetCurrentCampaignID(const std::optional<std::string>& track) const {
    return engine::PlayerPrefs::GetInt(CurrentCampaignKey(track), -1);
}

void MissionManager::SetCurrentCampaignID(const std::optional<std::string>& track, int campaignID) {
    engine::PlayerPrefs::SetInt(CurrentCampaignKey(track), campaignID);
}
