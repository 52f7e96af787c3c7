/*
 * Holds server replies as plain objects that are complete once constructed: the constructor does
 * the parsing and callers then read public fields. The classes derive from GameServiceResponse,
 * and the purchase replies add a shared middle layer for items and balances. Lists and rewards are
 * held through shared pointers in most places, so a caller can keep a record after the reply
 * itself is gone.
 */
#pragma once
// Typed responses of the store, purchase, slot machine, login-bonus shop, event, minigame and
// hero squad messages.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/GameServiceResponse.h"
#include "records/ServiceAssetPrefabData.h"
#include "records/ServiceCardData.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceHeroTrainingData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserItemData.h"

// Common part of the purchase replies. Its constructor reads the banner, items, hero XP and
// balances.
class PurchasableItemResponse : public GameServiceResponse {
  public:
    explicit PurchasableItemResponse(const VyxCore::Data::JSONObjectPtr& json);
    ServiceAssetPrefabData bannerPrefab;
    std::vector<ServiceUserItemData> NewItems;
    std::vector<std::shared_ptr<ServiceRewardUnitData>> HeroXP;
    // Read from "new_hc", "new_sc" and "new_salvage", in that order; 0 when the reply lacks the
    // key.
    int hc = 0;
    int sc = 0;
    int sc2 = 0;
    // Declared here but filled by VerifyPurchaseResponse from "new_units"; the constructor of this
    // class leaves it empty.
    std::vector<std::shared_ptr<ServiceCardData>> NewCards;

  protected:
    void ReadCurrencies(const VyxCore::Data::JSONObjectPtr& json);
};

class VerifyPurchaseResponse : public PurchasableItemResponse {
  public:
    // Leaves IsDeferred false; use the two-argument form to mark a deferred purchase.
    explicit VerifyPurchaseResponse(const VyxCore::Data::JSONObjectPtr& json);
    VerifyPurchaseResponse(const VyxCore::Data::JSONObjectPtr& json, bool isDeferred);

    // The product a reply without "product_id" is taken for.
    static constexpr std::string_view kDefaultProductId = "com.quobbly.store.product";

    bool IsDeferred = false;
    // Kept as text exactly like the quantity below, so convert before doing sums. Defaults to "0".
    std::string gross_amount;
    std::string currency_code;
    std::string product_id;
    std::string quantity_purchased;
    std::string purchase_type;
    // The receipt as received; never written to a log.
    std::string transaction_id;
    // Taken from "opened_item"; 0 when the reply names none.
    int item_id = 0;

  private:
    // Runs in both constructors after the base class has parsed, so a field added here is filled
    // on either path.
    void Map(const VyxCore::Data::JSONObjectPtr& json);
};

class SlotMachinePullResponse : public GameServiceResponse {
  public:
    explicit SlotMachinePullResponse(const VyxCore::Data::JSONObjectPtr& json);
    // Starts as a null pointer until the constructor assigns the parsed record, so test it before
    // use.
    std::shared_ptr<ServiceRewardData> rewards;
};

class BuyLoginBonusResponse : public GameServiceResponse {
  public:
    explicit BuyLoginBonusResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> Rewards;
    // The reward for completing the calendar, read from "advent_completed_reward" and separate
    // from what the purchase itself gave.
    std::shared_ptr<ServiceRewardData> FinalRewards;
};

class ClaimEventRewardsResponse : public GameServiceResponse {
  public:
    explicit ClaimEventRewardsResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> rewards;
};

class WinMinigameResponse : public GameServiceResponse {
  public:
    explicit WinMinigameResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::shared_ptr<ServiceRewardData> rewards;
};

class InitSteamPurchaseResponse : public GameServiceResponse {
  public:
    explicit InitSteamPurchaseResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::string OrderId;
    std::string TransactionId;
};

class HeroSquadResponse : public GameServiceResponse {
  public:
    explicit HeroSquadResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceDeckCommanderData>> squad;
    int numSlots = 0;
    // Uses the same record type as the bonuses of ChallengeHeroSquadBonusesResponse, so both can
    // go through the same display code.
    std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>> boostTotals;
};

class ChallengeHeroSquadBonusesResponse : public GameServiceResponse {
  public:
    explicit ChallengeHeroSquadBonusesResponse(const VyxCore::Data::JSONObjectPtr& json);
    std::vector<std::shared_ptr<ServiceHeroTrainingBoostLevelData>> bonuses;
};
