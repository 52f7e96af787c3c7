#pragma once
// The home menu's inventory button: a tap opens a new items popup, and a badge shows while the
// player holds a stone item of which more than one exchange's worth is held (the item manager's
// CanExchangeStonesItems). It follows the inventory and its viewing for as long as it lives.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class ItemsPopup;

class InventoryButton : public engine::Component {
  public:
    static constexpr const char* kTypeName = "InventoryButton";

    engine::Handle<engine::GameObject> NewItemsNotification;

    void OnItemsUpdated();
    // Null without a popup manager or the popup's template.
    ItemsPopup* ShowItemPopup();

    // Takes an unset badge from the child of its name and listens on the object's button.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Lets templates that name "InventoryButton" (the home menu's) carry one.
    static void RegisterComponentType();

  private:
    int viewedSubscription_ = 0;
};
