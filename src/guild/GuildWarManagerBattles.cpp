/*
 * Starts the guild war battle request as a coroutine of the manager. The next-battle overload
 * wraps its callback and passes it to the typed one, which checks for a server.
 */
#include "core/SLog.h"
#include "guild/GuildWarManager.h"
#include "responses/DrovakMobileService.h"
#include "responses/HeaderResponses.h"

bool GuildWarManager::FightGuildWar(std::function<void(FightGuildWarResponse&)> callback) {
    if (!Server) {
        SLog::Manager::Error("GuildWarManager | FightGuildWar | no server to tell");
        return false;
    }
    StartCoroutine(DrovakMobileService::FightGuildWar(*Server, std::move(callback)));
    return true;
}

bool GuildWarManager::FightGuildWar(NextBattleCallback callback) {
    // The explicit std::function type selects the other overload.
    return FightGuildWar(std::function<void(FightGuildWarResponse&)>(
        [callback = std::move(callback)](FightGuildWarResponse& response) {
            // The wrapping lambda is never empty, so an empty callback must be caught here.
            if (callback) callback(response);
        }));
}
