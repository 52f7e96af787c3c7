/*
 * Registers the store's home-screen templates and places the views under the interface root.
 * RegisterTemplates has to run before AttachTo, which creates its views by template name.
 */
#include "store/StoreHomeViews.h"

#include "engine/Templates.h"
#include "store/AdCrateButton.h"
#include "store/MainMenuSaleItem.h"
#include "store/VIPButton.h"
#include "store/VIPPassPopup.h"
#include "store/VIPRankPopup.h"

namespace StoreHomeViews {

void RegisterTemplates() {
    VIPPassPopup::RegisterTemplate();
    VIPRankPopup::RegisterTemplate();
    HomeVIPButton::RegisterTemplate();
    MainMenuSaleItem::RegisterTemplate();
    AdCrateButton::RegisterTemplate();
}

void AttachTo(engine::GameObject& ui) {
    // The VIP button stands for the whole set. If it cannot be created, nothing else is added and
    // a later call tries again; if only another view fails, later calls do not make up for it.
    if (ui.Find(kVIPButton)) return;
    engine::GameObject* button = engine::Templates::Instantiate(HomeVIPButton::kTemplate, &ui);
    if (!button) return;
    button->SetName(kVIPButton);
    button->transform().SetLocalPosition({8.6f, -1.0f, 0});
    // Children are included, so the whole view shares the layer of its new parent.
    button->SetLayerRecursively(ui.layer());
    if (engine::GameObject* crates = engine::Templates::Instantiate(AdCrateButton::kTemplate, &ui)) {
        crates->SetName(kAdCrateButton);
        crates->transform().SetLocalPosition({8.6f, -2.35f, 0});
        crates->SetLayerRecursively(ui.layer());
    }
    // The first two main-menu offers side by side in the free corner under the lower islands, clear
    // of the side buttons.
    for (int offset = 0; offset < 2; ++offset) {
        engine::GameObject* widget = engine::Templates::Instantiate(MainMenuSaleItem::kTemplate, &ui);
        if (!widget) continue;
        widget->SetName(offset == 0 ? kSaleItem1 : kSaleItem2);
        // The widgets stand 2.3 apart, at x 6.0 and 8.3.
        widget->transform().SetLocalPosition({6.0f + 2.3f * static_cast<float>(offset), -4.0f, 0});
        widget->SetLayerRecursively(ui.layer());
        // Offsets 0 and 1 make the two widgets pick different offers.
        if (auto* view = widget->GetComponent<MainMenuSaleItem>()) view->priorityOffset = offset;
    }
}

}  // namespace StoreHomeViews
