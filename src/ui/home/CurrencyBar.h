#pragma once
// A currency on the HUD: its quantity, redrawn on each currency change, and a tap that opens the
// shop where it is sold unless an action is set. HardCurrencyBar (gems), SoftCurrencyBar (coins)
// and MetaCurrencyBar (the configured meta currency item) differ in what they count and open.
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class CurrencyBar : public engine::Component {
  public:
    engine::Handle<engine::Label> QuantityText;

    void SetOnTap(std::function<void()> action) { _OnTap = std::move(action); }
    void OnTap();
    virtual void Refresh();

    void Awake() override;
    void Start() override;

  protected:
    virtual int Quantity() const = 0;
    virtual void OpenShop() = 0;

  private:
    void OnCurrencyUpdated() { Refresh(); }

    std::function<void()> _OnTap;
};
