#pragma once
// The player's VIP rank on the HUD. In its least form it shows the player's VIP rank number (0
// without VIP data); the store grows the rank bar into it.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class VIPRankBarPlayer : public engine::Component {
  public:
    engine::Handle<engine::Label> RankText;

    void Init();
};
