#pragma once
// The store catalogue and the black market. Starts at once; the catalogue is the latest reply's
// "store_items", the black market its "black_market".
#include <memory>
#include <optional>
#include <vector>

#include "core/GameManager.h"
#include "records/IStoreCatalog.h"

class ServiceBlackMarketData;
class ServiceStoreItemData;

class StoreManager : public GameManager, public IStoreCatalog {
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

  private:
    void Unregister();

    std::vector<std::shared_ptr<ServiceStoreItemData>> _storeItems;
    std::shared_ptr<ServiceBlackMarketData> _blackMarketData;
};
