#pragma once
// The player's coins; a tap opens the shop on its packs tab.
#include "ui/home/CurrencyBar.h"

class SoftCurrencyBar : public CurrencyBar {
  protected:
    int Quantity() const override;
    void OpenShop() override;
};
