/*
 * Opens the items popup on a tap and keeps the badge current. Awake finds the badge and hooks the
 * button; Start subscribes to two sources, the item manager's viewed event and the inventory
 * message, which both end in OnItemsUpdated. OnDestroy hands the manager's subscription back.
 */
#include "rewards/InventoryButton.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/ComponentTypes.h"
#include "engine/UiButton.h"
#include "rewards/ItemsPopup.h"
#include "state/ItemManager.h"
#include "ui/PopupManager.h"

void InventoryButton::Awake() {
    if (!NewItemsNotification) NewItemsNotification = gameObject().Find("NewItemsNotification");
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener(*this, [this](engine::Vector2) { ShowItemPopup(); });
}

void InventoryButton::Start() {
    if (ItemManager* items = Managers::Items())
        viewedSubscription_ = items->AddItemInventoryViewed(Watch(), [this] { OnItemsUpdated(); });
    Messenger::AddListener<>("ITEM_INVENTORY_UPDATED", Watch(), [this] { OnItemsUpdated(); });
    // Sets the badge at once instead of leaving it as the template had it until the next update.
    OnItemsUpdated();
}

void InventoryButton::OnDestroy() {
    // The bus listener ends with this object; the manager's list is told.
    if (ItemManager* items = Managers::Items(); items && viewedSubscription_ != 0)
        items->RemoveItemInventoryViewed(viewedSubscription_);
    viewedSubscription_ = 0;
}

void InventoryButton::OnItemsUpdated() {
    const ItemManager* items = Managers::Items();
    // Without an item manager the badge is hidden.
    if (NewItemsNotification) NewItemsNotification->SetActive(items && items->CanExchangeStonesItems());
}

ItemsPopup* InventoryButton::ShowItemPopup() {
    PopupManager* popups = Managers::Popup();
    ItemsPopup* popup = popups ? popups->Load<ItemsPopup>() : nullptr;
    if (!popup) return nullptr;
    popup->Init();
    popup->Show();
    return popup;
}

void InventoryButton::RegisterComponentType() {
    engine::ComponentTypes::Register<InventoryButton>(kTypeName);
}
