#pragma once
// The price widget of the store: a price text with a coin, gem or item-currency icon, "Free" for a
// zero price, a discount badge and the price before the discount. Every form of ShowCost ends in
// the one taking the price as text. The item-currency icon loads the item's own small object, its
// object at half scale, or the generic challenge item icon dressed with the item's sprite.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"

class AssetPrefab;
class ServiceStoreItemData;
class StepBoxTierData;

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

    // A real-money product's localised price text and value, as the store knows them.
    struct ProductPrice {
        std::string text;
        double value = 0;
    };
    using PriceLookup = std::function<ProductPrice(const std::string& productID)>;
    // Filled by the composition root with the in-app purchase manager's prices; without it a
    // real-money price reads "?".
    static void SetPriceLookup(PriceLookup lookup);
    static ProductPrice Price(const std::string& productID);

    static constexpr const char* kItemIconTemplate = "ChallengeItemIcon";

    virtual void ShowCost(const ServiceStoreItemData& storeItem);
    virtual void ShowTierCost(const StepBoxTierData& tierItem);
    virtual void ShowCost(double cost, bool isPremium, int itemID, bool showCurrencyIcon,
                          const std::string& discountText, double discountValue);
    virtual void ShowCost(std::string costText, double costValue, bool isPremium, int itemID,
                          bool showCurrencyIcon, const std::string& discountText, double discountValue);
    virtual void Refresh();

    void Awake() override;

    // The widget's parts under the object: the price text, the three icons, the discount badge
    // with its text, the price before the discount.
    template <class T = ShopCostDisplay>
    static T& AddTo(engine::GameObject& object) {
        T& display = object.AddComponent<T>();
        BuildParts(object, display);
        return display;
    }
    // The generic item icon of the application's own bundle, once per engine.
    static void RegisterTemplates();

  protected:
    // The loader on the item-currency icon, if it carries one.
    AssetPrefab* ItemIconLoader() const;

  private:
    static void BuildParts(engine::GameObject& object, ShopCostDisplay& display);
    void LoadItemIcon(int itemID);

    bool _awaken = false;
    bool _waitingAwake = false;
};
