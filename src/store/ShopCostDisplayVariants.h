#pragma once
// The store price widget adapted to its places: a separate text for real-money prices, a button
// whose two states show the same price, and a price that waits behind a loading wheel until the
// platform store's prices are known.
#include "engine/Routine.h"
#include "records/ServiceStoreItemData.h"
#include "ui/ShopCostDisplay.h"

class ShopCostDisplayAutoSizeIAP : public ShopCostDisplay {
  public:
    engine::Handle<engine::Label> _IAPCostText;

    using ShopCostDisplay::ShowCost;
    void ShowCost(const ServiceStoreItemData& storeItem) override;
    void Refresh() override;

    bool isIAP() const { return _isIAP; }

  private:
    bool _isIAP = false;
};

class ShopCostDisplayButton : public ShopCostDisplay {
  public:
    static constexpr const char* kUpState = "UpState";
    static constexpr const char* kDownState = "DownState";

    engine::Handle<ShopCostDisplay> _upState;
    engine::Handle<ShopCostDisplay> _downState;

    using ShopCostDisplay::ShowCost;
    void ShowCost(std::string costText, double costValue, bool isPremium, int itemID, bool showCurrencyIcon,
                  const std::string& discountText, double discountValue) override;
    void Refresh() override {}

    // A state not yet set is the display on the child "UpState" or "DownState".
    void Reset();
};

class ShopItemCostDisplay : public ShopCostDisplay {
  public:
    engine::Handle<engine::GameObject> _loadingWheel;

    using ShopCostDisplay::ShowCost;
    void ShowCost(const ServiceStoreItemData& storeItem) override;

    bool waiting() const { return waiting_.IsRunning(); }

  private:
    static bool StoreReady();
    engine::Routine ShowWhenStoreReady(ServiceStoreItemData storeItem);

    engine::RoutineHandle waiting_;
};
