/*
 * Starts a run of auto-battles against the current opponent as a coroutine of the manager, once an
 * opponent and a server are known to exist.
 */
#include "arena/ArenaManager.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceOpponentData.h"
#include "responses/DrovakMobileService.h"
#include "state/PlayerNeighbours.h"

engine::RoutineHandle ArenaManager::StartAutoBattle(int battles, AutoBattleCallback callback) {
    if (!_pvpOpponent) {
        SLog::Manager::Error("ArenaManager | StartAutoBattle | no opponent to fight");
        return {};
    }
    if (!Server) {
        SLog::Manager::Error("ArenaManager | StartAutoBattle | no server to tell");
        return {};
    }
    // Sent only after both checks, so a refused start is not reported as an arena battle.
    if (IAttributionEvents* events = IAttributionEvents::Current())
        events->SendAdjustEvent(kArenaBattleToken);
    return StartCoroutine(
        DrovakMobileService::ArenaAutoBattle(*Server, _pvpOpponent->UserID, battles, std::move(callback)));
}
