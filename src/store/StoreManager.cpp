#include "store/StoreManager.h"

#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceStoreItemData.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void StoreManager::Startup() {
    IStoreCatalog::SetCurrent(this);
    IStoreItemDisplay::SetCurrent(this, Watch());
    IRewardStore::SetCurrent(this, Watch());
    IHomeStore::SetCurrent(this, Watch());
    IDailyGiftStore::SetCurrent(this, Watch());
    ILeaveStore::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void StoreManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void StoreManager::OnDestroy() {
    Unregister();
}

void StoreManager::Unregister() {
    if (IStoreCatalog::Current() == this) IStoreCatalog::SetCurrent(nullptr);
    if (IStoreItemDisplay::Current() == this) IStoreItemDisplay::SetCurrent(nullptr, {});
    if (IRewardStore::Current() == this) IRewardStore::SetCurrent(nullptr, {});
    if (IHomeStore::Current() == this) IHomeStore::SetCurrent(nullptr, {});
    if (IDailyGiftStore::Current() == this) IDailyGiftStore::SetCurrent(nullptr, {});
    if (ILeaveStore::Current() == this) ILeaveStore::SetCurrent(nullptr, {});
}

void StoreManager::DisplayStoreItem(int storeItemId, const StoreNavigationData& navigation) {
    if (OnDisplayStoreItem.listenerCount() > 0) OnDisplayStoreItem.Invoke(storeItemId, navigation);
}

void StoreManager::OnAPIResponse(JSONObject& response) {
    JSONObjectPtr node;
    if (response.TryGetField("store_items", node) && node) {
        _storeItems = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceStoreItemData>(node);
        OnItemsUpdated.Invoke();
    }
    if (response.TryGetField("black_market", node) && node)
        _blackMarketData = ServiceBlackMarketData::Read(node);
}

std::shared_ptr<ServiceStoreItemData> StoreManager::GetStoreItemByID(int itemID) const {
    for (const auto& item : _storeItems) {
        if (item->ItemID == itemID) return item;
    }
    return nullptr;
}

std::optional<std::vector<int>> StoreManager::BlackMarketItemIDs() const {
    if (!_blackMarketData) return std::nullopt;
    std::vector<int> ids;
    if (_blackMarketData->CharacterCard) ids.push_back(_blackMarketData->CharacterCard->ItemID);
    if (_blackMarketData->ObjectCard) ids.push_back(_blackMarketData->ObjectCard->ItemID);
    for (const auto& item : _blackMarketData->Items) {
        if (item) ids.push_back(item->ItemID);
    }
    return ids;
}
