// The siege's server messages, built by the service's message table and started on this manager.
#include "core/SLog.h"
#include "guild/GuildSiegeManager.h"
#include "net/GameServiceResponse.h"
#include "responses/BattleResponses.h"
#include "responses/DrovakMobileService.h"

using Service = DrovakMobileService;

// The guard each request here passes before dereferencing Server; on failure it logs the
// operation's name, so the callers add no message of their own.
bool GuildSiegeManager::HasServer(const char* operation) const {
    if (!Server) SLog::Manager::Error(std::string("GuildSiegeManager | ") + operation + " | no server to tell");
    return Server != nullptr;
}

// Only builds the routine: nothing runs until the caller starts it. Without a server the routine
// is empty and the callback is dropped uncalled, as in the other methods here that return one.
engine::Routine GuildSiegeManager::GetGuildSiegeStatus(StatusCallback callback) {
    if (!HasServer("GetGuildSiegeStatus")) return {};
    return Service::GetGuildSiegeStatus(*Server, std::move(callback));
}

// Started on this manager, so the request does not depend on the popup or screen that asked for
// it. Without a server the callback is not called.
void GuildSiegeManager::JoinGuildSiege(StatusCallback callback) {
    if (HasServer("JoinGuildSiege")) StartCoroutine(Service::JoinGuildSiege(*Server, std::move(callback)));
}

// The island popup's DefendIsland runs this routine on itself and redraws in the callback.
engine::Routine GuildSiegeManager::SelectUserGuildSiegeLocation(int slotID, StatusCallback callback) {
    if (!HasServer("SelectUserGuildSiegeLocation")) return {};
    return Service::SelectUserGuildSiegeLocation(*Server, slotID, std::move(callback));
}

// Both lists are passed on unchecked here, so the caller must keep them equally long and in the
// same order.
engine::Routine GuildSiegeManager::SelectGuildSiegeLocation(const std::vector<int>& slotIDs,
                                                            const std::vector<int>& locationIDs,
                                                            StatusCallback callback) {
    if (!HasServer("SelectGuildSiegeLocation")) return {};
    return Service::SelectGuildSiegeLocation(*Server, slotIDs, locationIDs, std::move(callback));
}

void GuildSiegeManager::SetGuildSiegeDefenseDeck(int deckID, StatusCallback callback) {
    if (HasServer("SetGuildSiegeDefenseDeck"))
        StartCoroutine(Service::SetGuildSiegeDefenseDeck(*Server, deckID, std::move(callback)));
}

engine::Routine GuildSiegeManager::GetGuildSiegeHistory(StatusCallback callback) {
    if (!HasServer("GetGuildSiegeHistory")) return {};
    return Service::GetGuildSiegeHistory(*Server, std::move(callback));
}

// forOpponent picks the side of the current match whose rankings are asked for.
engine::Routine GuildSiegeManager::GetGuildSiegeCurrentMatchRankings(bool forOpponent, RankingsCallback callback) {
    if (!HasServer("GetGuildSiegeCurrentMatchRankings")) return {};
    return Service::GetGuildSiegeRankingsForCurrentMatch(*Server, forOpponent, std::move(callback));
}

engine::Routine GuildSiegeManager::GetGlobalGuildSiegeRankings(RankingsCallback callback) {
    if (!HasServer("GetGlobalGuildSiegeRankings")) return {};
    return Service::GetGuildSiegeRankings(*Server, std::move(callback));
}
