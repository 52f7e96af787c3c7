/*
 * Fills the pass popup from a store item, runs the purchase and builds the object template the
 * popup is made from. The template builder wires the labels, cost display, skinner and buttons
 * into the handles; Init then pushes the item through those handles, and the buy button's listener
 * leads to OnBuyItem. Init has to run with an item before a purchase can start, since OnBuyItem
 * reads the item and navigation data it stored.
 */
#include "store/VIPPassPopup.h"

#include "core/Managers.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "store/OfferStyleSkinner.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/ShopCostDisplay.h"
#include "ui/home/TemplateParts.h"
#include "engine/SlicedArt.h"

using engine::GameObject;

VIPPassPopup& VIPPassPopup::Init(std::shared_ptr<ServiceStoreItemData> item, StoreNavigationData navigationData) {
    Popup::Init();
    model = std::move(item);
    _navigationData = std::move(navigationData);
    // A null item is stored like any other, so the popup keeps the template's look and OnBuyItem
    // does nothing.
    if (!model) return *this;
    for (const auto& display : CostDisplays)
        if (display) display->ShowCost(*model);
    if (Asset)
        Asset->LoadAsset(model->AssetPrefab, std::string(AssetPrefab::DefaultPrefix),
                         std::string(AssetPrefab::DefaultLoadingPath));
    if (OfferStyleSkinner) OfferStyleSkinner->Init(model->OfferStyle());
    // The member is passed, not the parameter, which has already been moved from.
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&_navigationData, StoreNavigationAction::Navigate, model.get());
    return *this;
}

void VIPPassPopup::OnBuyItem() {
    StoreManager* store = Managers::Store();
    if (!model || !store) return;
    // Touch goes off only after the checks above; an early return after it would leave the popup
    // dead to taps.
    IsTouchEnabled(false);
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        model, _navigationData,
        [this, alive](PurchasableItemResponse& reply) {
            // The popup may be gone when the reply comes, so the watch is asked before any member
            // is touched.
            if (!alive.Alive()) return;
            // Touch returns on failure too, so the player can try again or close.
            IsTouchEnabled(true);
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, -1, this, false, false);
}

void VIPPassPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<VIPPassPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({8.0f, 6.0f});
        GameObject& header = Child("Header", root, {0, 2.4f, 0});
        engine::Sliced(header.AddComponent<engine::SpriteView>("vip_pass_header")).SetSize({6.0f, 0.9f});
        popup.ItemNameText = &Text(header, "ItemNameText", "VIP Pass");
        popup.ItemDescriptionText = &Text(root, "ItemDescriptionText",
                                          "Activate VIP to earn every active bonus of your rank.", {0, -0.9f, 0});
        popup.Asset = &Child("Asset", root, {0, 0.7f, 0}).AddComponent<AssetPrefab>();
        auto& skinner = root.AddComponent<::OfferStyleSkinner>();
        // Finds the popup_frame sprite added to the root above, so the skinner must be wired after
        // it.
        skinner.background = root.GetComponent<engine::SpriteView>();
        skinner.header = header.GetComponent<engine::SpriteView>();
        popup.OfferStyleSkinner = &skinner;
        GameObject& buy = Child("BuyButton", root, {0, -2.1f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.6f, 0.8f});
        Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnBuyItem(); });
        auto& display = ShopCostDisplay::AddTo<ShopCostDisplayAutoSizeIAP>(Child("Cost", buy));
        display._IAPCostText = &Text(buy, "IAPCostText");
        popup.CostDisplays.emplace_back(&display);
        GameObject& close = Child("CloseButton", root, {3.6f, 2.6f, 0});
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        Text(close, "Label", "X");
    });
}
