#include "guild/GuildWarManager.h"

void GuildWarManager::Startup() {
    _status = TManagerStatus::Started;
}

void GuildWarManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
