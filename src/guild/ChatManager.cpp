#include "guild/ChatManager.h"

void ChatManager::Startup() {
    _status = TManagerStatus::Started;
}

void ChatManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
