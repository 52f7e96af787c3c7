/*
 * Keeps the latest store catalogue, black market and offerwall bonus from server replies and
 * answers lookups on them. Startup publishes the manager through its six interfaces, and
 * Unregister withdraws it. OnAPIResponse replaces only the parts a reply carries, and compares a
 * new catalogue with the ids saved on the device to mark one offer for prompting. Lookups scan the
 * catalogue in order and skip null entries.
 */
#include "store/StoreManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONRecordMemo.h"
#include "net/JsonNodeRead.h"
#include "records/ServiceAdRecords.h"
#include "records/ServiceBlackMarketData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreItemFields.h"
#include "state/PlayerManager.h"
#include "store/IapManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void StoreManager::Startup() {
    // This registration takes no lifetime watch, unlike the five below, so clearing it in
    // Unregister is what keeps a dangling pointer from staying behind.
    IStoreCatalog::SetCurrent(this);
    IStoreItemDisplay::SetCurrent(this, Watch());
    IRewardStore::SetCurrent(this, Watch());
    IHomeStore::SetCurrent(this, Watch());
    IDailyGiftStore::SetCurrent(this, Watch());
    ILeaveStore::SetCurrent(this, Watch());
    if (IapManager* purchases = Managers::IAP()) {
        // Removing first keeps a repeated Startup from handling each unclaimed purchase twice.
        purchases->UnclaimedPurchaseProcessed.RemoveListeners(*this);
        purchases->UnclaimedPurchaseProcessed.AddListener(
            *this, [this](const std::string& productId, VerifyPurchaseResponse& reply) {
                OnUnclaimedPurchaseProcessed(productId, reply);
            });
    }
    _status = TManagerStatus::Started;
}

void StoreManager::Shutdown() {
    Unregister();
    if (IapManager* purchases = Managers::IAP()) purchases->UnclaimedPurchaseProcessed.RemoveListeners(*this);
    _status = TManagerStatus::Shutdown;
}

void StoreManager::OnDestroy() {
    Unregister();
}

// Clears only the registrations that still point here, so a manager that has since taken over
// keeps its own. That also makes it harmless to run from Shutdown and again from OnDestroy.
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
    using VyxCore::Data::JSONObjectExtension_ServiceData;
    JSONObjectPtr node;
    bool updated = false;
    // The offers' repeated lookups of texts are answered once for all of the reply's offers.
    std::optional<StoreTextScope> texts(std::in_place);
    if (response.TryGetField("store_items", node) && node) {
        // The typed reply of the same reply is given these same records.
        auto items = VyxCore::Data::JSONRecordMemo::ReadList<ServiceStoreItemData>(node);
        // Has to come before the move below, which takes the list's contents away.
        DetectNewItems(items);
        _storeItems = std::move(items);
        updated = true;
    }
    if (response.TryGetField("black_market", node) && node) {
        _blackMarketData = ServiceBlackMarketData::Read(node);
        updated = true;
    }
    // Listeners may change what texts translate to.
    texts.reset();
    // One notice for a reply that carried both.
    if (updated) OnItemsUpdated.Invoke();
    if (response.TryGetField("offerwall_bonus", node) && node) {
        // A new record is filled and then swapped in, so anyone holding the earlier one sees no
        // change. No notice is raised for it, and listeners called above still read the earlier
        // bonus.
        auto bonus = std::make_shared<ServiceOfferwallBonusData>();
        jsonnode::Deserialize(*node, *bonus);
        _offerwallBonus = std::move(bonus);
    }
}

int StoreManager::NewStoreItemID() {
    return engine::PlayerPrefs::GetInt(kNewItemPref, 0);
}

void StoreManager::NewStoreItemID(int itemID) {
    engine::PlayerPrefs::SetInt(kNewItemPref, itemID);
}

// Compares the catalogue with the saved ids, marks at most one new offer and then saves the new
// ids. With [1,2] saved and 1, 2, 5 and 7 arriving, 5 and 7 are new; if 7 has the lower Priority
// number, it is tried first.
void StoreManager::DetectNewItems(const std::vector<std::shared_ptr<ServiceStoreItemData>>& items) {
    // The ids as the JSON array of integers that is saved.
    std::string ids = "[";
    for (const auto& item : items) {
        if (!item) continue;
        // A length above 1 means an id already follows the bracket, so a skipped null item leaves
        // no stray comma.
        if (ids.size() > 1) ids += ',';
        ids += std::to_string(item->ItemID);
    }
    ids += ']';
    const std::string savedText = engine::PlayerPrefs::GetString(kLastStoreItemsPref, "[]");
    // The same catalogue again: no item is new and the saved ids stand. An empty list is written
    // still: the default stands for a preference never saved.
    if (savedText == ids && ids != "[]") return;
    // Parsing without exceptions turns damaged text into a discarded value. That is not an array,
    // so it ends in the warning below and is overwritten with good ids at the end.
    const auto saved = nlohmann::json::parse(savedText, nullptr, false);
    std::vector<int> known;
    if (saved.is_array()) {
        for (const auto& id : saved)
            if (id.is_number_integer()) known.push_back(id.get<int>());
    } else {
        SLog::IAP::Warn("StoreManager: the saved store item ids are not a list; no item is new");
    }
    // The first catalogue on this device marks nothing.
    if (!known.empty()) {
        std::vector<std::shared_ptr<ServiceStoreItemData>> fresh;
        for (const auto& item : items)
            if (item && std::find(known.begin(), known.end(), item->ItemID) == known.end())
                fresh.push_back(item);
        // The lowest Priority number comes first, and the stable sort keeps catalogue order among
        // equals.
        std::stable_sort(fresh.begin(), fresh.end(),
                         [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
        for (const auto& item : fresh) {
            // An offer that cannot be displayed now gives way to the next one. Its id is saved all
            // the same, so it does not count as new when the same catalogue returns.
            if (!item->ValidForOfferDisplay()) continue;
            NewStoreItemID(item->ItemID);
            break;
        }
    }
    engine::PlayerPrefs::SetString(kLastStoreItemsPref, ids);
}

void StoreManager::CheckForItemUpdates() {
    OnItemsUpdated.Invoke();
}

std::vector<std::shared_ptr<ServiceStoreItemData>> StoreManager::GetAllShopItems() const {
    std::vector<std::shared_ptr<ServiceStoreItemData>> items;
    for (const auto& item : _storeItems) {
        if (item && !item->ShopTabs.empty()) items.push_back(item);
    }
    return items;
}

std::vector<std::shared_ptr<ServiceStoreItemData>> StoreManager::GetAllChallengeItems() const {
    std::vector<std::shared_ptr<ServiceStoreItemData>> items;
    for (const auto& item : _storeItems) {
        if (item && item->IsChallengeItem()) items.push_back(item);
    }
    return items;
}

std::shared_ptr<ServiceStoreItemData> StoreManager::GetBGEItem() const {
    for (const auto& item : _storeItems) {
        if (item && item->IsBGEItem()) return item;
    }
    return nullptr;
}

std::shared_ptr<ServiceStoreItemData> StoreManager::MegaQuestPass() const {
    for (const auto& item : _storeItems) {
        if (item && item->IsMegaQuestPass) return item;
    }
    return nullptr;
}

// Null when the player, the configuration or its VIP part is not there, and also when the
// catalogue does not hold the linked item.
std::shared_ptr<ServiceStoreItemData> StoreManager::VipPass() const {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    if (!config || !config->VIP()) return nullptr;
    return GetStoreItemByID(config->VIP()->DeepLinkStoreItemID);
}

std::shared_ptr<ServiceStoreItemData> StoreManager::GetStoreItemByID(int itemID) const {
    for (const auto& item : _storeItems) {
        if (item && item->ItemID == itemID) return item;
    }
    return nullptr;
}

// None means no black market has been received, while an empty list means one that offers nothing.
// The character card comes first, then the object card, then the other items in their order.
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
