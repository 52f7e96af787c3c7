#pragma once
// The player's gems; a tap opens the shop on its currency tab.
#include "ui/home/CurrencyBar.h"

class HardCurrencyBar : public CurrencyBar {
  protected:
    int Quantity() const override;
    void OpenShop() override;
};
