/*
 * Keeps the account's user id, password and sync refusal in the player preferences. The key names
 * are worked out on each call from AppInfo::TargetServer(), so changing the target server also
 * changes which stored account is seen.
 */
#include "core/AccountPrefs.h"

#include "core/AppInfo.h"
#include "engine/PlayerPrefs.h"

namespace {

// Not passed through AccountKey, so one refusal covers every target server.
constexpr const char* kNoSync = "no_sync";

std::string AccountKey(const char* name) {
    std::string key = name;
    // Staging and Production share the plain keys.
    if (AppInfo::TargetServer() == GameServer::Development) key += "_debug";
    return key;
}

}  // namespace

std::string AccountPrefs::UserIdPref() {
    return AccountKey("user_id");
}

std::string AccountPrefs::PasswordPref() {
    return AccountKey("password");
}

bool AccountPrefs::HasUserID() {
    return engine::PlayerPrefs::HasKey(UserIdPref());
}

std::string AccountPrefs::UserID() {
    std::string userId = engine::PlayerPrefs::GetString(UserIdPref(), "");
    if (userId.empty() || Password().empty()) return {};
    return userId;
}

std::string AccountPrefs::Password() {
    return engine::PlayerPrefs::GetString(PasswordPref(), "");
}

bool AccountPrefs::SetCredentials(const std::string& userId, const std::string& password) {
    return engine::PlayerPrefs::SetStrings({{UserIdPref(), userId}, {PasswordPref(), password}});
}

// The key's presence is the answer; its value is not read.
bool AccountPrefs::NoSync() {
    return engine::PlayerPrefs::HasKey(kNoSync);
}

void AccountPrefs::StopSync() {
    engine::PlayerPrefs::SetInt(kNoSync, 1);
}

void AccountPrefs::ResetSync() {
    engine::PlayerPrefs::DeleteKey(kNoSync);
}
