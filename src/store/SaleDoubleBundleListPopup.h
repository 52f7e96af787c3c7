#pragma once
// Two offers side by side: two bundle panels, or two sale item popups embedded in this one. In
// the panel form the popup reports the visit under both names joined by "/"; in the sale-item
// form each half reports and buys on its own and the popup reports nothing itself.
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "store/SaleBundleListPopup.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class SaleItemPopup;
class ServiceStoreItemData;

class SaleDoubleBundleListPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SaleDoubleBundleListPopup";

    engine::Handle<engine::GameObject> _bundleListContainer;
    SaleBundlePanel _bundleListView1, _bundleListView2;
    engine::Handle<engine::GameObject> _saleItemContainer;
    engine::Handle<SaleItemPopup> _saleItemPopupUp1, _saleItemPopupUp2;

    using Popup::Init;
    SaleDoubleBundleListPopup& Init(std::shared_ptr<ServiceStoreItemData> item1,
                                    std::shared_ptr<ServiceStoreItemData> item2, StoreNavigationData navigationData,
                                    bool saleItemPopupSkin);
    void OnBuyItem1();
    void OnBuyItem2();
    void OnHide() override;

    const std::string& BundleName() const { return _bundleName; }

    static void RegisterTemplate();

  private:
    void BuyItem(const std::shared_ptr<ServiceStoreItemData>& item);

    std::shared_ptr<ServiceStoreItemData> _model1, _model2;
    StoreNavigationData _navigationData;
    std::string _bundleName;
    bool _saleItemPopupSkin = false;
};
