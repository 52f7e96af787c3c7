// What the home scene asks of the store: the VIP pass item and its offer, a fresh catalogue, the
// purchase prompt of one item, and the queued purchases.
#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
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

std::shared_ptr<ServiceStoreItemData> StoreManager::GetStoreItemByInventoryItemID(int inventoryItemID) const {
    for (const auto& item : _storeItems) {
        if (!item || !item->Contents || !item->Contents->InventoryItems) continue;
        const auto& grants = *item->Contents->InventoryItems;
        if (!grants.empty() && grants.front() && grants.front()->InventoryId == inventoryItemID) return item;
    }
    return nullptr;
}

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
    if (!item) return;
    if (item == GetStoreItemByInventoryItemID(ItemManager::VIP_PASS_ID)) {
        if (Popup* popup = LoadVIPPassPopup(item, navigation)) popup->Show();
        return;
    }
    PurchasePrompt::ShowPurchasePrompt(item, navigation);
}

Popup* StoreManager::LoadVIPPassPopup(const std::shared_ptr<ServiceStoreItemData>& item,
                                      const StoreNavigationData& navigation) {
    PopupManager* popups = Managers::Popup();
    VIPPassPopup* popup = popups ? popups->Load<VIPPassPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init(item, navigation);
    return popup;
}

VIPPassPopup& VIPPassPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigation) {
    Popup::Init();
    item_ = std::move(item);
    navigation_ = std::move(navigation);
    if (Title) Title->SetText(item_ ? item_->Name : std::string());
    if (Description) Description->SetText(item_ ? item_->Desc : std::string());
    if (Price) Price->SetText(item_ ? item_->DisplayPrice : std::string());
    return *this;
}

void VIPPassPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<VIPPassPopup>();
        const std::pair<const char*, engine::Handle<engine::Label>*> labels[] = {
            {"Title", &popup.Title}, {"Description", &popup.Description}, {"Price", &popup.Price}};
        float y = 2.5f;
        for (const auto& [name, label] : labels) {
            engine::GameObject& object = engine::GameObject::Create(name, &root);
            object.transform().SetLocalPosition({0, y, 0});
            *label = &object.AddComponent<engine::Label>();
            y -= 1.0f;
        }
        engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
        close.transform().SetLocalPosition({3.5f, 2.5f, 0});
        close.AddComponent<engine::Button>().onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    });
}
