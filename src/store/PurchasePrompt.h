#pragma once
// How the purchase of a store item is presented, whatever the player tapped to buy it: the first
// matching row opens the card pool, bundle choice, bundle list, leader, sale item, slider, tiered
// or step box popup, or buys at once.
#include <memory>

#include "ui/StoreNavigationData.h"

class ServiceStoreItemData;

class PurchasePrompt {
  public:
    // The row of the presentation, in the table's order (1 to 11).
    enum class Row {
        Cardpool = 1,
        BundleChoice,
        Offerwall,
        AlternativeBundleList,
        BundleList,
        HeroInfo,
        SaleItem,
        ShopSlider,
        BuyAtOnce,
        TieredIAP,
        StepBox
    };

    static Row RowFor(const ServiceStoreItemData& item);
    static void ShowPurchasePrompt(const std::shared_ptr<ServiceStoreItemData>& item,
                                   const StoreNavigationData& navigation);
    // The largest quantity the player can buy at once; 0 for a real-money item or a price of 0.
    static int CalculateMaxSliderValue(const ServiceStoreItemData& storeItem);
    static void OnBuyItemClick(const std::shared_ptr<ServiceStoreItemData>& item,
                               const StoreNavigationData& navigation);
    static void ShowHeroInfo(const std::shared_ptr<ServiceStoreItemData>& item,
                             const StoreNavigationData& navigation);
    static void ShowShopSlider(const std::shared_ptr<ServiceStoreItemData>& item,
                               const StoreNavigationData& navigation);
};
