#include "guild/GuildManager.h"

void GuildManager::Startup() {
    _status = TManagerStatus::Started;
}

void GuildManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
