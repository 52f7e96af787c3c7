/*
 * Asks for a last confirmation and sends the purchase. Init fills the view from the offer and
 * reports the visit, OnBuyItem sends the order and hides the popup on success, and OnHide reports
 * the exit with the same navigation data.
 */
#include "store/BlackMarketConfirmationPopup.h"

#include <algorithm>

#include "core/Managers.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "store/BlackMarketItemView.h"
#include "store/StoreManager.h"
#include "ui/ShopCostDisplay.h"

// A preferred width of 2 gives 240; 0.5 would give 60 and is raised to 105.
float BlackMarketConfirmationPopup::NameFrameWidth(float preferredWidth) {
    return std::max(preferredWidth * kNameFrameScale, kNameFrameMinimum);
}

BlackMarketConfirmationPopup& BlackMarketConfirmationPopup::Init(std::shared_ptr<ServiceStoreItemData> offer,
                                                                 const StoreNavigationData& navigation) {
    Popup::Init();
    offer_ = std::move(offer);
    navigation_ = navigation;
    if (!offer_) return *this;
    if (nameLabel) {
        nameLabel->SetText(offer_->Name);
        if (nameFrame) {
            const engine::Vector2 size = nameFrame->dimensions();
            nameFrame->SetDimensions({NameFrameWidth(nameLabel->preferredWidth()), size.y});
        }
    }
    if (descriptionText) descriptionText->SetText(offer_->Desc);
    if (costDisplay) costDisplay->ShowCost(*offer_);
    if (itemView) {
        itemView->Init(offer_, navigation_);
        // The popup's own button buys here.
        if (itemView->buyButton) itemView->buyButton->SetActive(false);
    }
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Navigate, offer_.get());
    return *this;
}

void BlackMarketConfirmationPopup::OnBuyItem() {
    StoreManager* store = Managers::Store();
    if (!store || !offer_) return;
    // Touch stays off until the reply, so a second tap cannot send a second order.
    IsTouchEnabled(false);
    const engine::LifetimeWatch alive = Watch();
    store->BuyItem(
        offer_, navigation_,
        [this, alive](PurchasableItemResponse& reply) {
            // The popup may be gone when the reply arrives, so this test precedes any use of its
            // members.
            if (!alive.Alive()) return;
            IsTouchEnabled(true);
            // A refused purchase leaves the popup open.
            if (reply.Response && reply.Response->Result) Hide();
        },
        1, -1, this, false, false);
}

void BlackMarketConfirmationPopup::OnHide() {
    Popup::OnHide();
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Exit, offer_.get());
}
