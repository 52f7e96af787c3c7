#pragma once
// The player's own VIP rank and points, on the HUD, in the shop's header and in the rank popup.
#include "ui/home/VIPRankBar.h"

class VIPRankBarPlayer : public VIPRankBar {
  public:
    void Init();

  protected:
    void RefreshContent() override;
};
