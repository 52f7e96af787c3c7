#pragma once
// The stored account credentials, read by the transport and the registry below the account
// manager. On the development server both keys carry the suffix "_debug", decided anew on every
// access. AuthenticationManager is the front door; this is what the lower folders can reach.
//
// An account counts only when it is whole: a user id without its password (a store written by a
// process that ended between the two) is no account, so no request ever carries a user id
// without the password that goes with it. Both are written in one transaction.
#include <string>

class AccountPrefs {
  public:
    static std::string UserIdPref();
    static std::string PasswordPref();
    // The user-id key exists at all, even holding the empty text.
    static bool HasUserID();
    // The stored account's user id; empty when there is no whole account.
    static std::string UserID();
    // The stored password; empty when the key is missing.
    static std::string Password();
    // Stores both or neither; false (logged by the store) when nothing was written.
    static bool SetCredentials(const std::string& userId, const std::string& password);
    static bool HasCredentials() { return !UserID().empty(); }
    // The player refused an account switch.
    static bool NoSync();
    static void StopSync();
    static void ResetSync();
};
