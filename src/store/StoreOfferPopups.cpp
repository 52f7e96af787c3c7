/*
 * Fills the simple offer popups, runs their purchases and registers their template. Init stores
 * the offer and its navigation, and OnHide reports the exit from those same two fields. The base
 * class buys through the store, whereas LeaderSalePopup passes the offer to its OnBuyClick
 * callback. The registered builder creates the popup's objects in code and wires its buttons to
 * OnBuy and Hide.
 */
#include "store/StoreOfferPopups.h"

#include <algorithm>
#include <typeinfo>

#include "core/Managers.h"
#include "core/SLog.h"
#include "core/StringFormat.h"
#include "engine/UiButton.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;

StoreOfferPopup& StoreOfferPopup::Init(std::shared_ptr<ServiceStoreItemData> item,
                                       StoreNavigationData navigation) {
    Popup::Init();
    // The parameter is empty after this move, so the lines below must read item_.
    item_ = std::move(item);
    navigation_ = std::move(navigation);
    if (TitleText) TitleText->SetText(item_ ? item_->Name : std::string());
    if (DescriptionText) DescriptionText->SetText(item_ ? item_->Desc : std::string());
    if (PriceText) PriceText->SetText(item_ ? SaleItemPopup::PriceText(*item_) : std::string());
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Navigate, item_.get());
    return *this;
}

void StoreOfferPopup::OnBuy() {
    StoreManager* store = Managers::Store();
    if (!store || !item_) return;
    // Touch stays off until the reply, which keeps a second tap from starting another purchase
    // meanwhile.
    IsTouchEnabled(false);
    // The reply may come after the popup is destroyed, so the callback checks this watch before it
    // touches the popup.
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        item_, navigation_,
        [this, alive](PurchasableItemResponse& reply) {
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, -1, this, false, false);
}

void StoreOfferPopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Exit, item_.get());
}

LeaderSalePopup& LeaderSalePopup::Init(StoreNavigationData navigation,
                                       std::shared_ptr<ServiceCardData> cardData,
                                       std::shared_ptr<ServiceStoreItemData> item,
                                       const std::string& lockedMessage) {
    StoreOfferPopup::Init(std::move(item), std::move(navigation));
    card_ = std::move(cardData);
    // Must follow the base Init, which writes the offer's own description; an empty message leaves
    // that description standing.
    if (!lockedMessage.empty() && DescriptionText) DescriptionText->SetText(lockedMessage);
    return *this;
}

// Neither calls the store nor hides the popup: both are left to the callback, and without one a
// tap does nothing.
void LeaderSalePopup::OnBuy() {
    if (OnBuyClick) OnBuyClick(item_);
}

namespace {

template <class T>
void Register() {
    // The template name follows the class name, so renaming the class also renames its template.
    const std::string name = std::string("Prefabs/Popups/") + logtext::PlainTypeName(typeid(T));
    templateparts::RegisterOnce(name.c_str(), [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Tappable;
        using templateparts::Text;
        auto& popup = root.AddComponent<T>();
        root.AddComponent<engine::SpriteView>("popup_frame").SetSize({8.0f, 6.0f});
        popup.TitleText = &Text(root, "TitleText", {}, {0, 2.4f, 0});
        popup.DescriptionText = &Text(root, "DescriptionText", {}, {0, 0.6f, 0});
        popup.PriceText = &Text(root, "PriceText", {}, {0, -1.0f, 0});
        GameObject& buy = Child("BuyButton", root, {0, -2.1f, 0});
        buy.AddComponent<engine::SpriteView>("button_buy").SetSize({2.6f, 0.8f});
        Tappable(buy, {2.6f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.OnBuy(); });
        Text(buy, "Label", "Buy");
        GameObject& close = Child("CloseButton", root, {3.6f, 2.6f, 0});
        Tappable(close, {0.8f, 0.8f}).onClick.AddListener(popup, [&popup](engine::Vector2) { popup.Hide(); });
        Text(close, "Label", "X");
    });
}

}  // namespace

void StoreOfferPopup::RegisterTemplates() {
    Register<LeaderSalePopup>();
}
