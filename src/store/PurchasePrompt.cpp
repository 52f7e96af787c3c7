#include "store/PurchasePrompt.h"

#include <algorithm>
#include <cctype>
#include <map>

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
#include "store/AdManager.h"
#include "store/SaleItemPopup.h"
#include "store/StoreManager.h"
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

std::map<std::string, PurchasePrompt::Opener>& Openers() {
    static std::map<std::string, PurchasePrompt::Opener> openers;
    return openers;
}

PurchasePrompt::LeaderOpener& LeaderOpenerSlot() {
    static PurchasePrompt::LeaderOpener opener;
    return opener;
}

PurchasePrompt::SliderOpener& SliderOpenerSlot() {
    static PurchasePrompt::SliderOpener opener;
    return opener;
}

void NotInstalled(const std::string& popupName, const ServiceStoreItemData& item) {
    SLog::IAP::Error(popupName + " is not installed; store item " + std::to_string(item.ItemID) +
                     " is offered as a plain sale");
}

}  // namespace

void PurchasePrompt::SetOpener(const std::string& popupName, Opener opener) {
    if (opener)
        Openers()[popupName] = std::move(opener);
    else
        Openers().erase(popupName);
}

void PurchasePrompt::SetLeaderOpener(LeaderOpener opener) { LeaderOpenerSlot() = std::move(opener); }
void PurchasePrompt::SetSliderOpener(SliderOpener opener) { SliderOpenerSlot() = std::move(opener); }

void PurchasePrompt::ClearOpeners() {
    Openers().clear();
    LeaderOpenerSlot() = nullptr;
    SliderOpenerSlot() = nullptr;
}

PurchasePrompt::Row PurchasePrompt::RowFor(const ServiceStoreItemData& item) {
    static const StoreOfferContents none;
    const StoreOfferContents& contents = item.Contents ? *item.Contents : none;
    if (item.ItemType == 2) return Row::Cardpool;
    if (contents.IsChoiceBundle) return Row::BundleChoice;
    if (item.IsOfferwall) return Row::Offerwall;
    if (contents.DisplayAlternativeOfferPopup) return Row::AlternativeBundleList;
    if (contents.DisplayRewardList) return Row::BundleList;
    if (contents.HeroXPID > 0) return Row::HeroInfo;
    if (contents.StepBoxId <= 0) {
        if (item.PremiumCost > 0 || item.IsIAP() || item.IsItemCost()) return Row::SaleItem;
        return item.ShowSlider ? Row::ShopSlider : Row::BuyAtOnce;
    }
    return contents.IsTieredIAP ? Row::TieredIAP : Row::StepBox;
}

void PurchasePrompt::ShowPurchasePrompt(const ItemPtr& item, const StoreNavigationData& navigation) {
    if (!item) return;
    switch (RowFor(*item)) {
        case Row::Cardpool:
            return Open(kCardpoolPopup, item, navigation);
        case Row::BundleChoice:
            return Open(kBundleChoicePopup, item, navigation);
        case Row::Offerwall:
            return ShowOfferwall(item, navigation);
        case Row::AlternativeBundleList:
            return Open(kAlternativeBundleListPopup, item, navigation);
        case Row::BundleList:
            return Open(kBundleListPopup, item, navigation);
        case Row::HeroInfo:
            return ShowHeroInfo(item, navigation);
        case Row::SaleItem:
        case Row::ShopSlider:
        case Row::BuyAtOnce:
            return ShowAsSale(item, navigation);
        case Row::TieredIAP:
            return Open(kTieredIAPPopup, item, navigation);
        case Row::StepBox:
            return Open(kStepBoxPopup, item, navigation);
    }
}

void PurchasePrompt::Open(const char* popupName, const ItemPtr& item, const StoreNavigationData& navigation) {
    const auto found = Openers().find(popupName);
    if (found != Openers().end() && found->second(item, navigation)) return;
    NotInstalled(popupName, *item);
    ShowAsSale(item, navigation);
}

void PurchasePrompt::ShowAsSale(const ItemPtr& item, const StoreNavigationData& navigation) {
    if (item->PremiumCost > 0 || item->IsIAP() || item->IsItemCost()) {
        PopupManager* popups = Managers::Popup();
        if (SaleItemPopup* popup = popups ? popups->Load<SaleItemPopup>() : nullptr) {
            popup->Init(item, navigation, "");
            popup->Show();
        }
        return;
    }
    if (item->ShowSlider) return ShowShopSlider(item, navigation);
    OnBuyItemClick(item, navigation);
}

void PurchasePrompt::ShowOfferwall(const ItemPtr& item, const StoreNavigationData& navigation) {
    if (StoreManager* store = Managers::Store())
        store->TrackNavAction(&navigation, StoreNavigationAction::Navigate, item.get());
    AdManager* ads = Managers::Ads();
    if (ads && !IsBlank(item->RevUniverseURL)) {
        ads->OpenWebOfferwall(*item);
        return;
    }
    PopupManager* popups = Managers::Popup();
    if (!popups) return;
    if (ads && ads->IsOfferwallReady()) {
        popups->Message(LocalizationUtil::LocalizeMessage("Offerwall Gems may be delayed. Please be patient.",
                                                          "Offerwall Delay Message"),
                        {}, [](Popup&) {
                            if (AdManager* later = Managers::Ads()) later->OpenSdkOfferwall();
                        });
        return;
    }
    popups->Message(LocalizationUtil::LocalizeMessage("The offerwall is not ready. Please wait and try again.",
                                                      "Offerwall Not Ready"));
}

int PurchasePrompt::CalculateMaxSliderValue(const ServiceStoreItemData& storeItem) {
    int unitPrice = storeItem.PremiumCost > 0 ? storeItem.PremiumCost : storeItem.RegularCost;
    if (storeItem.Quantity > 1) unitPrice = Divide(unitPrice, storeItem.Quantity);
    int count = 0;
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
    return std::min(count, decks ? decks->GetInventorySpaceRemaining() : 0);
}

void PurchasePrompt::OnBuyItemClick(const ItemPtr& item, const StoreNavigationData& navigation) {
    if (StoreManager* store = Managers::Store()) store->BuyItem(item, navigation, nullptr, 1, -1, nullptr, false, false);
}

bool PurchasePrompt::ShowLeaderSale(const ItemPtr& item, const StoreNavigationData& navigation,
                                    const std::string& lockedMessage, std::function<void(ItemPtr)> onBuy) {
    if (!LeaderOpenerSlot() || !item || !item->Contents) return false;
    auto leader = std::make_shared<ServiceCardData>(item->Contents->HeroXPID, kLeaderLevel, 0, 0, false);
    return LeaderOpenerSlot()(item, navigation, std::move(leader), lockedMessage, std::move(onBuy));
}

void PurchasePrompt::ShowHeroInfo(const ItemPtr& item, const StoreNavigationData& navigation) {
    const bool shown = ShowLeaderSale(item, navigation, "", [navigation](ItemPtr bought) {
        OnBuyItemClick(bought, navigation);
    });
    if (shown) return;
    NotInstalled("LeaderSalePopup", *item);
    ShowAsSale(item, navigation);
}

void PurchasePrompt::ShowShopSlider(const ItemPtr& item, const StoreNavigationData& navigation) {
    const int max = CalculateMaxSliderValue(*item);
    if (max < 2) {
        OnBuyItemClick(item, navigation);
        return;
    }
    auto confirm = [item, navigation](int quantity, std::function<void()> hide) {
        StoreManager* store = Managers::Store();
        if (!store) return;
        store->BuyItem(
            item, navigation,
            [hide = std::move(hide)](PurchasableItemResponse& reply) {
                if (hide && reply.Response && reply.Response->Result) hide();
            },
            quantity, -1, nullptr, false, false);
    };
    if (SliderOpenerSlot() && SliderOpenerSlot()(item, navigation, 1, max, max, confirm)) return;
    // Without the slider the player still buys one.
    NotInstalled("ShopSliderPopup", *item);
    OnBuyItemClick(item, navigation);
}
