#pragma once
// The player's account credentials and sign-in. The credentials live in the preferences store
// (AccountPrefs, which the transport below this folder reads too).
#include <string>

#include "core/AccountPrefs.h"
#include "core/GameManager.h"

namespace engine {
class HttpForm;
}

class AuthenticationManager : public GameManager {
  public:
    static std::string UserIdPref() { return AccountPrefs::UserIdPref(); }
    static std::string PasswordPref() { return AccountPrefs::PasswordPref(); }
    static bool HasUserID() { return AccountPrefs::HasUserID(); }
    static std::string UserID() { return AccountPrefs::UserID(); }
    static void SetUserID(const std::string& userId) { AccountPrefs::SetUserID(userId); }
    static std::string Password() { return AccountPrefs::Password(); }
    static void SetPassword(const std::string& password) { AccountPrefs::SetPassword(password); }
    static bool HasCredentials() { return AccountPrefs::HasCredentials(); }
    static bool NoSync() { return AccountPrefs::NoSync(); }
    void StopSync() { AccountPrefs::StopSync(); }
    void ResetSync() { AccountPrefs::ResetSync(); }

    void Startup() override;
    void Shutdown() override;

    // Common form field of every request: "no_sync" while NoSync.
    void APIFields(engine::HttpForm& form) const;
};
