/*
 * Adapts the base price display to three places in the store. The first moves a real-money price
 * into a label of its own, the second hands one price to two child displays, and the third checks
 * each frame until IapManager is initialised before it shows a real-money price. Parts that are
 * not set are skipped.
 */
#include "store/ShopCostDisplayVariants.h"

#include "core/Managers.h"
#include "store/IapManager.h"

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetShown(const engine::Handle<engine::Label>& label, bool shown) {
    if (label) label->gameObject().SetActive(shown);
}

}  // namespace

void ShopCostDisplayAutoSizeIAP::ShowCost(const ServiceStoreItemData& storeItem) {
    // Set before the base call, so that a Refresh made during it already picks the right label.
    _isIAP = storeItem.IsIAP();
    ShopCostDisplay::ShowCost(storeItem);
}

void ShopCostDisplayAutoSizeIAP::Refresh() {
    if (_isIAP) {
        SetShown(_IAPCostText, true);
        // The text is taken from CostText, which stays the source even though it is hidden for
        // real-money items.
        if (_IAPCostText && CostText) _IAPCostText->SetText(CostText->text());
        SetShown(CostText, false);
        return;
    }
    SetShown(_IAPCostText, false);
    SetShown(CostText, true);
    ShopCostDisplay::Refresh();
}

void ShopCostDisplayButton::ShowCost(std::string costText, double costValue, bool isPremium, int itemID,
                                     bool showCurrencyIcon, const std::string& discountText,
                                     double discountValue) {
    for (const auto& state : {_upState, _downState})
        if (state)
            state->ShowCost(costText, costValue, isPremium, itemID, showCurrencyIcon, discountText,
                            discountValue);
}

void ShopCostDisplayButton::Reset() {
    const auto find = [this](const char* name) -> engine::Handle<ShopCostDisplay> {
        for (engine::GameObject* child : gameObject().Children())
            if (child->name() == name) return child->GetComponent<ShopCostDisplay>();
        return {};
    };
    if (!_upState) _upState = find(kUpState);
    if (!_downState) _downState = find(kDownState);
}

bool ShopItemCostDisplay::StoreReady() {
    const IapManager* iap = Managers::IAP();
    return iap && iap->IsInitialized;
}

void ShopItemCostDisplay::ShowCost(const ServiceStoreItemData& storeItem) {
    SetShown(_loadingWheel, false);
    // A new item ends the wait for the previous one, whose price would otherwise replace it later.
    if (waiting_.IsRunning()) StopCoroutine(waiting_);
    waiting_ = {};
    if (!storeItem.IsIAP() || StoreReady()) {
        ShopCostDisplay::ShowCost(storeItem);
        return;
    }
    SetShown(_loadingWheel, true);
    SetShown(SoftCurrencyIcon, false);
    SetShown(HardCurrencyIcon, false);
    SetShown(ItemCurrencyIcon, false);
    SetShown(CostText, false);
    waiting_ = StartCoroutine(ShowWhenStoreReady(storeItem));
}

engine::Routine ShopItemCostDisplay::ShowWhenStoreReady(ServiceStoreItemData storeItem) {
    while (!StoreReady()) co_yield engine::NextFrame{};
    // Cleared before ShowCost, which would otherwise find this routine still running and stop it
    // from within.
    waiting_ = {};
    SetShown(CostText, true);
    ShowCost(storeItem);
}
