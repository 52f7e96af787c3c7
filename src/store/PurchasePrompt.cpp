/*
 * Sorts a store item into one of eleven rows and carries that row out. RowFor only decides;
 * ShowPurchasePrompt acts on its answer, either by loading a popup, which gets its data before it
 * is shown, or by buying through OnBuyItemClick. The leader popup's buy button and a slider with
 * nothing to choose end in that same direct purchase. Managers are looked up at each use, and when
 * the popup manager is missing or a popup does not load, that popup is simply not shown.
 */
#include "store/PurchasePrompt.h"

#include <algorithm>
#include <cctype>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceCardData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/StoreResponses.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
#include "store/StoreOfferPopups.h"
#include "ui/PopupManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

constexpr int kLeaderLevel = 10;

bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

// Integer division where a division by 0 gives 0.
int Divide(int a, int b) {
    return b == 0 ? 0 : a / b;
}

// Serves the popups whose Init takes just the item and the navigation data; rows that load or
// initialise differently are written out in the switch.
template <class T>
void Open(const std::shared_ptr<ServiceStoreItemData>& item, const StoreNavigationData& navigation) {
    PopupManager* popups = Managers::Popup();
    if (T* popup = popups ? popups->Load<T>() : nullptr) {
        popup->Init(item, navigation);
        popup->Show();
    }
}

// The tap is still tracked as a navigation, but it ends in a message and no purchase is started.
void ShowOfferwall(const std::shared_ptr<ServiceStoreItemData>& item, const StoreNavigationData& navigation) {
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation, StoreNavigationAction::Navigate, item.get());
    // No offerwall service runs on this platform, so its placement is never ready.
    SLog::IAP::Error("The offerwall is not supported on this platform");
    if (PopupManager* popups = Managers::Popup())
        popups->Message(LocalizationUtil::LocalizeMessage(
            "The offerwall is not ready. Please wait and try again.", "Offerwall Not Ready"));
}

}  // namespace

// The order of the tests is the order of precedence: an item that is both a choice bundle and an
// offerwall is shown as a choice bundle. Moving a test changes the popup for items that match more
// than one.
PurchasePrompt::Row PurchasePrompt::RowFor(const ServiceStoreItemData& item) {
    // An item without contents is judged by a default-constructed one, which spares the tests
    // below a null check.
    static const StoreOfferContents none;
    const StoreOfferContents& contents = item.Contents ? *item.Contents : none;
    if (item.ItemType == 2) return Row::Cardpool;
    if (contents.IsChoiceBundle) return Row::BundleChoice;
    if (item.IsOfferwall) return Row::Offerwall;
    if (contents.DisplayAlternativeOfferPopup) return Row::AlternativeBundleList;
    if (contents.DisplayRewardList) return Row::BundleList;
    if (contents.HeroXPID > 0) return Row::HeroInfo;
    // Without a step box the price decides. Premium currency, real money and item costs get the
    // sale popup; what remains is paid in soft currency or costs nothing, and goes to the slider
    // or straight to the purchase.
    if (contents.StepBoxId <= 0) {
        if (item.PremiumCost > 0 || item.IsIAP() || item.IsItemCost()) return Row::SaleItem;
        return item.ShowSlider ? Row::ShopSlider : Row::BuyAtOnce;
    }
    // The tiered flag counts only for an item that has a step box id.
    return contents.IsTieredIAP ? Row::TieredIAP : Row::StepBox;
}

void PurchasePrompt::ShowPurchasePrompt(const std::shared_ptr<ServiceStoreItemData>& item,
                                        const StoreNavigationData& navigation) {
    if (!item) return;
    switch (RowFor(*item)) {
        case Row::Cardpool:
            return Open<CardpoolPopup>(item, navigation);
        case Row::BundleChoice: {
            PopupManager* popups = Managers::Popup();
            // Not done through Open, because this popup is fetched with GetOrLoadPopup where Open
            // uses Load.
            if (auto* popup = popups ? popups->GetOrLoadPopup<BundleChoicePopup>() : nullptr) {
                popup->Init(item, navigation);
                popup->Show();
            }
            return;
        }
        case Row::Offerwall:
            return ShowOfferwall(item, navigation);
        case Row::AlternativeBundleList:
            return Open<SaleBundleListAlternativePopup>(item, navigation);
        case Row::BundleList:
            return Open<SaleBundleListPopup>(item, navigation);
        case Row::HeroInfo:
            return ShowHeroInfo(item, navigation);
        case Row::SaleItem: {
            PopupManager* popups = Managers::Popup();
            // This Init takes a third argument, so Open does not fit.
            if (auto* popup = popups ? popups->Load<SaleItemPopup>() : nullptr) {
                popup->Init(item, navigation, "");
                popup->Show();
            }
            return;
        }
        case Row::ShopSlider:
            return ShowShopSlider(item, navigation);
        case Row::BuyAtOnce:
            return OnBuyItemClick(item, navigation);
        case Row::TieredIAP:
            return Open<TieredIAPPopup>(item, navigation);
        case Row::StepBox:
            return Open<StepBoxPopup>(item, navigation);
    }
}

// Divides what the player owns by the price of one unit, then caps the result by the free
// inventory space. For example, 100 premium currency for a Quantity of 5 is 20 a unit; 250 in hand
// buys 12, and with 8 free places the answer is 8.
int PurchasePrompt::CalculateMaxSliderValue(const ServiceStoreItemData& storeItem) {
    // The premium price wins when both are set; the choice of balance below uses the same test, so
    // price and funds are in the same currency.
    int unitPrice = storeItem.PremiumCost > 0 ? storeItem.PremiumCost : storeItem.RegularCost;
    // The division rounds down: 100 for 3 gives 33. A price smaller than the quantity, such as 2
    // for 5, gives 0, and Divide then makes the count 0.
    if (storeItem.Quantity > 1) unitPrice = Divide(unitPrice, storeItem.Quantity);
    int count = 0;
    // The count stays 0 here. RowFor does not send real-money items to the slider, so this catches
    // other callers.
    if (storeItem.IsIAP()) {
        SLog::IAP::Error("Tried purchasing " + storeItem.Name + " IAP with a slider which is unsupported!");
    } else if (!storeItem.IsItemCost()) {
        const PlayerManager* player = Managers::Player();
        const int funds = !player                     ? 0
                          : storeItem.PremiumCost > 0 ? player->HardCurrency()
                                                      : player->SoftCurrency();
        count = Divide(funds, unitPrice);
    } else {
        const ItemManager* items = Managers::Items();
        count = Divide(items ? items->GetNumItem(storeItem.ItemCostID) : 0, storeItem.ItemCostAmount);
    }
    const DeckManager* decks = Managers::Deck();
    // Without a deck manager the space counts as 0, and so does the result.
    return std::min(count, decks ? decks->GetInventorySpaceRemaining() : 0);
}

void PurchasePrompt::OnBuyItemClick(const std::shared_ptr<ServiceStoreItemData>& item,
                                    const StoreNavigationData& navigation) {
    // The 1 is the quantity, in the place where the slider passes the chosen number.
    if (StoreManager* store = Managers::Store())
        store->BuyItem(item, navigation, nullptr, 1, -1, nullptr, false, false);
}

void PurchasePrompt::ShowHeroInfo(const std::shared_ptr<ServiceStoreItemData>& item,
                                  const StoreNavigationData& navigation) {
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<LeaderSalePopup>() : nullptr;
    if (!popup) return;
    // Contents is read without a test: RowFor chooses this row by a HeroXPID above 0, so callers
    // must pass an item that has contents.
    auto leader = std::make_shared<ServiceCardData>(item->Contents->HeroXPID, kLeaderLevel, 0, 0, false);
    popup->Init(navigation, std::move(leader), item, "");
    // The navigation data is captured by copy, as the button can be pressed long after the
    // caller's reference is gone.
    popup->OnBuyClick = [navigation](std::shared_ptr<ServiceStoreItemData> bought) {
        OnBuyItemClick(bought, navigation);
    };
    popup->Show();
}

void PurchasePrompt::ShowShopSlider(const std::shared_ptr<ServiceStoreItemData>& item,
                                    const StoreNavigationData& navigation) {
    const int max = CalculateMaxSliderValue(*item);
    // With a maximum of 0 or 1 there is nothing to choose. At 0 the purchase is still attempted,
    // which leaves the outcome to BuyItem.
    if (max < 2) {
        OnBuyItemClick(item, navigation);
        return;
    }
    PopupManager* popups = Managers::Popup();
    auto* popup = popups ? popups->Load<ShopSliderPopup>() : nullptr;
    if (!popup) return;
    popup->Init(navigation, item, 1, max, max, true, "");
    // The purchase reply can arrive after the popup has gone, so the callback holds a handle it
    // can test and not a bare pointer.
    const engine::Handle<ShopSliderPopup> slider(popup);
    popup->OnBuy.AddListener(*popup, [navigation, slider](ShopSliderPopup&, const std::shared_ptr<ServiceStoreItemData>& bought,
                                                        int quantity) {
        StoreManager* store = Managers::Store();
        if (!store) return;
        store->BuyItem(
            bought, navigation,
            [slider](PurchasableItemResponse& reply) {
                // Only a successful result closes the popup; after a failure or a reply without a
                // response it stays open, so the player can try again.
                if (slider && reply.Response && reply.Response->Result) slider->Hide();
            },
            quantity, -1, nullptr, false, false);
    });
    popup->Show();
}
