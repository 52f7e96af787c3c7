#pragma once
// How the purchase of a store item is presented, whatever the player tapped to buy it: the first
// matching row opens the card pool, bundle choice, bundle list, leader, sale item, slider, tiered
// or step box popup, or buys at once. The offer popups are reached by name through openers the
// composition root installs, so the store needs none of their headers; a popup without an opener
// is logged once per prompt and the item is offered as a plain sale (or bought at once).
#include <functional>
#include <memory>
#include <string>

#include "ui/StoreNavigationData.h"

class ServiceCardData;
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

    using ItemPtr = std::shared_ptr<ServiceStoreItemData>;
    // Loads the named popup, initialises it with the item and the visit and shows it; false when it
    // could not be loaded.
    using Opener = std::function<bool(const ItemPtr& item, const StoreNavigationData& navigation)>;
    // The leader sale popup: the leader's card, the locked message (empty when unlocked) and what
    // its buy button does.
    using LeaderOpener =
        std::function<bool(const ItemPtr& item, const StoreNavigationData& navigation,
                           std::shared_ptr<ServiceCardData> leader, const std::string& lockedMessage,
                           std::function<void(ItemPtr)> onBuy)>;
    // The shop slider popup: minimum, maximum and start; onConfirm gets the chosen quantity and a
    // way to hide the popup.
    using SliderOpener = std::function<bool(const ItemPtr& item, const StoreNavigationData& navigation, int minimum,
                                            int maximum, int start,
                                            std::function<void(int quantity, std::function<void()> hide)> onConfirm)>;

    static constexpr const char* kCardpoolPopup = "CardpoolPopup";
    static constexpr const char* kBundleChoicePopup = "BundleChoicePopup";
    static constexpr const char* kAlternativeBundleListPopup = "SaleBundleListAlternativePopup";
    static constexpr const char* kBundleListPopup = "SaleBundleListPopup";
    static constexpr const char* kSaleItemPopup = "SaleItemPopup";
    static constexpr const char* kTieredIAPPopup = "TieredIAPPopup";
    static constexpr const char* kStepBoxPopup = "StepBoxPopup";

    // An empty opener removes the name's.
    static void SetOpener(const std::string& popupName, Opener opener);
    static void SetLeaderOpener(LeaderOpener opener);
    static void SetSliderOpener(SliderOpener opener);
    // Every opener removed (tests).
    static void ClearOpeners();

    static Row RowFor(const ServiceStoreItemData& item);
    static void ShowPurchasePrompt(const ItemPtr& item, const StoreNavigationData& navigation);
    // The largest quantity the player can buy at once; 0 for a real-money item or a price of 0.
    static int CalculateMaxSliderValue(const ServiceStoreItemData& storeItem);
    static void OnBuyItemClick(const ItemPtr& item, const StoreNavigationData& navigation);
    static void ShowOfferwall(const ItemPtr& item, const StoreNavigationData& navigation);
    static void ShowHeroInfo(const ItemPtr& item, const StoreNavigationData& navigation);
    static void ShowShopSlider(const ItemPtr& item, const StoreNavigationData& navigation);
    // The leader sale popup of a leader card at level 10; false when it has no opener.
    static bool ShowLeaderSale(const ItemPtr& item, const StoreNavigationData& navigation,
                               const std::string& lockedMessage, std::function<void(ItemPtr)> onBuy);

  private:
    // Opens the named popup; without an opener (or when it fails) offers the item as a sale.
    static void Open(const char* popupName, const ItemPtr& item, const StoreNavigationData& navigation);
    // The rows past the step box's: a priced item's sale popup, the slider, or a purchase at once.
    static void ShowAsSale(const ItemPtr& item, const StoreNavigationData& navigation);
};
