#pragma once
// The store catalogue and the black market. Starts at once; the catalogue is the latest reply's
// "store_items", the black market its "black_market".
#include <memory>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/IStoreCatalog.h"
#include "ui/ScreenNeighbours.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/HomeSceneNeighbours.h"

class ServiceBlackMarketData;
class ServiceStoreItemData;

class StoreManager : public GameManager, public IStoreCatalog, public IStoreItemDisplay, public IHomeStore {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    const std::vector<std::shared_ptr<ServiceStoreItemData>>& storeItems() const { return _storeItems; }
    // None before the first reply that carried "black_market".
    const std::shared_ptr<ServiceBlackMarketData>& BlackMarketData() const { return _blackMarketData; }

    // IStoreCatalog.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const override;
    std::optional<std::vector<int>> BlackMarketItemIDs() const override;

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
};
