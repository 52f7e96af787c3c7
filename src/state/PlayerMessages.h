#pragma once
// The player's requests are built by AccountMessages; the player manager names its preference
// list through here.
#include "net/responses/AccountMessages.h"

class PlayerMessages {
  public:
    // Integer preferences in the order they are written and sent.
    using PrefsMap = AccountMessages::PrefsMap;
};
