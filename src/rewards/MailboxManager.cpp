#include "rewards/MailboxManager.h"

void MailboxManager::Startup() {
    _status = TManagerStatus::Started;
}

void MailboxManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
