#pragma once
// The VIP pass offer: the store item's price in every cost display, its object template and its
// offer style, bought through the store with touch off until the reply; a successful purchase
// closes it. The place the player came from is kept for the purchase and reported on opening.
#include <memory>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class OfferStyleSkinner;
class ServiceStoreItemData;
class ShopCostDisplay;

class VIPPassPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/VIPPassPopup";

    // Left as the template has them.
    engine::Handle<engine::Label> ItemNameText;
    engine::Handle<engine::Label> ItemDescriptionText;
    std::vector<engine::Handle<ShopCostDisplay>> CostDisplays;
    engine::Handle<AssetPrefab> Asset;
    engine::Handle<::OfferStyleSkinner> OfferStyleSkinner;

    using Popup::Init;
    VIPPassPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigationData);
    void OnBuyItem();

    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model; }
    const StoreNavigationData& Navigation() const { return _navigationData; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> model;
    StoreNavigationData _navigationData;
};
