/*
 * Starts a siege fight; the slot is recorded before the server check, so LastSlotID changes even
 * when nothing is sent and false is returned.
 */
#include "core/SLog.h"
#include "guild/GuildSiegeManager.h"
#include "net/GameServiceResponse.h"
#include "responses/DrovakMobileService.h"

bool GuildSiegeManager::FightGuildSiege(int slotID, NextBattleCallback callback) {
    _lastSlotID = slotID;
    if (!Server) {
        SLog::Manager::Error("GuildSiegeManager | FightGuildSiege | no server to tell");
        return false;
    }
    StartCoroutine(DrovakMobileService::FightGuildSiege(*Server, slotID, std::move(callback)));
    return true;
}
