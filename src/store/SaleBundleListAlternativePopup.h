#pragma once
// The bundle list popup in the layout the server can ask for: with the configuration switch on,
// a bundle of at most one reward drops its contents list and shows only a large description.
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "store/SaleBundleListPopup.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class ServiceStoreItemData;

class SaleBundleListAlternativePopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/SaleBundleListAlternativePopup";

    engine::Handle<engine::GameObject> _infoButton;
    SaleBundlePanel _bundleListView;
    engine::Handle<engine::GameObject> _rewardsContainer, _bigDescriptionContainer, _smallDescriptionContainer;
    std::vector<engine::Handle<engine::Label>> _descriptions;

    using Popup::Init;
    SaleBundleListAlternativePopup& Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigationData);
    void OnBuyItem();
    void OnInfoButtonPressed();
    void OnHide() override;

    // Every reward list entry and every currency amount above 0.
    static int RewardCount(const ServiceStoreItemData& item);

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> _model;
    StoreNavigationData _navigationData;
};
