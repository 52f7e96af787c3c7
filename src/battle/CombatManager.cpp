#include "battle/CombatManager.h"

#include "net/JSONObject.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatData.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void CombatManager::Startup() {
    _status = TManagerStatus::Started;
}

void CombatManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void CombatManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr field;
    if (response.TryGetField("active_battle_data", field) && field) {
        PrevBattleJSON =
            field->type() == JSONObject::Type::NULL_ ? std::string() : std::string(field->baseString());
    }
    if (response.TryGetField("battleground_effect_data", field) && field) {
        std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> effects;
        for (const JSONObjectPtr& item : field->list()) {
            if (item) effects.push_back(std::make_shared<ServiceCombatBattlegroundEffectData>(item));
        }
        battlegroundEffects_ = std::move(effects);
    }
}

std::shared_ptr<const ServiceCombatBattlegroundEffectData> CombatManager::GetBattlegroundEffect(
    int effectId) const {
    for (const auto& effect : battlegroundEffects_) {
        if (effect->EffectID == effectId) return effect;
    }
    return nullptr;
}
