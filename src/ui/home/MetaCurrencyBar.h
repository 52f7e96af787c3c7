#pragma once
// The meta currency item's count. The bar hides itself when no meta currency is configured; its
// contents appear once the player holds some or has passed level 2, and stay from then on
// ("ShowMetaCurrency"). A tap opens the shop on its packs tab.
#include "engine/GameObject.h"
#include "ui/home/CurrencyBar.h"

class MetaCurrencyBar : public CurrencyBar {
  public:
    engine::Handle<engine::GameObject> Contents;

    void Start() override;
    void Refresh() override;

  protected:
    int Quantity() const override;
    void OpenShop() override;

  private:
    static int MetaCurrencyID();
};
