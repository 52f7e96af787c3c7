#pragma once
// The player's account credentials and sign-in. The credentials live in the preferences store;
// on the development server both keys carry the suffix "_debug", decided anew on every access.
#include <string>

#include "core/GameManager.h"

namespace engine {
class HttpForm;
}

class AuthenticationManager : public GameManager {
  public:
    static std::string UserIdPref();
    static std::string PasswordPref();
    // The user-id key exists at all, even holding the empty text.
    static bool HasUserID();
    // The stored user id; empty when none.
    static std::string UserID();
    static void SetUserID(const std::string& userId);
    // The stored password; empty when the key is missing.
    static std::string Password();
    static void SetPassword(const std::string& password);
    static bool HasCredentials() { return !UserID().empty(); }
    // The player refused an account switch.
    static bool NoSync();
    void StopSync();
    void ResetSync();

    void Startup() override;
    void Shutdown() override;

    // Common form field of every request: "no_sync" while NoSync. The transport lives above this
    // folder, so whoever holds both subscribes it.
    void APIFields(engine::HttpForm& form) const;
};
