#pragma once
// The first form of the store's offer popups that the purchase prompt opens: each shows the
// offer's name, description and price, buys it through the store on its buy button and reports
// the visit. The leader sale popup shows the leader's card and hands its buy to the caller.
#include <functional>
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "records/ServiceCardData.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"
// The offer popups built in their own files.
#include "store/BundleChoicePopup.h"
#include "store/CardpoolPopup.h"
#include "store/SaleBundleListAlternativePopup.h"
#include "store/SaleBundleListPopup.h"
#include "store/ShopSliderPopup.h"
#include "store/StepBoxPopup.h"
#include "store/TieredIAPPopup.h"

class ServiceStoreItemData;

class StoreOfferPopup : public Popup {
  public:
    engine::Handle<engine::Label> TitleText, DescriptionText, PriceText;

    using Popup::Init;
    StoreOfferPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation);
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return item_; }
    const StoreNavigationData& Navigation() const { return navigation_; }

    // Buys one through the store; a successful reply hides the popup.
    virtual void OnBuy();
    void OnHide() override;

    // The first form's templates, "Prefabs/Popups/" followed by each class name.
    static void RegisterTemplates();

  protected:
    std::shared_ptr<ServiceStoreItemData> item_;
    StoreNavigationData navigation_;
};


class LeaderSalePopup : public StoreOfferPopup {
  public:
    std::function<void(std::shared_ptr<ServiceStoreItemData>)> OnBuyClick;

    using StoreOfferPopup::Init;
    LeaderSalePopup& Init(StoreNavigationData navigation, std::shared_ptr<ServiceCardData> cardData,
                          std::shared_ptr<ServiceStoreItemData> item, const std::string& lockedMessage);
    const std::shared_ptr<ServiceCardData>& CardData() const { return card_; }
    void OnBuy() override;

  private:
    std::shared_ptr<ServiceCardData> card_;
};
