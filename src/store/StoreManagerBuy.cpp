// Purchases of catalogue items, their replies and the reward popup that shows what they granted;
// the recharges.
#include <algorithm>
#include <string>

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "engine/CrashReports.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceAnimatedPrefabData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceStoreItemData.h"
#include "records/StoreOfferContents.h"
#include "responses/DrovakMobileService.h"
#include "rewards/RewardPopup.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"
#include "store/AdManager.h"
#include "store/IapManager.h"
#include "store/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialVocabulary.h"
#include "ui/CallToActionPopup.h"
#include "ui/PopupManager.h"
#include "ui/ShopPopup.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Drops the text silently when there is no popup manager, so callers need no check of their own.
void ShowMessage(const std::string& text) {
    if (PopupManager* popups = Managers::Popup()) popups->Message(text);
}

// The handle is tested first because the processing popup may never have been opened, or may be
// gone by the time a reply arrives.
void SetProcessingText(const engine::Handle<LoadingPopup>& popup, const std::string& text) {
    if (popup && popup->Message) popup->Message->SetText(text);
}

// Null when there is no player manager or no config yet. OnPurchaseReply then falls back to the
// defaults of a fresh ServiceConfigData.
std::shared_ptr<const ServiceConfigData> Config() {
    const PlayerManager* player = Managers::Player();
    return player ? player->ConfigData() : nullptr;
}

// The reply handed to a purchase that never reached the server.
PurchasableItemResponse FailedReply() {
    // Parsing an empty object gives a reply that carries no grants. The result is set to false
    // explicitly, so a callback can treat this like a refusal from the server.
    PurchasableItemResponse reply(VyxCore::Data::JSONObject::FromText("{}"));
    if (reply.Response) reply.Response->Result = false;
    return reply;
}

}  // namespace

// Entries without contents are skipped, the first match in catalogue order wins, and null means
// the catalogue offers no deck slot.
std::shared_ptr<ServiceStoreItemData> StoreManager::DeckSlotItem() const {
    for (const auto& item : _storeItems) {
        if (item && item->Contents && item->Contents->IsDeckSlot) return item;
    }
    return nullptr;
}

// The pointer refers into the container of pending purchases, so it must not be kept across an
// addition or removal. For that reason the asynchronous steps carry the serial and look the
// request up again; null means the purchase has already been settled.
StoreManager::PurchaseRequest* StoreManager::FindPurchase(int serial) {
    auto found =
        std::find_if(_purchaseRequests.begin(), _purchaseRequests.end(),
                     [serial](const PurchaseRequest& purchase) { return purchase.serial == serial; });
    return found == _purchaseRequests.end() ? nullptr : &*found;
}

void StoreManager::RemovePurchase(int serial) {
    std::erase_if(_purchaseRequests,
                  [serial](const PurchaseRequest& purchase) { return purchase.serial == serial; });
}

// Has to run before the request is moved into the pending list, since it writes the popup into the
// object it is given. Without a popup manager the handle stays empty and the purchase goes on
// without a cover.
void StoreManager::OpenProcessing(PurchaseRequest& purchase) {
    PopupManager* popups = Managers::Popup();
    LoadingPopup* loading =
        popups ? popups->Loading(LocalizationUtil::LocalizeUI("Processing...", "Processing")) : nullptr;
    purchase.loading = loading;
}

// Sorts a purchase into one of three routes: the platform's purchase manager, a reward video, or a
// direct server call. On each of them the request is stored in _purchaseRequests before anything
// is sent, because the reply and failure handlers find it there by serial. A request missing from
// the list would have its reply ignored.
void StoreManager::BuyItem(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                           PurchaseCallback callback, int quantity, int choiceID, Popup* originPopup,
                           bool buyMore, bool buyMultiple) {
    if (!item) {
        SLog::IAP::Error("BuyItem without a store item");
        return;
    }
    // buyMore takes precedence when both flags are set. The attempt is tracked before any check,
    // so it is counted even if the purchase is then refused.
    const StoreNavigationAction attempt = buyMore       ? StoreNavigationAction::Buy_More
                                          : buyMultiple ? StoreNavigationAction::Buy_Multi
                                                        : StoreNavigationAction::Purchase_Attempt;
    TrackNavAction(&navigation, attempt, item.get());
    // The fields are filled by position, so this list must follow the declaration order of
    // PurchaseRequest. The item is copied rather than moved because it is still used below, and
    // the request's own reference keeps it alive until the reply, even if the catalogue lets go of
    // it.
    PurchaseRequest purchase{
        item, navigation,           quantity, choiceID, buyMore, buyMultiple, std::move(callback),
        {},   _nextPurchaseSerial++};
    // Read out now because the request is moved away further down.
    const int serial = purchase.serial;

    if (item->IsIAP()) {
        OpenProcessing(purchase);
        _purchaseRequests.push_back(std::move(purchase));
        IapManager* purchases = Managers::IAP();
        if (!purchases) {
            SLog::IAP::Error("BuyItem: no purchase manager for " + item->ProductID);
            // The request is already in the list at this point, so FailPurchase can hide the
            // processing popup and tell the caller.
            FailPurchase(serial);
            return;
        }
        // The purchase manager may answer after this store is gone. The watch is captured by value
        // and tested before the raw this pointer is used.
        const engine::LifetimeWatch alive = Watch();
        purchases->Purchase(item->ProductID, [this, alive, serial](VerifyPurchaseResponse& reply) {
            if (alive.Alive()) OnPurchaseReply(serial, reply);
        });
        return;
    }
    if (item->IsAdWatch) {
        const TimeManager* clock = Managers::GameTime();
        if (clock && item->IsAdWatchOnCooldown(clock->seconds())) {
            ShowMessage(LocalizationUtil::LocalizeMessage("No ads remaining!",
                                                          "Daily Gift No Ads Remaining Shop Message"));
            return;
        }
        OpenProcessing(purchase);
        _purchaseRequests.push_back(std::move(purchase));
        // A free item skips the video and is claimed at once. Both ways end in SendPurchase, which
        // builds the same message for them.
        if (item->IsFree)
            SendPurchase(serial);
        else
            SendAdWatchPurchase(serial);
        return;
    }
    // Checked before the processing popup opens and before the request is stored, so a refusal has
    // nothing to take down.
    if (!CanBuyItem(*item)) {
        RefuseUnaffordable(std::move(purchase), originPopup);
        return;
    }
    OpenProcessing(purchase);
    _purchaseRequests.push_back(std::move(purchase));
    SendPurchase(serial);
}

// Picks the server message from the kind of item. The order of the tests matters: an ad item is
// handled first and is sent with quantity 1 and choice -1 whatever the request holds, and a
// challenge item goes out as a challenge reward even if it also has a box discount. The message is
// complete before it is sent, so nothing here reads the stored request once a reply could have
// removed it.
void StoreManager::SendPurchase(int serial) {
    const PurchaseRequest* purchase = FindPurchase(serial);
    if (!purchase) return;
    const ServiceStoreItemData& item = *purchase->item;
    ServerCall<VerifyPurchaseResponse> call;
    if (item.IsAdWatch)
        call = StoreMessages::BuyStoreItem(item.ItemID, item.Cost(), false, 1, -1);
    else if (item.IsChallengeItem())
        call = StoreMessages::BuyChallengeReward(item.ItemID, purchase->quantity);
    else if (item.BoxDiscountID != 0)
        call = StoreMessages::BuyBoxDiscount(item.ItemID, item.BoxDiscountID, purchase->quantity);
    else
        call = StoreMessages::BuyStoreItem(item.ItemID, item.Cost(), item.IsPremium() || item.IsFree,
                                           purchase->quantity, purchase->choiceID);
    SendOn(*this, Server.get(), call,
           [this, serial](VerifyPurchaseResponse& reply) { OnPurchaseReply(serial, reply); });
}

// Puts a reward video in front of SendPurchase. The request stays in the list while the video
// runs, and the callbacks carry just its serial. Should both failure callbacks run, the second
// finds no request and does nothing.
void StoreManager::SendAdWatchPurchase(int serial) {
    const PurchaseRequest* purchase = FindPurchase(serial);
    AdManager* ads = Managers::Ads();
    if (!purchase || !ads) {
        FailPurchase(serial);
        return;
    }
    // A video that cannot be shown, or ends without its reward, closes the processing popup.
    const engine::LifetimeWatch alive = Watch();
    ads->StartRewardVideo(
        purchase->navigation.NavElement(), "dailyGift",
        [this, alive, serial](RecordAdBoostResponse&) {
            if (alive.Alive()) SendPurchase(serial);
        },
        {},
        [this, alive, serial] {
            if (alive.Alive()) FailPurchase(serial);
        },
        [this, alive, serial] {
            if (alive.Alive()) FailPurchase(serial);
        });
}

// Ends a purchase without a server reply. An unknown serial is ignored, so repeated calls are
// harmless and the caller hears of a given purchase no more than once.
void StoreManager::FailPurchase(int serial) {
    PurchaseRequest* found = FindPurchase(serial);
    if (!found) return;
    // The request is taken out of the list before the callback runs, because the callback may
    // start another purchase and change the list. Moving leaves the integer serial in place, so
    // RemovePurchase still finds the entry.
    PurchaseRequest purchase = std::move(*found);
    RemovePurchase(serial);
    if (purchase.loading) purchase.loading->Hide();
    PurchasableItemResponse failed = FailedReply();
    if (purchase.callback) purchase.callback(failed);
}

// Tells the player which currency is short, by the item's kind of price: gems, challenge currency,
// another item, or coins as the remaining case. The request arrives by value and was not put in
// the pending list, so its callback is called from here, straight away and without waiting for the
// popup to close.
void StoreManager::RefuseUnaffordable(PurchaseRequest purchase, Popup* originPopup) {
    const ServiceStoreItemData& item = *purchase.item;
    PopupManager* popups = Managers::Popup();
    if (item.IsPremium()) {
        CallToActionPopup* offer = popups ? popups->Load<CallToActionPopup>() : nullptr;
        if (offer) {
            offer->Init(LocalizationUtil::LocalizeMessage("Not Enough Gems", "Not Enough Gems"),
                        LocalizationUtil::LocalizeMessage("Get more gems to buy this item.",
                                                          "Not Enough Gems Message"),
                        LocalizationUtil::LocalizeUI("Get Gems"), "", "HardCurrencyIconLarge", false, false,
                        "", true);
            // The popup that started the purchase may close while the offer is open, so it is held
            // through a handle that is tested again before use. The navigation data is copied
            // because the request ends with this method, long before the player answers.
            engine::Handle<Popup> origin(originPopup);
            const StoreNavigationData navigation = purchase.navigation;
            offer->setOnAction([origin, navigation](CallToActionPopup& popup) {
                // The shop is opened from the hide hook, so that it appears after the offer has
                // closed. As the hook is set inside the action, dismissing the offer without
                // pressing its button does not open the shop.
                popup.setOnHide([origin, navigation](Popup&) {
                    PopupManager* manager = Managers::Popup();
                    if (!manager) return;
                    if (origin && manager->IsShopOpen()) origin->Hide();
                    if (ShopPopup* shop = manager->Shop(navigation, ShopTab::Currency, false, nullptr, true))
                        shop->Show();
                });
            });
            offer->Show();
        }
    } else if (item.IsChallengeItem()) {
        const ItemManager* items = Managers::Items();
        const auto currency = items ? items->GetItem(item.ItemCostID) : nullptr;
        std::string text = LocalizationUtil::LocalizeMessage(
            "Not enough tickets to buy this. Complete challenges to earn more.",
            "Not Enough Challenge Currency Shop Message");
        const std::string plural = currency ? currency->NamePlural() : std::string();
        // Replaces each {x} and resumes the search behind the inserted name, so a name that itself
        // contains {x} cannot loop forever. For "Not enough {x}!" and "Tickets", the match is at
        // 11 and the search goes on from 18. An unknown currency gives an empty name, which just
        // removes the placeholder.
        for (std::size_t at = text.find("{x}"); at != std::string::npos;
             at = text.find("{x}", at + plural.size()))
            text.replace(at, 3, plural);
        ShowMessage(text);
    } else if (item.IsItemCost()) {
        ShowMessage(LocalizationUtil::LocalizeMessage("Not enough currency to buy this.",
                                                      "Not Enough Item Currency Shop Message"));
    } else {
        ShowMessage(LocalizationUtil::LocalizeMessage("Not enough coins to buy this item.",
                                                      "Not Enough Coins Shop Message"));
    }
    PurchasableItemResponse failed = FailedReply();
    if (purchase.callback) purchase.callback(failed);
}

// Settles a purchase that got an answer. A reply whose serial is no longer listed is dropped, so a
// repeated one cannot show the rewards twice. As in FailPurchase, the request leaves the list
// first and the callback comes last.
void StoreManager::OnPurchaseReply(int serial, VerifyPurchaseResponse& reply) {
    PurchaseRequest* found = FindPurchase(serial);
    if (!found) return;
    PurchaseRequest purchase = std::move(*found);
    RemovePurchase(serial);
    const ServiceStoreItemData& item = *purchase.item;
    const bool result = reply.Response && reply.Response->Result;
    const std::string message = reply.Response ? reply.Response->ResultMessage() : std::string();
    if (result) {
        TrackNavAction(&purchase.navigation, StoreNavigationAction::Purchase, &item);
        TutorialManager* tutorials = Managers::Tutorial();
        if (tutorials && tutorials->ActiveTutorialID() > 0) {
            tutorials->EventTriggered(TutorialEvents::SHOP_ITEM_PURCHASED);
            // Must be set before ShowRewards below, which reads and clears it to put the reward
            // popup into the tutorial's flow.
            _startShopTutorialPart2 = true;
        }
        SetProcessingText(purchase.loading, LocalizationUtil::LocalizeUI("Success!"));
        ShowRewards(purchase.item, reply, purchase.navigation);
    } else if (reply.IsDeferred) {
        ShowMessage(LocalizationUtil::LocalizeMessage(message, message));
    } else if (!message.empty()) {
        SetProcessingText(purchase.loading, LocalizationUtil::LocalizeUI("Failed"));
        engine::CrashReports::LogNonFatal(
            logtext::Format("{0} ({1}/{2}) purchase failed with the following message: {3}", item.Name,
                            item.ItemID, item.ProductID, message));
        // The failure is logged in any case, but the player sees the server's message only if the
        // config exposes it. A failure with an empty message skips this branch and simply closes
        // the popup.
        const auto config = Config();
        if (config ? config->ExposePurchaseErrorMessages : ServiceConfigData().ExposePurchaseErrorMessages)
            ShowMessage(LocalizationUtil::LocalizeMessage(message, message));
    }
    if (purchase.loading) purchase.loading->Hide();
    if (purchase.callback) purchase.callback(reply);
}

// An item without an open effect gets the crate sound, one whose effect names no sound gets the
// pack intro, and otherwise the effect's own sound is used.
std::string StoreManager::BoxOpenSound(const ServiceStoreItemData* item) {
    if (!item || !item->OpenEffect) return "UI/quobbly_crate_open";
    if (item->OpenEffect->Sound.empty()) return "Store/quobbly_pack_open_intro";
    return item->OpenEffect->Sound;
}

// Turns the grants of a reply into reward data and shows them. The item may be null, as for a
// restored purchase that the catalogue does not list; the sound and banner then do without it.
void StoreManager::ShowRewards(const std::shared_ptr<ServiceStoreItemData>& item,
                               PurchasableItemResponse& reply,
                               std::optional<StoreNavigationData> navigation) {
    auto rewards = std::make_shared<ServiceRewardData>();
    for (const auto& card : reply.NewCards) {
        if (!card) continue;
        auto unit = std::make_shared<ServiceRewardUnitData>();
        unit->ID = card->CardID;
        unit->Level = card->Level;
        unit->FoilID = card->FoilID;
        unit->IsFoil = card->IsFoil;
        rewards->Cards.push_back(std::move(unit));
    }
    rewards->SoftCurrency = reply.sc;
    rewards->HardCurrency = reply.hc;
    rewards->SalvagePoints = reply.sc2;
    rewards->LeaderTokens = reply.HeroXP;
    // A banner named by the reply wins over the item's own. With neither, the field keeps its
    // default.
    if (reply.bannerPrefab.assetName && !reply.bannerPrefab.assetName->empty())
        rewards->BannerPrefab = reply.bannerPrefab;
    else if (item && item->RewardBanner)
        rewards->BannerPrefab = item->RewardBanner;
    rewards->Items = reply.NewItems;
    const std::string sound = BoxOpenSound(item.get());
    if (!navigation) navigation = StoreNavigationData("pending_rewards", "", -1);

    PopupManager* popups = Managers::Popup();
    RewardPopup* popup = popups ? popups->Load<RewardPopup>() : nullptr;
    if (!popup) {
        SLog::IAP::Error("StoreManager: no reward popup for the purchase");
        return;
    }
    popup->Init(rewards, item, true, sound, "", true, true, navigation);
    if (_startShopTutorialPart2) {
        // Only the first reward popup after the purchase in a tutorial runs in its flow.
        _startShopTutorialPart2 = false;
        popup->IsTutorialFlow = true;
        // The tutorial event is tied to the popup's closing, so the hook is added before the popup
        // is shown. The manager is looked up again at that moment because it may have changed
        // since.
        popup->OnHideEvent.push_back([](Popup&) {
            if (TutorialManager* tutorials = Managers::Tutorial())
                tutorials->EventTriggered(TutorialEvents::CARD_PACK_OPENED);
        });
    }
    popup->Show();
    // Listeners get the same pointer, so they must be ready for a null item.
    Messenger::Broadcast<std::shared_ptr<ServiceStoreItemData>>("STORE_PURCHASE", item);
}

void StoreManager::OnUnclaimedPurchaseProcessed(const std::string& /*productId*/,
                                                VerifyPurchaseResponse& reply) {
    // A restored purchase belongs to no caller: another purchase in flight keeps its cover and its
    // callback, which wait for that purchase's own reply.
    const bool result = reply.Response && reply.Response->Result;
    if (!result) {
        // A refused verification grants nothing; its message says why.
        if (reply.item_id > 0) {
            const std::string message = reply.Response ? reply.Response->ResultMessage() : std::string();
            if (!message.empty()) ShowMessage(LocalizationUtil::LocalizeMessage(message, message));
        }
        return;
    }
    // No navigation is passed, so ShowRewards records the source as "pending_rewards".
    ShowRewards(GetStoreItemByID(reply.item_id), reply, std::nullopt);
}

// Recharges bypass the pending list: no serial, no processing popup, and the reply goes straight
// to the caller's callback.
void StoreManager::RechargeEnergy(std::function<void(VerifyPurchaseResponse&)> callback) {
    SendOn(*this, Server.get(), StoreMessages::RechargeEnergy(), std::move(callback));
}

void StoreManager::RechargeStamina(std::function<void(VerifyPurchaseResponse&)> callback) {
    SendOn(*this, Server.get(), StoreMessages::RechargeStamina(), std::move(callback));
}

void StoreManager::RechargeChallengeEnergy(int challengeID) {
    SendOn(*this, Server.get(), StoreMessages::RefillChallengeEnergy(challengeID));
}
