#pragma once
// The "new" marker of a guild war: a war is active with a current war the player has not seen,
// and it has not ended (now strictly before its end). Refreshed on "EVENTS_UPDATED".
#include "engine/Component.h"

class NewGuildWarNotification : public engine::Component {
  public:
    // The condition, shared with the guild event marker.
    static bool IsNewGuildWar();

    void Start() override;
    void OnDestroy() override;
    void Refresh();
};
