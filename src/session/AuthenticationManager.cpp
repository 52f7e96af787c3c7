#include "session/AuthenticationManager.h"

#include "engine/HttpForm.h"

void AuthenticationManager::Startup() {
    _status = TManagerStatus::Started;
}

void AuthenticationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void AuthenticationManager::APIFields(engine::HttpForm& form) const {
    if (NoSync()) form.AddField("no_sync", "no_sync");
}
