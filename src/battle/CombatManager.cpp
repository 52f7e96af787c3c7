#include "battle/CombatManager.h"

#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceCombatData.h"
#include "responses/DrovakMobileService.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void CombatManager::Startup() {
    IBattlegroundEffectCatalog::SetCurrent(this);
    _status = TManagerStatus::Started;
}

void CombatManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void CombatManager::OnDestroy() {
    Unregister();
}

void CombatManager::Unregister() {
    if (IBattlegroundEffectCatalog::Current() == this) IBattlegroundEffectCatalog::SetCurrent(nullptr);
}

void CombatManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr field;
    if (response.TryGetField("battle_data", field) && field) {
        const std::int64_t previous = CombatData ? CombatData->BattleID : 0;
        CombatData = std::make_shared<ServiceCombatData>(field);
        // A battle that arrives replaces an interrupted one still waiting to be resumed.
        PrevBattleData = nullptr;
        Messenger::Broadcast<std::shared_ptr<ServiceCombatData>>(
            CombatData->BattleID == previous ? "COMBAT_UPDATED" : "COMBAT_STARTED", CombatData);
    }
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

std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> CombatManager::BattleEffectsInForce()
    const {
    std::vector<std::shared_ptr<const ServiceCombatBattlegroundEffectData>> effects;
    if (!CombatData) return effects;
    for (const auto& effect : CombatData->BattlegroundEffects)
        if (effect) effects.push_back(effect);
    return effects;
}

void CombatManager::ParsePreviousBattleData() {
    if (PrevBattleJSON.empty()) {
        SLog::Combat::Warn("CombatManager | ParsePreviousBattleData | no interrupted battle");
        return;
    }
    PrevBattleData = std::make_shared<ServiceCombatData>(JSONObject::FromText(PrevBattleJSON));
}

void CombatManager::ResumePreviousBattle() {
    if (!PrevBattleData) return;
    CombatData = std::move(PrevBattleData);
    PrevBattleData = nullptr;
}

void CombatManager::ForfeitBattle(std::function<void(PlayCardResponse&)> callback) {
    if (!Server) {
        SLog::Combat::Error("CombatManager | ForfeitBattle | no server to tell");
        return;
    }
    StartCoroutine(DrovakMobileService::ForfeitBattle(*Server, std::move(callback)));
}

bool CombatManager::IsInCombat() const {
    return CombatData && !CombatData->HasOutcome;
}
