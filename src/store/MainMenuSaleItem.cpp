/*
 * Redraws one offer tile when it starts, when it is enabled again and when the store reports new
 * items. All three paths lead to Refresh, which filters and sorts the catalogue afresh, keeps the
 * chosen offer in storeItem_ and pushes its data into the child views. OnTap acts on that stored
 * offer. RegisterTemplate builds the object tree and fills the handles Refresh writes through; it
 * leaves priorityOffset at 0, and widgets with the same offset show the same offer.
 */
#include "store/MainMenuSaleItem.h"

#include <algorithm>
#include <vector>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/UiPressFeedback.h"
#include "engine/UiSpriteView.h"
#include "engine/SlicedArt.h"
#include "records/ServiceStoreItemData.h"
#include "store/OfferStyleSkinner.h"
#include "store/ShopAsset.h"
#include "store/StoreManager.h"
#include "ui/StoreNavigationData.h"
#include "ui/TimeTicker.h"
#include "ui/home/TemplateParts.h"

using engine::GameObject;
using Quobbly::Utils::LocalizationUtil;

void MainMenuSaleItem::Start() {
    // An OnEnable that comes before Start finds this flag false and skips its refresh, so the
    // first fill happens here.
    started_ = true;
    Refresh();
    // Added here and not in OnEnable, which can run many times, so hiding and showing the widget
    // does not stack up tap listeners.
    if (button) button->onClick.AddListener(*this, [this](engine::Vector2) { OnTap(); });
}

void MainMenuSaleItem::OnEnable() {
    StoreManager* store = Managers::Store();
    // The test of subscription_ keeps it to one listener, even if two enables come without a
    // disable between them.
    if (store && !subscription_) subscription_ = store->ItemsUpdated().AddListener(Watch(), [this] { Refresh(); });
    // Coming back after being hidden: the catalogue may have changed meanwhile.
    if (started_) Refresh();
}

void MainMenuSaleItem::OnDisable() {
    if (StoreManager* store = Managers::Store(); store && subscription_) store->ItemsUpdated().RemoveListener(subscription_);
    // 0 means no listener, for OnEnable as well as for Listening(), so it is reset even when the
    // store is already gone.
    subscription_ = 0;
}

void MainMenuSaleItem::Refresh() {
    const StoreManager* store = Managers::Store();
    std::vector<std::shared_ptr<ServiceStoreItemData>> offers;
    if (store)
        for (const auto& item : store->storeItems())
            if (item && item->ShowOnMainMenu) offers.push_back(item);
    // Lower Priority comes first. Each widget sorts for itself, and the stable sort keeps equal
    // priorities in catalogue order, so all of them agree on the places: with priorities 5, 1, 5
    // the offsets 0, 1, 2 get the second, first and third item.
    std::stable_sort(offers.begin(), offers.end(),
                     [](const auto& a, const auto& b) { return a->Priority < b->Priority; });
    // Three offers allow offsets 0 to 2. Without a store the list is empty and no offset fits. A
    // negative offset must be caught here, as the cast to size_t below would turn it into a huge
    // index.
    if (priorityOffset < 0 || priorityOffset >= static_cast<int>(offers.size())) {
        storeItem_ = nullptr;
        gameObject().SetActive(false);
        return;
    }
    storeItem_ = offers[static_cast<std::size_t>(priorityOffset)];
    if (storeItemVisual) storeItemVisual->Init(storeItem_);
    // An EndTime of 0 means there is no countdown, and only then is the per-player limit looked
    // at.
    if (storeItem_->EndTime != 0) {
        if (timeTicker) {
            timeTicker->gameObject().SetActive(true);
            timeTicker->Init(storeItem_->EndTime, 0, 0.25f, {});
        }
    } else {
        if (timeTicker) timeTicker->gameObject().SetActive(false);
        if (text) {
            text->gameObject().SetActive(storeItem_->LimitedQuantity());
            if (storeItem_->LimitedQuantity()) {
                std::string limit =
                    LocalizationUtil::LocalizeMessage("Limit {x} Per Player", "Quantity Available Message Short");
                // The number goes in after translation, so a translation may put {x} wherever it
                // likes; 3 is the length of that placeholder. With NumAvailable 2 the English text
                // becomes "Limit 2 Per Player", and a text without the placeholder is shown
                // unchanged.
                if (const auto at = limit.find("{x}"); at != std::string::npos)
                    limit.replace(at, 3, std::to_string(storeItem_->NumAvailable));
                text->SetText(limit);
            }
        }
    }
    if (discountBadge) discountBadge->SetActive(storeItem_->HasDiscount());
    // Without a discount the label may keep its old text, because it is a child of the badge that
    // was just hidden.
    if (discountText && storeItem_->HasDiscount()) discountText->SetText(storeItem_->Discount);
    if (offerStyleSkinner) offerStyleSkinner->Init(storeItem_->OfferStyle());
}

void MainMenuSaleItem::OnTap() {
    if (!storeItem_) return;
    if (StoreManager* store = Managers::Store())
        store->DisplayStoreItem(storeItem_->ItemID, StoreNavigationData(kNavElement, "", -1));
}

void MainMenuSaleItem::RegisterTemplate() {
    templateparts::RegisterOnce(kTemplate, [](GameObject& root) {
        using templateparts::Child;
        using templateparts::Text;
        auto& widget = root.AddComponent<MainMenuSaleItem>();
        auto& frame = engine::Sliced(root.AddComponent<engine::SpriteView>("main_menu_offer_frame"));
        frame.SetSize({1.9f, 1.9f});
        GameObject& visual = Child("StoreItemVisual", root, {0, 0.15f, -0.01f});
        visual.transform().SetLocalScale({0.45f, 0.45f, 1});
        widget.storeItemVisual = &visual.AddComponent<ShopAsset>();
        widget.storeItemVisual->Loader = &visual.AddComponent<AssetPrefab>();
        GameObject& header = Child("Header", root, {0, 0.8f, -0.02f});
        header.AddComponent<engine::SpriteView>("main_menu_offer_header").SetSize({1.9f, 0.35f});
        auto& skinner = root.AddComponent<::OfferStyleSkinner>();
        // Only the parts this tile has are handed over; the skinner's other handles stay empty and
        // its Init skips them.
        skinner.background = &frame;
        skinner.header = header.GetComponent<engine::SpriteView>();
        widget.offerStyleSkinner = &skinner;
        GameObject& timer = Child("TimeTicker", root, {0, -0.75f, -0.03f});
        auto& ticker = timer.AddComponent<TimeTicker>();
        ticker.TimeRemainingText = &Text(timer, "TimeRemainingText");
        ticker.TimeRemainingText->SetFontSize(ticker.TimeRemainingText->fontSize() * 0.5f);
        widget.timeTicker = &ticker;
        // Shares its position with the countdown, since the limit is only written for an offer
        // without an end time.
        widget.text = &Text(root, "LimitText", {}, {0, -0.75f, -0.03f});
        widget.text->SetFontSize(widget.text->fontSize() * 0.45f);
        GameObject& badge = Child("DiscountBadge", root, {0.75f, 0.75f, -0.04f});
        engine::Sliced(badge.AddComponent<engine::SpriteView>("badge_discount")).SetSize({0.6f, 0.6f});
        widget.discountBadge = badge.handle();
        widget.discountText = &Text(badge, "DiscountText", {}, {0, 0, -0.01f});
        widget.discountText->SetFontSize(widget.discountText->fontSize() * 0.4f);
        root.AddComponent<engine::PressFeedback>();
        widget.button = &templateparts::Tappable(root, {1.9f, 1.9f});
    });
}
