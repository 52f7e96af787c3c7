// The war's status and rankings requests, built by the service's message table and started here.
#include "core/SLog.h"
#include "guild/GuildWarManager.h"
#include "records/ServiceEventData.h"
#include "responses/BattleResponses.h"
#include "responses/DrovakMobileService.h"
#include "responses/HeaderResponses.h"

using Service = DrovakMobileService;

// Logs which request could not be sent, so callers simply return; their callback is then not
// called. It has to come before each dereference of Server.
bool GuildWarManager::HasServer(const char* operation) const {
    if (!Server) SLog::Manager::Error(std::string("GuildWarManager | ") + operation + " | no server to tell");
    return Server != nullptr;
}

void GuildWarManager::GetGuildWarStatus(ServerCall<GetGuildWarStatusResponse>::Callback callback) {
    if (HasServer("GetGuildWarStatus")) StartCoroutine(Service::GetGuildWarStatus(*Server, std::move(callback)));
}

void GuildWarManager::GetEventRankings(RankingsCallback callback) {
    if (!HasServer("GetEventRankings")) return;
    // Without a war record the request still goes out, with event id 0.
    const int eventID = _currentGuildWar ? _currentGuildWar->EventID : 0;
    StartCoroutine(Service::GetEventRankings(*Server, eventID, std::move(callback)));
}

void GuildWarManager::GetGuildEventRankings(int eventID, RankingsCallback callback) {
    if (HasServer("GetGuildEventRankings"))
        StartCoroutine(Service::GetGuildEventRankings(*Server, eventID, std::move(callback)));
}

// Starts no coroutine itself, unlike the other requests, so nothing is sent from here until the
// caller runs the routine. Without a server the caller gets a default-constructed routine.
engine::Routine GuildWarManager::GetCurrentMatchRankings(bool forOpponent, RankingsCallback callback) {
    if (!HasServer("GetCurrentMatchRankings")) return {};
    return Service::GetGuildWarRankingsForCurrentMatch(*Server, forOpponent, std::move(callback));
}

// Passes no event id, so it does not depend on a held war record.
void GuildWarManager::GetGuildWarHistory(RankingsCallback callback) {
    if (HasServer("GetGuildWarHistory")) StartCoroutine(Service::GetGuildWarHistory(*Server, std::move(callback)));
}

void GuildWarManager::GetGuildWarMatchRankings(RankingsCallback callback) {
    if (HasServer("GetGuildWarMatchRankings"))
        StartCoroutine(Service::GetGuildWarMatchRankings(*Server, std::move(callback)));
}
