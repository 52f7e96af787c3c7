// The buttons the reward popup puts up once its reveal has ended.
#include "records/StoreOfferContents.h"
#include "rewards/RewardNeighbours.h"
#include "rewards/RewardPopup.h"

namespace {

void Activate(const engine::Handle<engine::GameObject>& object) {
    if (object) object->SetActive(true);
}

}  // namespace

void RewardPopup::ShowButtons() {
    if (_megaQuestPoints >= 1 && _megaQuestProgressBar && _megaQuestProgressBar->ProgressBarFull()) {
        Activate(_claimButton);
        CanClose = true;
        return;
    }
    if (!_storeItem) {
        Activate(_continueButton);
        CanClose = true;
        return;
    }
    // Besides giving an answer, this updates the popup on its way down: CanClose is set once the
    // store still lists the item at no higher cost, and _storeItem becomes the store's current
    // record unless it is a black market item. It dereferences _storeItem, so it must come after
    // the null check above.
    const auto buyMoreOffered = [this]() {
        if (IsTutorialFlow || _storeItem->BoxDiscountID != 0) return false;
        IRewardStore* store = IRewardStore::Current();
        const StoreItemPtr current = store ? store->GetStoreItemByID(_storeItem->ItemID) : nullptr;
        // A price that rose ends the offer: 100 at purchase and 120 now returns false, while 100
        // and 80 goes on.
        if (!current || current->Cost() > _storeItem->Cost()) return false;
        CanClose = true;
        if (_storeItem->IsBlackMarketItem()) return false;
        _storeItem = current;
        if (current->ItemCostID >= 1 && !store->CanBuyItem(*current)) return false;
        const auto& contents = current->Contents;
        return !current->IsAdWatch && !(contents && contents->IsTieredIAP) &&
               !(contents && contents->IsChoiceBundle);
    };
    Activate(buyMoreOffered() ? _buyContinueContainer : _closeContainer);
}
