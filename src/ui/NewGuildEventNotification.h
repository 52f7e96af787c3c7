#pragma once
// The "new" marker of the guild events: a new guild war or a new siege. Refreshed on
// "EVENTS_UPDATED"; when created it hides itself and looks only when a war or a siege exists.
#include "engine/Component.h"

class NewGuildEventNotification : public engine::Component {
  public:
    void Start() override;
    void OnDestroy() override;
    void Refresh();
};
