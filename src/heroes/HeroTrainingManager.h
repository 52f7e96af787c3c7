#pragma once
#include "ui/home/HomeSceneNeighbours.h"
#include "battle/CombatNeighbours.h"
#include "core/GameManager.h"

// Hero training and leader unlocks. Starts at once; the state it owns arrives with the replies it
// reads. The squad opens at the configuration's arena level ("squad_unlock_rank").
class HeroTrainingManager : public GameManager, public IHeroSquadUnlock, public IHomeSquads {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    bool IsSquadUnlocked() const override;

  private:
    void Unregister();
};
