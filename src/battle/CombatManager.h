#pragma once
// The current battle record and battleground effects.
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"

class ServiceCombatData;
class ServiceCombatBattlegroundEffectData;

class CombatManager : public GameManager {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The interrupted battle's record as a reply gave it ("active_battle_data"); empty when none.
    std::string PrevBattleJSON;
    // The current battle; null outside a battle.
    std::shared_ptr<ServiceCombatData> CombatData;

    // The first effect of the catalogue with that id; null when there is none.
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> GetBattlegroundEffect(int effectId) const;

  private:
    // Replaced whole by every reply carrying "battleground_effect_data".
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> battlegroundEffects_;
};
