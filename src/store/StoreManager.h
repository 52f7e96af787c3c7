#pragma once
// The store catalogue and the black market. Starts at once; the catalogue is the latest reply's
// "store_items", the black market its "black_market".
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/LeaveNeighbours.h"
#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/IStoreCatalog.h"
#include "rewards/RewardNeighbours.h"
#include "ui/BadgeNeighbours.h"
#include "ui/ScreenNeighbours.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/HomeSceneNeighbours.h"

class ServiceBlackMarketData;
class ServiceStoreItemData;

class StoreManager : public GameManager,
                     public IStoreCatalog,
                     public IStoreItemDisplay,
                     public IRewardStore,
                     public IHomeStore,
                     public IDailyGiftStore,
                     public ILeaveStore {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The lowest positive coin price among the items sold for coins alone (no gems, no real money,
    // no item currency, no ad); the largest integer when there is none (StoreManagerCosts.cpp).
    int MinimumItemCost() const override;
    // Gems to finish a leader training with that many seconds left: (seconds / 3600) raised to the
    // configuration's training exponent, times its training base, rounded up.
    static int GetTrainingFinishNowCost(float secondsRemaining);

    const std::vector<std::shared_ptr<ServiceStoreItemData>>& storeItems() const override {
        return _storeItems;
    }
    // Raised when a reply replaced the store items.
    engine::UiEvent<> OnItemsUpdated;
    engine::UiEvent<>& ItemsUpdated() override { return OnItemsUpdated; }
    // None before the first reply that carried "black_market".
    const std::shared_ptr<ServiceBlackMarketData>& BlackMarketData() const { return _blackMarketData; }

    // IStoreCatalog.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const override;
    std::optional<std::vector<int>> BlackMarketItemIDs() const override;

    // The player holds the item-currency amount (if any), enough gems and enough coins.
    bool CanBuyItem(const ServiceStoreItemData& item) const override;
    // A purchase asked of the store: the item, where it was asked from, how many, the chosen option
    // and whether it was a buy-more or buy-multiple.
    struct PurchaseRequest {
        std::shared_ptr<ServiceStoreItemData> item;
        StoreNavigationData navigation;
        int quantity = 1;
        int choiceID = -1;
        bool buyMore = false;
        bool buyMultiple = false;
    };
    // Runs the purchase of the item by its kind. Until the purchase flows are built, the request is
    // recorded and logged, and the callback is not called.
    void BuyItem(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                 std::function<void()> callback, int quantity, int choiceID, Popup* originPopup, bool buyMore,
                 bool buyMultiple) override;
    const std::vector<PurchaseRequest>& PurchaseRequests() const { return _purchaseRequests; }

    // Asks the current screen or the store popup that listens to show the store item's purchase prompt.
    engine::UiEvent<int, const StoreNavigationData&> OnDisplayStoreItem;
    // IStoreItemDisplay: raises OnDisplayStoreItem when it has listeners.
    void DisplayStoreItem(int storeItemId, const StoreNavigationData& navigation) override;

    // IHomeStore.
    // The first item whose first inventory grant is that item; none when no item grants it first.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByInventoryItemID(int inventoryItemID) const override;
    // Sends "getStoreData"; the reply's catalogue is read before the callback runs.
    void Refresh(std::function<void()> callback) override;
    // Offers come with the store's screens; until then no offer is due, and nothing is shown.
    void CheckForOfferDisplay() override;
    void ProcessUnclaimedPurchases() override;
    void ShowPurchasePrompt(const std::shared_ptr<ServiceStoreItemData>& item,
                            const StoreNavigationData& navigation) override;
    engine::UiEvent<int, const StoreNavigationData&>& DisplayStoreItemEvent() override { return OnDisplayStoreItem; }
    Popup* LoadVIPPassPopup(const std::shared_ptr<ServiceStoreItemData>& item,
                            const StoreNavigationData& navigation) override;
    Popup* LoadSlotMachinePopup() override;

  private:
    void Unregister();

    std::vector<std::shared_ptr<ServiceStoreItemData>> _storeItems;
    std::shared_ptr<ServiceBlackMarketData> _blackMarketData;
    std::vector<PurchaseRequest> _purchaseRequests;
};
