#pragma once
// The current battle record, the record of a battle that a restart interrupted, and the
// battleground effects. Starts at once; the records arrive with the replies it reads.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "records/IBattlegroundEffectCatalog.h"

class PlayCardResponse;
class ServiceCombatData;
class ServiceCombatBattlegroundEffectData;

class CombatManager : public GameManager, public IBattlegroundEffectCatalog {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The interrupted battle's record as a reply gave it ("active_battle_data"); empty when none.
    std::string PrevBattleJSON;
    // The interrupted battle parsed from PrevBattleJSON, waiting to become the current record.
    std::shared_ptr<ServiceCombatData> PrevBattleData;
    // The current battle ("battle_data" of the latest reply that carried one); null before.
    std::shared_ptr<ServiceCombatData> CombatData;

    // The first effect of the catalogue with that id; null when there is none.
    std::shared_ptr<const ServiceCombatBattlegroundEffectData> GetBattlegroundEffect(
        int effectId) const override;
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> BattleEffectsInForce()
        const override;

    // The whole text of PrevBattleJSON is the record itself.
    void ParsePreviousBattleData();
    // PrevBattleData becomes the current record.
    void ResumePreviousBattle();
    // Sends "forfeitBattle"; the callback runs with the reply, whatever its result.
    void ForfeitBattle(std::function<void(PlayCardResponse&)> callback = {});
    // A current record without an outcome.
    bool IsInCombat() const;

  private:
    void Unregister();

    // Replaced whole by every reply carrying "battleground_effect_data".
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> battlegroundEffects_;
};
