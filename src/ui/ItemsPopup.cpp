/*
 * Builds the inventory popup's template and fills its grid with one label per held item. Init
 * empties the grid and rebuilds it from the item manager, and OnAfterShow reports the inventory as
 * viewed. The grid handle is set by the template builder, and without it Init prepares no entries.
 */
#include "ui/ItemsPopup.h"

#include <string>

#include "core/Managers.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"
#include "records/ServiceItemData.h"
#include "state/ItemManager.h"

ItemsPopup& ItemsPopup::Init() {
    Popup::Init();
    // Reset ahead of the early returns, so the selection is cleared even without a grid or an item
    // manager.
    selected_ = -1;
    if (!Grid) return *this;
    for (engine::GameObject* child : Grid->Children()) engine::Destroy(child);
    const ItemManager* items = Managers::Items();
    if (!items) return *this;
    float y = 0;
    for (const auto& item : items->UserItems()) {
        // Skipped items do not move y, so they leave no gap in the column.
        if (!item || item->Quantity <= 0) continue;
        engine::GameObject& entry = engine::GameObject::Create("Item " + std::to_string(item->ItemID), Grid.get());
        entry.transform().SetLocalPosition({0, y, 0});
        entry.AddComponent<engine::Label>().SetText(item->Name() + " x" + std::to_string(item->Quantity));
        // Entries run downwards in steps of 0.5: the first is at 0, the third at -1.
        y -= 0.5f;
    }
    return *this;
}

void ItemsPopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Reported here and not in Init, so preparing the popup alone does not mark the items as
    // viewed.
    if (ItemManager* items = Managers::Items()) items->OnItemInventoryViewed();
}

void ItemsPopup::RegisterTemplate() {
    if (engine::Templates::IsRegistered(kTemplate)) return;
    engine::Templates::Register(kTemplate, [](engine::GameObject& root) {
        auto& popup = root.AddComponent<ItemsPopup>();
        engine::GameObject& title = engine::GameObject::Create("Title", &root);
        title.transform().SetLocalPosition({0, 2.5f, 0});
        title.AddComponent<engine::Label>().SetText("Items");
        popup.Grid = &engine::GameObject::Create("Grid", &root);
        popup.Grid->transform().SetLocalPosition({0, 1.5f, 0});
        engine::GameObject& close = engine::GameObject::Create("CloseButton", &root);
        close.transform().SetLocalPosition({3.5f, 2.5f, 0});
        close.AddComponent<engine::Button>().onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
    });
}
