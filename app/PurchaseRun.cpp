/*
 * Buys one store item over several frames. The first poll sends the purchase, the reply callback
 * only records the outcome in flags, and a later poll reads them to decide whether the run is
 * over.
 */
#include "app/PurchaseRun.h"

#include "app/HomeRun.h"
#include "core/Managers.h"
#include "records/ServiceStoreItemData.h"
#include "responses/StoreResponses.h"
#include "rewards/RewardPopup.h"
#include "store/StoreManager.h"
#include "ui/PopupManager.h"

PurchaseRun::PurchaseRun(int storeItemID, Writer writer) : itemID_(storeItemID), writer_(std::move(writer)) {}

void PurchaseRun::Poll() {
    if (done_) return;
    if (!started_) {
        // Set before anything else, so the purchase is sent once however often the poll runs.
        started_ = true;
        StoreManager* store = Managers::Store();
        auto item = store ? store->GetStoreItemByID(itemID_) : nullptr;
        if (!item) {
            writer_("store: no store item " + std::to_string(itemID_));
            // Without a store or such an item nothing is sent, and the run ends as failed in this
            // same call.
            failed_ = done_ = true;
            return;
        }
        writer_("store: buying " + std::to_string(itemID_) + " (" + item->Name + ")");
        store->BuyItem(
            item, StoreNavigationData{"shop_island", "", -1},
            [this](PurchasableItemResponse& reply) {
                // A reply that carries no response body counts as a failed purchase.
                const bool result = reply.Response && reply.Response->Result;
                writer_(std::string("store: purchase of ") + std::to_string(itemID_) +
                        (result ? " succeeded" : " failed"));
                answered_ = true;
                failed_ = !result;
            },
            1, -1, nullptr, false, false);
        return;
    }
    if (!answered_) return;
    const PopupManager* popups = Managers::Popup();
    bool rewardsShown = false;
    if (popups)
        for (Popup* popup : popups->visiblePopups())
            if (dynamic_cast<RewardPopup*>(popup)) rewardsShown = true;
    // The reveal is over once the reward popup takes touches.
    if (failed_ || (rewardsShown && HomeRun::TakesTouches())) done_ = true;
}
