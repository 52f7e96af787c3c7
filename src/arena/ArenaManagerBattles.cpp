/*
 * Takes the current opponent from replies and starts the arena fight against it. ReadOpponent is
 * run by OnAPIResponse for each reply and sets the opponent that both StartArenaBattle overloads
 * rely on.
 */
#include "arena/ArenaManager.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceOpponentData.h"
#include "responses/DrovakMobileService.h"
#include "responses/HeaderResponses.h"
#include "state/PlayerNeighbours.h"

void ArenaManager::ReadOpponent(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (!response.TryGetField("hunting_targets", node) || !node) return;
    auto targets = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceOpponentData>(node);
    // An empty list clears the opponent without a broadcast, and fights are then refused until a
    // later list brings one.
    if (targets.empty()) {
        _pvpOpponent = nullptr;
        return;
    }
    // Stored before the broadcast, so listeners that ask for the opponent get the new one.
    _pvpOpponent = targets.front();
    Messenger::Broadcast("HUNTING_RIVALS_UPDATED");
}

bool ArenaManager::StartArenaBattle(std::function<void(StartArenaBattleResponse&)> callback) {
    if (!_pvpOpponent) {
        SLog::Manager::Warn("ArenaManager | StartArenaBattle | no opponent");
        return false;
    }
    if (!Server) {
        SLog::Manager::Error("ArenaManager | StartArenaBattle | no server to tell");
        return false;
    }
    if (IAttributionEvents* events = IAttributionEvents::Current())
        events->SendAdjustEvent(kArenaBattleToken);
    StartCoroutine(DrovakMobileService::StartArenaBattle(*Server, _pvpOpponent->UserID, std::move(callback)));
    return true;
}

bool ArenaManager::StartArenaBattle(NextBattleCallback callback) {
    // Naming the std::function type selects the other overload, which does the checks and the
    // sending.
    return StartArenaBattle(std::function<void(StartArenaBattleResponse&)>(
        [callback = std::move(callback)](StartArenaBattleResponse& response) {
            // The wrapper itself is never empty, so an empty callback has to be caught here.
            if (callback) callback(response);
        }));
}
