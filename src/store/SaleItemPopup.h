#pragma once
// The purchase popup of a single store item: its name, description (or the caller's replacement),
// quantity and price, with the item's object template, card or picture, its offer style and its
// drop rates; buying goes through the store with the popup's touch off until the reply. The
// place the player came from is kept for the purchase and reported on showing and leaving.
#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPrefab.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class CardView;
class OfferStyleSkinner;
class ServiceStoreItemData;
class ShopCostDisplayAutoSizeIAP;

class SaleItemPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SaleItemPopup";
    static constexpr const char* kConfirmMessage = "Are you sure?";
    static constexpr const char* kFallbackPicture = "pack1";

    engine::Handle<engine::Label> ItemNameText;
    engine::Handle<engine::Label> ItemDescription;
    engine::Handle<engine::Label> ItemQuantity;
    engine::Handle<engine::Label> ItemPrice;
    std::vector<engine::Handle<ShopCostDisplayAutoSizeIAP>> CostDisplays;
    // The classic display: the item's object template, a single card, or its picture.
    engine::Handle<engine::GameObject> Content;
    engine::Handle<engine::SpriteView> ItemImage;
    engine::Handle<AssetPrefab> Prefab;
    engine::Handle<CardView> _singleCardPreview;
    engine::Handle<OfferStyleSkinner> OfferStyle;
    engine::Handle<engine::GameObject> DropRateButton;

    using Popup::Init;
    // A non-empty description replaces the item's own. The caller shows the popup.
    SaleItemPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation,
                        const std::string& descOverride);
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model_; }
    const StoreNavigationData& Navigation() const { return navigationData_; }

    // With the item's confirmation asked first when it requires one.
    void OnBuyItem();
    void OnDropRateButtonPressed();

    // The price as the item is paid: the platform's price text, the item-currency amount, or the
    // gems or coins.
    static std::string PriceText(const ServiceStoreItemData& item);

    static void RegisterTemplate();

    void OnHide() override;

  private:
    void Buy();
    void ShowClassic();
    void PrepareLoaded(engine::GameObject* loaded);

    std::shared_ptr<ServiceStoreItemData> model_;
    StoreNavigationData navigationData_;
};
