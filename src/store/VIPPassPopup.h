#pragma once
// The VIP pass offer: the store item's name, description and price, with the place the player
// came from kept for the purchase.
#include <memory>

#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceStoreItemData;

class VIPPassPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/VIPPassPopup";

    engine::Handle<engine::Label> Title;
    engine::Handle<engine::Label> Description;
    engine::Handle<engine::Label> Price;

    using Popup::Init;
    VIPPassPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation);
    const std::shared_ptr<ServiceStoreItemData>& Item() const { return item_; }
    const StoreNavigationData& Navigation() const { return navigation_; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> item_;
    StoreNavigationData navigation_;
};
