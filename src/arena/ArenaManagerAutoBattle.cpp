#include "arena/ArenaManager.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceOpponentData.h"
#include "responses/DrovakMobileService.h"
#include "state/PlayerNeighbours.h"

void ArenaManager::ReadHuntingTargets(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (!response.TryGetField("hunting_targets", node) || !node) return;
    auto targets = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceOpponentData>(node);
    if (targets.empty()) {
        PVPOpponent.reset();
        return;
    }
    PVPOpponent = targets.front();
    Messenger::Broadcast("HUNTING_RIVALS_UPDATED");
}

engine::RoutineHandle ArenaManager::StartAutoBattle(int battles, AutoBattleCallback callback) {
    if (!PVPOpponent) {
        SLog::Manager::Error("ArenaManager | StartAutoBattle | no opponent to fight");
        return {};
    }
    if (!Server) {
        SLog::Manager::Error("ArenaManager | StartAutoBattle | no server to tell");
        return {};
    }
    if (IAttributionEvents* events = IAttributionEvents::Current())
        events->SendAdjustEvent(kArenaBattleToken);
    return StartCoroutine(
        DrovakMobileService::ArenaAutoBattle(*Server, PVPOpponent->UserID, battles, std::move(callback)));
}
