#pragma once
// The quantity slider of a store item: its picture, the running total of unit cost times the
// chosen count, and a drop-rate button when the item has drop rates. The buy button only raises
// OnBuy; the caller buys and hides the popup.
#include <memory>
#include <string>

#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "engine/UiLabel.h"
#include "ui/SliderPopup.h"
#include "ui/StoreNavigationData.h"

class ItemView;
class ServiceStoreItemData;
class ShopAsset;
class ShopItemCostDisplay;

class ShopSliderPopup : public SliderPopup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/ShopSliderPopup";

    engine::Handle<ShopItemCostDisplay> CostDisplay;
    engine::Handle<ShopAsset> StoreVisual;
    // The granted item with the chosen count; the store visual stands in for an item granting none.
    engine::Handle<ItemView> ItemTile;
    engine::Handle<engine::Label> DescriptionText;
    engine::Handle<engine::GameObject> InfoButton;
    engine::UiEvent<ShopSliderPopup&, const std::shared_ptr<ServiceStoreItemData>&, int> OnBuy;

    using SliderPopup::Init;
    ShopSliderPopup& Init(StoreNavigationData navigation, std::shared_ptr<ServiceStoreItemData> item,
                          int minimum, int maximum, int start, bool overrideTitle,
                          const std::string& description);
    void OnShow() override;
    void OnHide() override;
    void OnSliderValueChange(int value) override;

    void OnBuyButtonTap();
    void OnDisplayDropRateButtonTap();
    // The total the cost display shows for the slider's value.
    void UpdateCost();

    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return storeItem_; }
    const StoreNavigationData& Navigation() const { return navigation_; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> storeItem_;
    StoreNavigationData navigation_;
};
