/*
 * Sends the arena's remaining requests, each as a coroutine started on the manager once CanSend
 * has found a server. Callbacks are handed on to the service calls, except for the global
 * rankings, whose replies pass through OnRankings first so that a good one can be cached. Later
 * ranking calls are then answered from that cache until its update time.
 */
#include "arena/ArenaManager.h"
#include "core/SLog.h"
#include "records/ServiceOpponentData.h"
#include "responses/BattleResponses.h"
#include "responses/DrovakMobileService.h"
#include "responses/HeaderResponses.h"

namespace {

// Logs the refusal under the caller's name, so callers only have to return.
bool CanSend(const std::shared_ptr<ServerMessageHandler>& server, const char* operation) {
    if (server) return true;
    SLog::Manager::Error("ArenaManager | {0} | no server to tell", operation);
    return false;
}

}  // namespace

bool ArenaManager::StartPracticeBattle(std::function<void(StartArenaBattleResponse&)> callback) {
    if (!_pvpOpponent) {
        SLog::Manager::Warn("ArenaManager | StartPracticeBattle | no opponent");
        return false;
    }
    if (!CanSend(Server, "StartPracticeBattle")) return false;
    StartCoroutine(
        DrovakMobileService::StartPracticeBattle(*Server, _pvpOpponent->UserID, false, std::move(callback)));
    return true;
}

// Shares the practice battle's service call, with true in place of false as the flag. The opponent
// is given by the caller, so no current arena opponent is needed.
bool ArenaManager::StartGuildBattle(int opponentId, std::function<void(StartArenaBattleResponse&)> callback) {
    if (!CanSend(Server, "StartGuildBattle")) return false;
    StartCoroutine(DrovakMobileService::StartPracticeBattle(*Server, opponentId, true, std::move(callback)));
    return true;
}

bool ArenaManager::RefreshArenaOpponent(std::function<void(RefreshArenaOpponentResponse&)> callback) {
    if (!CanSend(Server, "RefreshArenaOpponent")) return false;
    StartCoroutine(DrovakMobileService::RefreshArenaOpponent(*Server, std::move(callback)));
    return true;
}

bool ArenaManager::GetArenaOpponent(std::function<void(GetArenaOpponentResponse&)> callback) {
    if (!CanSend(Server, "GetArenaOpponent")) return false;
    StartCoroutine(DrovakMobileService::GetArenaOpponent(*Server, std::move(callback)));
    return true;
}

void ArenaManager::GetGlobalRankings(std::function<void(GetRankingsResponse&)> callback) {
    // The update time itself is already too late: with NextUpdateTime 1000, a clock of 999 uses
    // the cache and 1000 sends a request. A cached answer calls back before this method returns.
    if (_globalRankings && GameClock() < _globalRankings->NextUpdateTime) {
        if (callback) callback(*_globalRankings);
        return;
    }
    // Without a server the callback is not called at all.
    if (!CanSend(Server, "GetGlobalRankings")) return;
    // The lambda holds this, so the manager has to be alive when the reply arrives.
    StartCoroutine(DrovakMobileService::GetArenaGlobalRankings(
        *Server, [this, callback = std::move(callback)](GetRankingsResponse& reply) {
            OnRankings(reply, callback);
        }));
}

void ArenaManager::OnRankings(GetRankingsResponse& reply,
                              const std::function<void(GetRankingsResponse&)>& callback) {
    // Stores a copy in a new object, so holders of the previous rankings keep theirs unchanged. It
    // happens before the callback, which can therefore already read the new cache.
    if (reply.Response && reply.Response->Result) _globalRankings = std::make_shared<GetRankingsResponse>(reply);
    if (callback) callback(reply);
}

// The rank is passed on unchecked and nothing is marked as claimed here.
bool ArenaManager::ClaimSFCSeasonRewards(int rank, std::function<void(ClaimSFCSeasonRewardResponse&)> callback) {
    if (!CanSend(Server, "ClaimSFCSeasonRewards")) return false;
    StartCoroutine(DrovakMobileService::ClaimSFCSeasonRewards(*Server, rank, std::move(callback)));
    return true;
}
