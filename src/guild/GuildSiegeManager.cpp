#include "guild/GuildSiegeManager.h"

void GuildSiegeManager::Startup() {
    _status = TManagerStatus::Started;
}

void GuildSiegeManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
