#pragma once
// The purchase popup of a single store item: its name, description (or the caller's replacement),
// quantity and price, with the place the player came from kept for the purchase.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceStoreItemData;

class SaleItemPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SaleItemPopup";

    engine::Handle<engine::Label> ItemNameText;
    engine::Handle<engine::Label> ItemDescription;
    engine::Handle<engine::Label> ItemQuantity;
    engine::Handle<engine::Label> ItemPrice;

    using Popup::Init;
    // A non-empty description replaces the item's own. The caller shows the popup.
    SaleItemPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation,
                        const std::string& descOverride);
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return model_; }
    const StoreNavigationData& Navigation() const { return navigationData_; }

    // The price as the item is paid: the platform's price text, the item-currency amount, or the
    // gems or coins.
    static std::string PriceText(const ServiceStoreItemData& item);

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> model_;
    StoreNavigationData navigationData_;
};
