#pragma once
// The bundle list popup: one bundle's panel (name, contents, price and buy button), a description
// and a drop-rate button. Buying goes through the store with the popup's touch off until the
// reply; a successful purchase hides the popup.
#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class BundleContentScroller;
class ServiceStoreItemData;
class ShopCostDisplayAutoSizeIAP;

class SaleBundleListView;

// The shop's bundle panel placed in these popups, with handles to the parts the popups read.
struct SaleBundlePanel {
    engine::Handle<engine::GameObject> Root;
    engine::Handle<SaleBundleListView> View;
    engine::Handle<engine::Label> Name;
    engine::Handle<BundleContentScroller> Contents;
    engine::Handle<ShopCostDisplayAutoSizeIAP> Cost;
    engine::Handle<engine::Button> Buy;

    // The buy button runs onBuy; the contents list shows when forced or when the bundle asks for it
    // (its reward list, or the alternative layout).
    void Init(Popup& owner, const std::shared_ptr<ServiceStoreItemData>& item, std::function<void()> onBuy,
              bool forceContents);
    // Builds the panel and its parts under the parent.
    static SaleBundlePanel Build(engine::GameObject& parent, const char* name, engine::Vector3 at);
};

namespace salebundle {

// Buys one of the item (with its choice id) through the store, the popup's touch off until the
// reply; a true result hides the popup.
void Buy(Popup& popup, const std::shared_ptr<ServiceStoreItemData>& item, const StoreNavigationData& navigation);
// The drop rates as a message.
void ShowDropRates(const ServiceStoreItemData& item);

}  // namespace salebundle

class SaleBundleListPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SaleBundleListPopup";

    engine::Handle<engine::GameObject> _infoButton;
    SaleBundlePanel _bundleListView;
    engine::Handle<engine::Label> _description;

    using Popup::Init;
    SaleBundleListPopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigationData,
                              const std::string& description = {});
    void OnBuyItem();
    void OnInfoButtonPressed();
    void OnHide() override;

    const std::shared_ptr<ServiceStoreItemData>& Item() const { return _model; }
    const StoreNavigationData& Navigation() const { return _navigationData; }

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> _model;
    StoreNavigationData _navigationData;
};
