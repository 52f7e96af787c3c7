#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "core/SLog.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "net/GameServiceResponse.h"
#include "responses/ServerCall.h"
#include "records/IAdEligibility.h"
#include "records/IItemCatalog.h"
#include "records/IItemInventory.h"
#include "records/ServiceItemData.h"
#include "records/ServiceRewardChoiceData.h"

class RewardChoiceResponse;
class RewardOptionsResponse;
class UseItemResponse;

// The item catalogue, the player's item stacks and the pending reward choices, replaced whole by
// every reply that carries them. Reports Started once both the catalogue and the stacks have
// arrived; registers itself with the records from then until shutdown.
class ItemManager : public GameManager, public IItemCatalog, public IItemInventory, public IVIPPassHolder {
  public:
    using ItemPtr = std::shared_ptr<ServiceItemData>;
    using ChoicePtr = std::shared_ptr<ServiceRewardChoiceData>;
    template <class T>
    using Callback = std::function<void(T&)>;

    static constexpr int VIP_PASS_ID = 212;
    static constexpr int MQ_PASS_ID = 219;
    static constexpr std::array<int, 5> EnergyRefillIDs{1001, 1002, 1003, 1004, 1005};
    static constexpr std::array<int, 5> StaminaRefillIDs{1021, 1022, 1023, 1024, 1025};
    static constexpr int MASTERY_TOKEN_ID_OFFSET = 2000000;
    static constexpr std::string_view kVIPPassKey = "VIPPass";
    static constexpr std::string_view kFragmentReceivedKey = "fragmentReceived";
    static constexpr int kFragmentTutorialID = 650;
    static constexpr std::string_view kDefaultOpenSound = "UI/quobbly_crate_open";

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    const std::vector<ItemPtr>& Items() const { return _items; }
    const std::vector<ItemPtr>& UserItems() const { return _userItems; }
    const std::vector<ItemPtr>& GetAllUserItems() const { return _userItems; }
    const std::vector<ChoicePtr>& ActiveChoices() const { return _activeChoices; }

    // Null when absent.
    ItemPtr GetItem(int itemID) const;
    std::shared_ptr<const ServiceItemData> GetUserItem(int itemID) const override;
    std::shared_ptr<const ServiceItemData> GetItemDefinition(int itemID) const override {
        return GetItem(itemID);
    }
    int GetNumItem(int itemID) const;
    bool HasItems() const { return _userItemsHeld && !_userItems.empty(); }
    int GetMasteryTokens(int cardID) const { return GetNumItem(MASTERY_TOKEN_ID_OFFSET + cardID); }
    // 0, after a warning, for a card that is not mythic or not in the catalogue.
    int GetMythicFragments(int cardID) const;

    // Item 212 held and the game clock before the catalogue's decay time of it; false while the
    // catalogue lacks it, as the expiry cannot be known.
    bool HasVIPPass() const override;
    static bool HadVIPPass();
    static void SetHadVIPPass(bool had);
    int VIPPoints() const;
    bool CanExchangeStonesItems() const;
    // 0 when no held item refills stamina.
    int GetArenaRefillItem() const;
    bool IsNewFragmentsNotification() const;

    // Requests; each reply reaches every manager before the callback.
    void UseItem(int itemID, int quantity, Callback<UseItemResponse> callback = {});
    void UseAdLockedItem(int itemID, Callback<UseItemResponse> onResponse = {},
                         std::function<void()> onRewardsShown = {});
    void UseResearchSpeedUpItem(int itemID, int slotIndex, Callback<GameServiceResponse> callback = {},
                                int quantity = 1);
    void UseComboMasterySpeedUpItem(int itemID, Callback<GameServiceResponse> callback = {},
                                    int quantity = 1);
    void GetVIPData(Callback<GameServiceResponse> callback = {});
    void SelectRewardChoice(const ServiceRewardChoiceData& choice, int choiceIndex,
                            Callback<RewardChoiceResponse> callback = {});
    // Fails when the transport is missing; a failed request never completes it (the transport has
    // broadcast the error), so awaiting callers pass a cancellation token.
    engine::Task<RewardOptionsResponse> RerollRewardChoice(
        engine::CancellationToken token = engine::CancellationToken::None());

    // Presents a used item's rewards, then calls back with the reply.
    void OnUseItem(UseItemResponse& reply, const Callback<UseItemResponse>& callback,
                   std::function<void()> onRewardsShown);
    // The first pending choice, then waits while any popup is open.
    engine::Routine ShowRewardChoices();

    // Raised by OnItemInventoryViewed; handlers end with their owner.
    int AddItemInventoryViewed(engine::LifetimeWatch owner, std::function<void()> handler);
    void RemoveItemInventoryViewed(int id);
    void OnItemInventoryViewed();

  private:
    struct Subscription {
        int id;
        engine::LifetimeWatch owner;
        std::function<void()> handler;
    };

    void ShowFirstChoice();
    std::string UseTitle(const ServiceItemData* item) const;

    template <class T>
    void Send(const ServerCall<T>& call, Callback<T> callback) {
        SendOn(*this, Server.get(), call, std::move(callback));
    }

    std::vector<ItemPtr> _items;
    std::vector<ItemPtr> _userItems;
    bool _itemsHeld = false;
    bool _userItemsHeld = false;
    std::vector<ChoicePtr> _activeChoices;
    std::vector<Subscription> _viewedSubscriptions;
    int _nextSubscription = 1;
};
