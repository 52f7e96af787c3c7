#pragma once
// The store catalogue and the black market. Starts at once; the catalogue is the latest reply's
// "store_items", the black market its "black_market".
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/LeaveNeighbours.h"
#include "core/AnalyticsArgs.h"
#include "core/GameManager.h"
#include "engine/Handle.h"
#include "engine/UiEvent.h"
#include "records/IStoreCatalog.h"
#include "responses/StoreResponses.h"
#include "rewards/RewardNeighbours.h"
#include "store/StoreNavigation.h"
#include "ui/BadgeNeighbours.h"
#include "ui/LoadingPopup.h"
#include "ui/ScreenNeighbours.h"
#include "ui/StoreNavigationData.h"
#include "ui/home/HomeSceneNeighbours.h"

class ServiceBlackMarketData;
class ServiceOfferwallBonusData;
class ServiceStoreItemData;

class StoreManager : public GameManager,
                     public IStoreCatalog,
                     public IStoreItemDisplay,
                     public IRewardStore,
                     public IHomeStore,
                     public IDailyGiftStore,
                     public ILeaveStore {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // The lowest positive price among the items sold neither for gems nor for real money; the largest
    // integer when there is none (StoreManagerCosts.cpp).
    int MinimumItemCost() const override;
    // Gems to finish a timer now: ceiling of (hours left ^ "speed_up_coefficient") * "speed_up_base";
    // the training form reads the "hero_squad_" keys.
    int GetFinishNowCost(int secondsRemaining) const;
    int GetTrainingFinishNowCost(int secondsRemaining) const;
    static int FinishNowCost(int secondsRemaining, float coefficient, int base);

    const std::vector<std::shared_ptr<ServiceStoreItemData>>& storeItems() const override {
        return _storeItems;
    }
    // Raised when a reply replaced the store items.
    engine::UiEvent<> OnItemsUpdated;
    engine::UiEvent<>& ItemsUpdated() override { return OnItemsUpdated; }
    // None before the first reply that carried "black_market".
    const std::shared_ptr<ServiceBlackMarketData>& BlackMarketData() const { return _blackMarketData; }

    // None before the first reply that carried "offerwall_bonus".
    const std::shared_ptr<ServiceOfferwallBonusData>& OfferwallBonus() const { return _offerwallBonus; }
    // Device preferences of the offers: the last catalogue's ids, the new offer to prompt, the
    // prompts' tracker and the last prompt's time.
    static constexpr const char* kLastStoreItemsPref = "last_store_items";
    static constexpr const char* kNewItemPref = "new_item";
    static constexpr const char* kOffersTrackerPref = "offers_tracker";
    static constexpr const char* kLastOfferDisplayPref = "last_offer_display";
    // The newly appeared offer to prompt; 0 for none.
    static int NewStoreItemID();
    static void NewStoreItemID(int itemID);
    // Raises ItemsUpdated (an offer ran out).
    void CheckForItemUpdates();

    // Lookups in catalogue order; "first" is the first match.
    // The items listed in at least one shop tab.
    std::vector<std::shared_ptr<ServiceStoreItemData>> GetAllShopItems() const;
    // The challenge rewards (item types 11 to 19).
    std::vector<std::shared_ptr<ServiceStoreItemData>> GetAllChallengeItems() const;
    std::shared_ptr<ServiceStoreItemData> GetBGEItem() const;
    std::shared_ptr<ServiceStoreItemData> MegaQuestPass() const;
    // The first item that grants a deck slot.
    std::shared_ptr<ServiceStoreItemData> DeckSlotItem() const;
    // The item the configuration's VIP deep link names.
    std::shared_ptr<ServiceStoreItemData> VipPass() const;

    // IStoreCatalog.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByID(int itemID) const override;
    std::optional<std::vector<int>> BlackMarketItemIDs() const override;

    // The player holds the item-currency amount (if any), enough gems and enough coins.
    bool CanBuyItem(const ServiceStoreItemData& item) const override;
    // What a purchase hands back: the server's reply, or a failed one when it never reached the server.
    using PurchaseCallback = std::function<void(PurchasableItemResponse&)>;
    // A purchase in flight: the item, where it was asked from, how many, the chosen option, whether
    // it was a buy-more or buy-multiple, its callback and its processing popup. Each purchase keeps
    // its own, so a second purchase before the first reply leaves the first one's alone.
    struct PurchaseRequest {
        std::shared_ptr<ServiceStoreItemData> item;
        StoreNavigationData navigation;
        int quantity = 1;
        int choiceID = -1;
        bool buyMore = false;
        bool buyMultiple = false;
        PurchaseCallback callback;
        engine::Handle<LoadingPopup> loading;
        int serial = 0;
    };
    // Buys the item by its kind: real money through the purchase manager, an ad-watch item after
    // its video, an unaffordable item never (a message and a failed reply), any other with one
    // request. A successful reply shows the rewards (StoreManagerBuy.cpp).
    void BuyItem(std::shared_ptr<ServiceStoreItemData> item, const StoreNavigationData& navigation,
                 PurchaseCallback callback, int quantity, int choiceID, Popup* originPopup, bool buyMore,
                 bool buyMultiple) override;
    // The purchases whose reply has not been handled yet, oldest first.
    const std::vector<PurchaseRequest>& PurchaseRequests() const { return _purchaseRequests; }
    // Shows the purchase's rewards in the reward popup, then broadcasts "STORE_PURCHASE".
    void ShowRewards(const std::shared_ptr<ServiceStoreItemData>& item, PurchasableItemResponse& reply,
                     std::optional<StoreNavigationData> navigation);
    // The sound the reward popup opens the item with.
    static std::string BoxOpenSound(const ServiceStoreItemData* item);
    // A purchase the purchase manager verified later (its queued verification): its own rewards,
    // without any caller's callback or another purchase's processing popup.
    void OnUnclaimedPurchaseProcessed(const std::string& productId, VerifyPurchaseResponse& reply);
    // Set by a purchase that succeeds during a tutorial; the next reward popup runs in tutorial
    // flow and clears it.
    bool StartShopTutorialPart2() const { return _startShopTutorialPart2; }

    // "rechargeEnergy" / "rechargeStamina"; the reply goes to the callback.
    void RechargeEnergy(std::function<void(VerifyPurchaseResponse&)> callback);
    void RechargeStamina(std::function<void(VerifyPurchaseResponse&)> callback);
    // "refillChallengeEnergy" for the challenge, without a callback.
    void RechargeChallengeEnergy(int challengeID);

    // Asks the current screen or the store popup that listens to show the store item's purchase prompt.
    engine::UiEvent<int, const StoreNavigationData&> OnDisplayStoreItem;
    // IStoreItemDisplay: raises OnDisplayStoreItem when it has listeners.
    void DisplayStoreItem(int storeItemId, const StoreNavigationData& navigation) override;

    // IHomeStore.
    // The first item whose first inventory grant is that item; none when no item grants it first.
    std::shared_ptr<ServiceStoreItemData> GetStoreItemByInventoryItemID(int inventoryItemID) const override;
    // Sends "getStoreData"; the reply's catalogue is read before the callback runs.
    void Refresh(std::function<void()> callback) override;
    // May prompt one limited real-money offer: the newly appeared one, else (once per display
    // interval) the first in priority order not prompted within the repeat interval
    // (StoreManagerOffers.cpp).
    void CheckForOfferDisplay() override;
    // Notes that the offer was prompted now.
    void RecordOfferDisplay(int itemID);
    // The player tapped the item's buy button on this device.
    static bool HasNotifiedStoreItem(int storeItemId);
    static void SetNotifiedStoreItem(int storeItemId);
    void ProcessUnclaimedPurchases() override;
    void ShowPurchasePrompt(const std::shared_ptr<ServiceStoreItemData>& item,
                            const StoreNavigationData& navigation) override;
    engine::UiEvent<int, const StoreNavigationData&>& DisplayStoreItemEvent() override {
        return OnDisplayStoreItem;
    }
    Popup* LoadVIPPassPopup(const std::shared_ptr<ServiceStoreItemData>& item,
                            const StoreNavigationData& navigation) override;
    Popup* LoadSlotMachinePopup() override;

    // Store navigation tracking: one log line and a "nav_actions" event per step; nothing without
    // navigation data, and an exit only with "track_nav_exit". No item or an unnamed one is "-".
    void TrackNavAction(const StoreNavigationData* navigation, StoreNavigationAction action,
                        const ServiceStoreItemData* item);
    void TrackNavAction(const StoreNavigationData* navigation, StoreNavigationAction action,
                        const std::optional<std::string>& storeItemName);
    // Debug switch: the tracking line is written as an error.
    static inline bool LogNavTrackAsError = false;
    // Reaches the analytics manager (installed by the composition root).
    using BasicEventSender = std::function<void(const std::string&, const AnalyticsArgs&)>;
    static void SetBasicEventSender(BasicEventSender sender);

  private:
    void Unregister();
    // Marks the first eligible offer of the catalogue that the last one did not have, then saves
    // the catalogue's ids.
    void DetectNewItems(const std::vector<std::shared_ptr<ServiceStoreItemData>>& items);
    PurchaseRequest* FindPurchase(int serial);
    // Opens the purchase's processing popup.
    void OpenProcessing(PurchaseRequest& purchase);
    void SendPurchase(int serial);
    void SendAdWatchPurchase(int serial);
    void RefuseUnaffordable(PurchaseRequest purchase, Popup* originPopup);
    // The reply of a purchase request, handled once.
    void OnPurchaseReply(int serial, VerifyPurchaseResponse& reply);
    // Closes the purchase's processing popup and hands it the failed reply.
    void FailPurchase(int serial);
    void RemovePurchase(int serial);

    bool _startShopTutorialPart2 = false;
    int _nextPurchaseSerial = 1;

    std::vector<std::shared_ptr<ServiceStoreItemData>> _storeItems;
    std::shared_ptr<ServiceBlackMarketData> _blackMarketData;
    std::shared_ptr<ServiceOfferwallBonusData> _offerwallBonus;
    std::vector<PurchaseRequest> _purchaseRequests;
};
