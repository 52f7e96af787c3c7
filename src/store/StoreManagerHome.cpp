// What the home scene asks of the store: the VIP pass item and its offer, a fresh catalogue, the
// purchase prompt of one item, and the queued purchases.
#include "core/Managers.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/DrovakMobileService.h"
#include "responses/ServerCall.h"
#include "state/ItemManager.h"
#include "store/IapManager.h"
#include "store/PurchasePrompt.h"
#include "store/StoreManager.h"
#include "store/VIPPassPopup.h"
#include "ui/PopupManager.h"

// Only the first granted item is compared, so a bundle that holds the wanted item in second place
// is not found.
std::shared_ptr<ServiceStoreItemData> StoreManager::GetStoreItemByInventoryItemID(int inventoryItemID) const {
    for (const auto& item : _storeItems) {
        if (!item || !item->Contents || !item->Contents->InventoryItems) continue;
        const auto& grants = *item->Contents->InventoryItems;
        if (!grants.empty() && grants.front() && grants.front()->InventoryId == inventoryItemID) return item;
    }
    return nullptr;
}

// The callback may be empty; otherwise it runs when the reply arrives, not before this method
// returns its request to the caller.
void StoreManager::Refresh(std::function<void()> callback) {
    SendOn(*this, Server.get(), StoreMessages::GetStoreData(), [callback = std::move(callback)](GetStoreDataResponse&) {
        if (callback) callback();
    });
}

void StoreManager::ProcessUnclaimedPurchases() {
    if (IapManager* purchases = Managers::IAP()) purchases->ProcessUnclaimedPurchases();
}

void StoreManager::ShowPurchasePrompt(const std::shared_ptr<ServiceStoreItemData>& item,
                                      const StoreNavigationData& navigation) {
    // This check must stay ahead of the comparison below: without a pass in the catalogue the
    // lookup gives null, and a null item would match it.
    if (!item) return;
    // Compares pointers, not IDs, so the item has to be the catalogue's own object. A copy of the
    // pass would get the general prompt.
    if (item == GetStoreItemByInventoryItemID(ItemManager::VIP_PASS_ID)) {
        if (Popup* popup = LoadVIPPassPopup(item, navigation)) popup->Show();
        return;
    }
    PurchasePrompt::ShowPurchasePrompt(item, navigation);
}

// The popup comes back initialised but not shown, so showing it is up to the caller. Null means it
// could not be loaded.
Popup* StoreManager::LoadVIPPassPopup(const std::shared_ptr<ServiceStoreItemData>& item,
                                      const StoreNavigationData& navigation) {
    PopupManager* popups = Managers::Popup();
    VIPPassPopup* popup = popups ? popups->Load<VIPPassPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init(item, navigation);
    return popup;
}
