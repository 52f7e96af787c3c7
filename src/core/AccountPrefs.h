#pragma once
// The stored account credentials, read by the transport and the registry below the account
// manager. On the development server both keys carry the suffix "_debug", decided anew on every
// access. AuthenticationManager is the front door; this is what the lower folders can reach.
#include <string>

class AccountPrefs {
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
    static void StopSync();
    static void ResetSync();
};
