/*
 * Runs the full-screen promotions on a shared base that keeps the event, loads its art and reports
 * showing and hiding. Init stores the event and then calls the subclass's OnInit, which fills the
 * widgets. The event popup hands its view a go action that closes the popup and leads to the
 * event. The store popup resolves the event's store item, buys it through the store manager, and
 * brackets its life with a navigate and an exit record.
 */
#include "events/FullScreenPopups.h"

#include "core/AnalyticsArgs.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "events/LTEManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "services/AnalyticsManager.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "store/StoreNavigation.h"
#include "ui/PopupManager.h"

// --- The shared part ---

FullScreenPopup& FullScreenPopup::Init(EventPtr event) {
    Popup::Init();
    event_ = std::move(event);
    // A missing event is logged but not refused, so subclasses must cope with a null event_ in
    // OnInit.
    if (!event_) SLog::Manager::Warn(std::string(typeid(*this).name()) + " | Init | no event");
    const bool art = event_ && event_->PopupPrefab.has_value();
    if (background) {
        background->gameObject().SetActive(art);
        if (art)
            background->LoadAsset(event_->PopupPrefab, std::string(AssetPrefab::DefaultPrefix),
                                  std::string(AssetPrefab::DefaultLoadingPath));
    }
    // Runs last because the subclasses read event_ in it.
    OnInit();
    return *this;
}

void FullScreenPopup::Report(const char* interaction) const {
    AnalyticsManager* analytics = Managers::Analytics();
    if (!analytics) return;
    // Without an event the bundle id is reported as 0.
    analytics->SendBasicEvent("targeted_bundles", {{"interaction_type", std::string(interaction)},
                                                   {"bundle_id", event_ ? event_->StoreItem : 0}});
}

void FullScreenPopup::OnShow() {
    Popup::OnShow();
    Report("shown");
}

void FullScreenPopup::OnHide() {
    // Reported whatever led to the hiding, a purchase or the go button included, and before the
    // base class does its part.
    Report("close_out");
    Popup::OnHide();
}

// --- The event promotion ---

void EventFullScreenView::Initialize(std::shared_ptr<ServiceEventData> event) {
    event_ = std::move(event);
    if (nameText) nameText->SetText(event_ ? event_->Name() : std::string());
    if (descriptionText) descriptionText->SetText(event_ ? event_->EventDesc() : std::string());
    if (imagePrefab && event_ && event_->ImagePrefab)
        imagePrefab->LoadAsset(event_->ImagePrefab, std::string(AssetPrefab::DefaultPrefix),
                               std::string(AssetPrefab::DefaultLoadingPath));
}

void EventFullScreenView::OnGoButton() {
    if (goAction_) goAction_();
}

void FullScreenEventPopup::OnInit() {
    if (!eventView) return;
    eventView->Initialize(event_);
    // The view keeps this action, so it holds a handle, not a raw pointer, and does nothing once
    // the popup is gone.
    engine::Handle<FullScreenEventPopup> self(this);
    eventView->SetGoButtonAction([self] {
        if (!self) return;
        self->IsTouchEnabled(false);
        // The id is copied before Hide, so the navigation below no longer depends on the popup or
        // its event.
        const int eventID = self->event_ ? self->event_->EventID : 0;
        self->Hide();
        if (LTEManager* events = Managers::Events())
            events->GoToEvent(eventID, StoreNavigationData("full_screen_event_popup", "", -1));
    });
}

// --- The store item promotion ---

void FullScreenStoreItemPopup::OnInit() {
    StoreManager* store = Managers::Store();
    storeItem_ = store && event_ ? store->GetStoreItemByID(event_->StoreItem) : nullptr;
    if (!storeItem_)
        SLog::Manager::Warn("FullScreenStoreItemPopup | no store item " + std::to_string(event_ ? event_->StoreItem : 0));
    // Kept as a member because the purchase and the exit record in OnHide use the same navigation
    // data.
    navigation_ = StoreNavigationData("full_screen_store_item_popup", "", -1);
    if (store) store->TrackNavAction(&navigation_, StoreNavigationAction::Navigate, storeItem_.get());
    if (itemName) itemName->SetText(storeItem_ ? storeItem_->Name : std::string());
    if (itemPrice) itemPrice->SetText(storeItem_ ? SaleItemPopup::PriceText(*storeItem_) : std::string());
    // Without a store item there is nothing to sell, so the button is hidden; the info button also
    // needs drop rate text.
    if (buyButton) buyButton->gameObject().SetActive(storeItem_ != nullptr);
    if (infoButton) infoButton->gameObject().SetActive(storeItem_ && !storeItem_->DropRateData.empty());
}

void FullScreenStoreItemPopup::Buy() {
    StoreManager* store = Managers::Store();
    // Looks the item up again at the press, so an item the store no longer has stops the purchase
    // before touch is turned off.
    auto item = store && event_ ? store->GetStoreItemByID(event_->StoreItem) : nullptr;
    if (!item) return;
    IsTouchEnabled(false);
    engine::Handle<FullScreenStoreItemPopup> self(this);
    store->BuyItem(
        item, navigation_,
        [self](PurchasableItemResponse& reply) {
            if (!self) return;
            // Touch comes back for either result; a failed purchase leaves the popup open for
            // another try.
            self->IsTouchEnabled(true);
            if (reply.Response && reply.Response->Result) self->Hide();
        },
        1, -1, this, false, false);
}

void FullScreenStoreItemPopup::OnInfoButtonPressed() {
    PopupManager* popups = Managers::Popup();
    if (popups && storeItem_) popups->Message(storeItem_->DropRateData, {}, {}, 4.0f, 0.0f, 600.0f, 208.0f);
}

void FullScreenStoreItemPopup::OnHide() {
    FullScreenPopup::OnHide();
    // Closes the navigation record opened in OnInit, with the item that was shown then.
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation_, StoreNavigationAction::Exit, storeItem_.get());
}
