#include "heroes/HeroTrainingManager.h"

#include "core/Managers.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceConfigData.h"
#include "state/CardNeighbours.h"
#include "state/PlayerManager.h"

void HeroTrainingManager::Startup() {
    IHeroSquadUnlock::SetCurrent(this, Watch());
    IHomeSquads::SetCurrent(this, Watch());
    IRewardHeroTraining::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void HeroTrainingManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void HeroTrainingManager::OnDestroy() {
    Unregister();
}

void HeroTrainingManager::Unregister() {
    if (IHeroSquadUnlock::Current() == this) IHeroSquadUnlock::SetCurrent(nullptr, {});
    if (IHomeSquads::Current() == this) IHomeSquads::SetCurrent(nullptr, {});
    if (IRewardHeroTraining::Current() == this) IRewardHeroTraining::SetCurrent(nullptr, {});
}

bool HeroTrainingManager::IsSquadUnlocked() const {
    const IArenaStanding* arena = IArenaStanding::Current();
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const int unlockRank = config ? config->SquadUnlockRank : ServiceConfigData().SquadUnlockRank;
    return (arena ? arena->PlayerArenaLevel() : 0) >= unlockRank;
}

void HeroTrainingManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (response.TryGetField("training_levels", node) && node)
        _trainingCosts =
            VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceHeroTrainingCostData>(node);
}

std::shared_ptr<const ServiceHeroTrainingCostData> HeroTrainingManager::GetTrainingReqForLevel(
    int level) const {
    for (const auto& cost : _trainingCosts)
        if (cost->ID == level) return cost;
    return nullptr;
}
