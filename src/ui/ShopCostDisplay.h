#pragma once
// The price widget of the store: a price text with a coin, gem or item-currency icon, "Free" for a
// zero price, a discount badge and the price before the discount. Every form of ShowCost ends in
// the one taking the price as text.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class ShopCostDisplay : public engine::Component {
  public:
    engine::Handle<engine::Label> CostText;
    engine::Handle<engine::GameObject> SoftCurrencyIcon;
    engine::Handle<engine::GameObject> HardCurrencyIcon;
    engine::Handle<engine::GameObject> ItemCurrencyIcon;
    // Without a shown icon the price text moves to the middle.
    bool Centered = true;
    // Each may be absent.
    engine::Handle<engine::GameObject> DiscountBadge;
    engine::Handle<engine::Label> DiscountText;
    engine::Handle<engine::Label> OriginalPrice;

    virtual void ShowCost(double cost, bool isPremium, int itemID, bool showCurrencyIcon,
                          const std::string& discountText, double discountValue);
    virtual void ShowCost(std::string costText, double costValue, bool isPremium, int itemID,
                          bool showCurrencyIcon, const std::string& discountText, double discountValue);
    virtual void Refresh();

    void Awake() override;

    // The widget's parts under the object: the price text, the three icons, the discount badge
    // with its text, the price before the discount.
    static ShopCostDisplay& AddTo(engine::GameObject& object);

  private:
    bool _awaken = false;
    bool _waitingAwake = false;
};
