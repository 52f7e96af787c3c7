#pragma once
// The player's account credentials and sign-in.
#include <string>

#include "core/GameManager.h"

class AuthenticationManager : public GameManager {
  public:
    static std::string UserIdPref();
    // The user-id key exists at all, even holding the empty text.
    static bool HasUserID();

    void Startup() override;
    void Shutdown() override;
};
