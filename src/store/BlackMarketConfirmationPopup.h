#pragma once
// The confirmation before a black market purchase: the offer's name in a frame that widens with
// it, its description, its cost and the offer's own view; the buy button sends the purchase.
#include <memory>

#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/UiLabel.h"
#include "ui/Popup.h"
#include "ui/StoreNavigationData.h"

class BlackMarketItemView;
class ServiceStoreItemData;
class ShopCostDisplay;

class BlackMarketConfirmationPopup : public Popup {
  public:
    static constexpr const char* kTemplate = "Prefabs/Popups/BlackMarketConfirmationPopup";
    static constexpr float kNameFrameScale = 120;
    static constexpr float kNameFrameMinimum = 105;

    engine::Handle<engine::Label> nameLabel, descriptionText;
    engine::Handle<engine::SlicedSprite> nameFrame;
    engine::Handle<ShopCostDisplay> costDisplay;
    engine::Handle<engine::GameObject> buyButton;
    engine::Handle<BlackMarketItemView> itemView;

    using Popup::Init;
    BlackMarketConfirmationPopup& Init(std::shared_ptr<ServiceStoreItemData> offer,
                                       const StoreNavigationData& navigation);
    void OnBuyItem();
    void OnHide() override;

    const std::shared_ptr<ServiceStoreItemData>& Offer() const { return offer_; }
    static float NameFrameWidth(float preferredWidth);

    static void RegisterTemplate();

  private:
    std::shared_ptr<ServiceStoreItemData> offer_;
    StoreNavigationData navigation_;
};
