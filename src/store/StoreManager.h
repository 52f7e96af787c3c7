#pragma once
// The store catalogue and the black market. Starts at once; the catalogue is the latest reply's
// "store_items", the black market its "black_market".
#include <memory>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "engine/UiEvent.h"
#include "records/IStoreCatalog.h"
#include "ui/BadgeNeighbours.h"
#include "ui/ScreenNeighbours.h"
#include "ui/StoreNavigationData.h"

class ServiceBlackMarketData;
class ServiceStoreItemData;

class StoreManager : public GameManager,
                     public IStoreCatalog,
                     public IStoreItemDisplay,
                     public IDailyGiftStore {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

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

    // Asks the current screen or the store popup that listens to show the store item's purchase prompt.
    engine::UiEvent<int, const StoreNavigationData&> OnDisplayStoreItem;
    // IStoreItemDisplay: raises OnDisplayStoreItem when it has listeners.
    void DisplayStoreItem(int storeItemId, const StoreNavigationData& navigation) override;

  private:
    void Unregister();

    std::vector<std::shared_ptr<ServiceStoreItemData>> _storeItems;
    std::shared_ptr<ServiceBlackMarketData> _blackMarketData;
};
