#include "guild/ChatManager.h"

void ChatManager::Startup() {
    _status = TManagerStatus::Started;
}

void ChatManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void ChatManager::Disconnect() {
    // No chat service is reached yet: the request is kept.
    ++_disconnectRequests;
}

void ChatManager::ResetLastStoredMessageId() {
    _lastStoredMessageId = 0;
}
