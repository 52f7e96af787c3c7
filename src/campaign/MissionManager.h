#pragma once
// Campaigns and missions. Starts at once; what it holds so far are the static definitions of the
// replies it reads ("campaign_data" and "mission_data").
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "records/Campaign.h"
#include "records/ICampaignCatalog.h"
#include "records/Mission.h"

class MissionManager : public GameManager, public ICampaignCatalog {
  public:
    using CampaignPtr = std::shared_ptr<const Quobbly::Data::Campaign>;

    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The campaigns whose Track equals the track exactly (none: the classic track, campaigns
    // without one), in ascending id order.
    std::vector<CampaignPtr> GetCampaigns(const std::optional<std::string>& track) const;
    CampaignPtr GetCampaign(int campaignID) const;
    const Quobbly::Data::Mission* GetMission(int missionID) const;

    // ICampaignCatalog.
    std::vector<CampaignPtr> Campaigns() const override;

  private:
    void Unregister();

    std::map<int, CampaignPtr> _campaigns;
    std::map<int, Quobbly::Data::Mission> _missions;
};
