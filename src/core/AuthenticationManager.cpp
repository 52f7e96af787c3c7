#include "core/AuthenticationManager.h"

#include "core/AppInfo.h"
#include "engine/PlayerPrefs.h"

std::string AuthenticationManager::UserIdPref() {
    return "user_id";
}

bool AuthenticationManager::HasUserID() {
    return engine::PlayerPrefs::HasKey(UserIdPref());
}

void AuthenticationManager::Startup() {
    _status = TManagerStatus::Started;
}

void AuthenticationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}
