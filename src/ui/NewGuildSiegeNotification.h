#pragma once
// The "new" marker of a guild siege: a siege event the player has not seen that has not ended
// (now strictly before its end). Refreshed on "GUILD_SIEGE_STATUS_UPDATED".
#include "engine/Component.h"

class NewGuildSiegeNotification : public engine::Component {
  public:
    // The condition, shared with the guild event marker.
    static bool IsNewGuildSiege();

    void Start() override;
    void OnDestroy() override;
    void Refresh();
};
