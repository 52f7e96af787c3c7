#pragma once
// The other player the arena offers as the next fight: who it is, what beating them pays, what a
// new opponent costs, the skills their deck leans on and the two lines of banter before the fight.
#include <memory>
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/ServiceSkillData.h"

class ServiceCardData;

class ServiceOpponentData : public VyxCore::Data::ServiceData {
  public:
    int UserID = 0;
    int Location = 0;
    std::string Name;
    int Level = 0;
    std::shared_ptr<ServiceCardData> Commander;
    int PVPRating = 0;
    int GoldReward = 0;
    int PointsReward = 0;
    int RefreshCost = 0;
    int LeaderTokenIDReward = 0;
    std::vector<int> ItemRewardIDs;
    std::string GuildName;
    int GuildIcon = 0;
    std::string OpponentDialog;
    std::string PlayerDialog;
    // Only SkillID and X are set.
    std::vector<ServiceSkillData> TopSkills;

    ServiceOpponentData() = default;
    explicit ServiceOpponentData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;
};
