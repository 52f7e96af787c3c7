#pragma once
// One black market offer: a card or a content tile, its name, how many the player may still buy,
// the countdown to the market's end, the cost and a buy button that asks for confirmation.
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiLabel.h"
#include "ui/StoreNavigationData.h"

class CardView;
class ServiceStoreItemData;
class ShopCostDisplay;
class StoreBundleContentView;
class TimeTicker;

class BlackMarketItemView : public engine::Component {
  public:
    static constexpr const char* kTemplate = "Prefabs/BlackMarketItemView";

    engine::Handle<engine::Label> nameLabel;
    engine::Handle<engine::GameObject> availableContainer;
    engine::Handle<engine::Label> availableLabel, quantityLabel;
    // The card view is made from this slot's card template on first use.
    engine::Handle<engine::GameObject> cardProxy;
    engine::Handle<StoreBundleContentView> contentView;
    engine::Handle<TimeTicker> timer;
    engine::Handle<ShopCostDisplay> costDisplay;
    engine::Handle<engine::GameObject> tapArea, backgroundButton, buyButton, soldOut;

    void Init(std::shared_ptr<ServiceStoreItemData> offer, const StoreNavigationData& navigation);
    void BuyItem();
    void ShowDescription();
    TimeTicker* Timer() const { return timer.get(); }

    const std::shared_ptr<ServiceStoreItemData>& Offer() const { return offer_; }
    bool IsCardOffer() const { return cardOffer_; }
    const std::string& Description() const { return description_; }
    CardView* Card();

    void Awake() override;

  private:
    StoreNavigationData navigation_;
    std::shared_ptr<ServiceStoreItemData> offer_;
    bool cardOffer_ = false;
    std::string description_;
    engine::Handle<CardView> card_;
    bool wired_ = false;
};
