#include "core/AuthenticationManager.h"

#include "core/AppInfo.h"
#include "engine/HttpForm.h"
#include "engine/PlayerPrefs.h"

namespace {

constexpr const char* kNoSync = "no_sync";

std::string AccountKey(const char* name) {
    std::string key = name;
    if (AppInfo::TargetServer() == GameServer::Development) key += "_debug";
    return key;
}

}  // namespace

std::string AuthenticationManager::UserIdPref() {
    return AccountKey("user_id");
}

std::string AuthenticationManager::PasswordPref() {
    return AccountKey("password");
}

bool AuthenticationManager::HasUserID() {
    return engine::PlayerPrefs::HasKey(UserIdPref());
}

std::string AuthenticationManager::UserID() {
    return engine::PlayerPrefs::GetString(UserIdPref(), "");
}

void AuthenticationManager::SetUserID(const std::string& userId) {
    engine::PlayerPrefs::SetString(UserIdPref(), userId);
}

std::string AuthenticationManager::Password() {
    return engine::PlayerPrefs::GetString(PasswordPref(), "");
}

void AuthenticationManager::SetPassword(const std::string& password) {
    engine::PlayerPrefs::SetString(PasswordPref(), password);
}

bool AuthenticationManager::NoSync() {
    return engine::PlayerPrefs::HasKey(kNoSync);
}

void AuthenticationManager::StopSync() {
    engine::PlayerPrefs::SetInt(kNoSync, 1);
}

void AuthenticationManager::ResetSync() {
    engine::PlayerPrefs::DeleteKey(kNoSync);
}

void AuthenticationManager::Startup() {
    _status = TManagerStatus::Started;
}

void AuthenticationManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

void AuthenticationManager::APIFields(engine::HttpForm& form) const {
    if (NoSync()) form.AddField(kNoSync, kNoSync);
}
