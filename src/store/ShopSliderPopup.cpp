/*
 * Ties a quantity slider to one store item and keeps the displayed price in step with the chosen
 * count. Init stores the item and picks its picture; it has to run first, because UpdateCost and
 * both button handlers return early without an item. Showing the popup and moving the slider both
 * end in UpdateCost, and a buy tap hands the item and the current count to the listeners of OnBuy.
 * Navigation is tracked as a pair, Navigate in Init and Exit in OnHide. RegisterTemplate builds
 * the object tree and fills the handles that the other methods use.
 */
#include "store/ShopSliderPopup.h"

#include "assets/AssetPrefab.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "rewards/ItemView.h"
#include "store/ShopAsset.h"
#include "store/ShopCostDisplayVariants.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

ShopSliderPopup& ShopSliderPopup::Init(StoreNavigationData navigation, std::shared_ptr<ServiceStoreItemData> item,
                                       int minimum, int maximum, int start, bool overrideTitle,
                                       const std::string& description) {
    SliderPopup::Init(nullptr, minimum, maximum, start);
    storeItem_ = std::move(item);
    navigation_ = std::move(navigation);
    // A null item, missing contents, an absent or empty list and a null first entry all end as
    // grant 0. Only the first grant counts: an item granting ids 12 and 40 shows 12.
    const auto& grants = storeItem_ && storeItem_->Contents ? storeItem_->Contents->InventoryItems : std::nullopt;
    const int grant = grants && !grants->empty() && grants->front() ? grants->front()->InventoryId : 0;
    if (ItemTile) {
        ItemTile->gameObject().SetActive(grant > 0);
        if (grant > 0) ItemTile->initialize(grant);
    }
    if (StoreVisual) {
        // The store visual also steps in when there is no tile at all. With a tile and grant 12
        // the tile is on and the visual off, yet the visual is still given the item.
        StoreVisual->gameObject().SetActive(!ItemTile || grant <= 0);
        StoreVisual->Init(storeItem_);
    }
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Navigate, storeItem_.get());
    if (overrideTitle && TitleText) TitleText->SetText(storeItem_ ? storeItem_->Name : std::string());
    if (!description.empty() && DescriptionText) DescriptionText->SetText(description);
    if (InfoButton) InfoButton->SetActive(storeItem_ && !storeItem_->DropRateData.empty());
    return *this;
}

void ShopSliderPopup::OnShow() {
    SliderPopup::OnShow();
    // Puts a total up before the player has touched the slider.
    UpdateCost();
}

void ShopSliderPopup::OnSliderValueChange(int value) {
    // UpdateCost reads the count through Value() and not from the argument, so the base class
    // handles the new value first.
    SliderPopup::OnSliderValueChange(value);
    UpdateCost();
}

void ShopSliderPopup::UpdateCost() {
    if (!storeItem_) return;
    const ServiceStoreItemData& item = *storeItem_;
    const int quantity = Value();
    double total = 0;
    if (item.IsItemCost()) {
        total = static_cast<double>(item.ItemCostAmount) * quantity;
    } else if (item.IsIAP()) {
        SLog::IAP::Error("Tried purchasing " + item.Name + " IAP with a slider which is unsupported!");
    } else {
        // The unit cost is widened before the multiplication, so the product is formed in double:
        // a cost of 150 at quantity 4 gives 600.
        total = static_cast<double>(item.Cost()) * quantity;
    }
    if (CostDisplay) CostDisplay->ShowCost(total, item.IsPremium(), item.ItemCostID, !item.IsIAP(), item.Discount, 0);
}

void ShopSliderPopup::OnBuyButtonTap() {
    if (!storeItem_ || OnBuy.listenerCount() == 0) return;
    OnBuy.Invoke(*this, storeItem_, Value());
}

void ShopSliderPopup::OnDisplayDropRateButtonTap() {
    if (!storeItem_) return;
    if (PopupManager* popups = Managers::Popup()) popups->Message(storeItem_->DropRateData, {}, {}, 4, 0, 600, 208);
}

void ShopSliderPopup::OnHide() {
    SliderPopup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Exit, storeItem_.get());
}

void ShopSliderPopup::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<ShopSliderPopup>();
        engine::Sliced(root.AddComponent<engine::SpriteView>("popup_frame")).SetSize({8.0f, 6.0f});
        // BuildParts must come before the lines below, which dereference TitleText and
        // QuantityText without a check.
        SliderPopup::BuildParts(root, popup);
        popup.TitleText->gameObject().transform().SetLocalPosition({0, 2.4f, 0});
        popup.StoreVisual = &Child("StoreVisual", root, {-2.4f, 1.4f, 0}).AddComponent<ShopAsset>();
        popup.StoreVisual->Loader = &popup.StoreVisual->gameObject().AddComponent<AssetPrefab>();
        GameObject& tile = Child("ItemView", root, {-2.4f, 1.0f, 0});
        engine::Sliced(tile.AddComponent<engine::SpriteView>("quest_reward_tile")).SetSize({1.6f, 1.6f});
        auto& item = tile.AddComponent<ItemView>();
        GameObject& icon = Child("Icon", tile, {0, 0, -0.01f});
        icon.transform().SetLocalScale({0.5f, 0.5f, 1});
        item.IconAsset = &icon.AddComponent<AssetPrefab>();
        // As a child of the tile, the count disappears with it when Init finds no granted item.
        popup.QuantityText->gameObject().SetParent(&tile, false);
        popup.QuantityText->gameObject().transform().SetLocalPosition({0.5f, -0.55f, -0.02f});
        popup.ItemTile = &item;
        popup.DescriptionText = &Text(root, "DescriptionText", {}, {0.8f, 1.0f, 0});
        GameObject& buy = Child("BuyButton", root, {0, -1.6f, 0});
        engine::Sliced(buy.AddComponent<engine::SpriteView>("button_buy")).SetSize({2.6f, 0.8f});
        Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnBuyButtonTap(); });
        popup.CostDisplay = &ShopCostDisplay::AddTo<ShopItemCostDisplay>(Child("Cost", buy));
        GameObject& info = Child("InfoButton", root, {-3.2f, -1.6f, 0});
        Tappable(info, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) {
            popup.OnDisplayDropRateButtonTap();
        });
        Text(info, "Label", "?");
        popup.InfoButton = info.handle();
    });
}
