#include "campaign/MapIslandMissions.h"

#include "battle/MapIslandNeighbours.h"
#include "campaign/MissionManager.h"
#include "core/Managers.h"

namespace {
// Asks whichever mission manager runs now, so a restart's new manager answers.
class CurrentManagerMissions : public IMapIslandMissions {
  public:
    std::vector<const Quobbly::Data::Mission*> CampaignMissions(int campaignID) const override {
        const MissionManager* missions = Managers::Mission();
        return missions ? missions->CampaignMissions(campaignID) : std::vector<const Quobbly::Data::Mission*>{};
    }
};
}  // namespace

void MapIslandMissions::Install() {
    static CurrentManagerMissions answer;
    // Lives as long as the process, past the statics' teardown.
    static engine::Lifetime* owner = new engine::Lifetime();
    IMapIslandMissions::SetCurrent(&answer, owner->Watch());
}
