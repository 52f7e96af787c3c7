#pragma once
#include <memory>
#include <vector>

#include "ui/home/HomeSceneNeighbours.h"
#include "battle/CombatNeighbours.h"
#include "core/GameManager.h"
#include "rewards/RewardNeighbours.h"

// Hero training and leader unlocks. Starts at once; the state it owns arrives with the replies it
// reads: the cost of every training level ("training_levels"). The squad opens at the
// configuration's arena level ("squad_unlock_rank").
class ServiceHeroTrainingCostData;

class HeroTrainingManager : public GameManager,
                            public IHeroSquadUnlock,
                            public IHomeSquads,
                            public IRewardHeroTraining {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    bool IsSquadUnlocked() const override;

    // In the server's order; empty until a reply carries "training_levels".
    const std::vector<std::shared_ptr<ServiceHeroTrainingCostData>>& TrainingCosts() const {
        return _trainingCosts;
    }
    // The first cost whose ID is the training level; none when no cost has it.
    std::shared_ptr<const ServiceHeroTrainingCostData> GetTrainingReqForLevel(int level) const override;

  private:
    void Unregister();

    std::vector<std::shared_ptr<ServiceHeroTrainingCostData>> _trainingCosts;
};
