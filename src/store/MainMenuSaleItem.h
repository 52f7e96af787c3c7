#pragma once
// One of the home screen's offer widgets: the catalogue's main-menu offers ordered by priority,
// and the one at this widget's place among them, with its visual in the offer's style, its
// countdown or per-player limit and its discount. A widget without an offer at its place hides.
#include <memory>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"

class OfferStyleSkinner;
class ServiceStoreItemData;
class ShopAsset;
class TimeTicker;

class MainMenuSaleItem : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/Home/MainMenuSaleItem";
    static constexpr const char* kNavElement = "main_menu_sale_item";

    engine::Handle<ShopAsset> storeItemVisual;
    engine::Handle<engine::Button> button;
    engine::Handle<engine::Label> text;
    engine::Handle<TimeTicker> timeTicker;
    engine::Handle<::OfferStyleSkinner> offerStyleSkinner;
    engine::Handle<engine::GameObject> discountBadge;
    engine::Handle<engine::Label> discountText;
    int priorityOffset = 0;

    const std::shared_ptr<ServiceStoreItemData>& StoreItem() const { return storeItem_; }
    bool Listening() const { return subscription_ != 0; }

    void Refresh();
    void OnTap();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> storeItem_;
    int subscription_ = 0;
    bool started_ = false;
};
