/*
 * Pairs requests to the game server with their replies: a static function takes the arguments of
 * one request and returns a ServerCall typed by the reply. The class holds no state, so nothing
 * here links one call to the next and their order is up to the caller. Item purchases, refills and
 * receipt checks share VerifyPurchaseResponse, so one handler can read the new balances from all
 * of them. Actions without a typed reply of their own return the plain GameServiceResponse.
 */
#pragma once
// Argument tables of the messages of the store and the purchase flow, the login-bonus shop, the
// slot machine, events, and leader training and hero squads.
#include <string>
#include <vector>

#include "responses/ServerCall.h"

// Forward declarations are enough to name the reply types here. A caller that reads a reply's
// fields must also include the header that defines it, such as responses/StoreResponses.h for the
// purchase and squad replies.
class GameServiceResponse;
class APIResponse;
class GetStoreDataResponse;
class VerifyPurchaseResponse;
class BuyLoginBonusResponse;
class InitSteamPurchaseResponse;
class SlotMachinePullResponse;
class ClaimEventRewardsResponse;
class RecordAdBoostResponse;
class HeroSquadResponse;
class ChallengeHeroSquadBonusesResponse;

class StoreMessages {
  public:
    // Store. A choiceID below 0 sends no "choice".
    static ServerCall<GetStoreDataResponse> GetStoreData();
    // With the defaults, BuyStoreItem(7, 100, false) asks for one piece and, as choiceID is then
    // -1, sends no choice. The arguments are positional, so passing a choice means spelling out
    // the quantity too.
    static ServerCall<VerifyPurchaseResponse> BuyStoreItem(int itemId, int expectedCost, bool isPremium,
                                                           int quantity = 1, int choiceID = -1);
    // Both ids are plain ints, so swapping them still compiles; keep the item first and the
    // discount second.
    static ServerCall<VerifyPurchaseResponse> BuyBoxDiscount(int itemId, int discountId, int quantity = 1);
    static ServerCall<VerifyPurchaseResponse> BuyChallengeReward(int itemId, int quantity = 1);
    static ServerCall<VerifyPurchaseResponse> RechargeEnergy();
    static ServerCall<VerifyPurchaseResponse> RechargeStamina();
    static ServerCall<VerifyPurchaseResponse> RefillChallengeEnergy(int ChallengeID);
    // Answers with BuyLoginBonusResponse, which keeps the bought rewards apart from the reward for
    // completing the calendar.
    static ServerCall<BuyLoginBonusResponse> BuyAdventItem(int adventBuyIndex);

    // Purchases with real money; only the first variant has a caller on this platform.
    static ServerCall<VerifyPurchaseResponse> VerifyPurchase(const std::string& productId,
                                                             const std::string& pricePoint,
                                                             const std::string& receipt);
    static ServerCall<VerifyPurchaseResponse> VerifyPurchaseQorv(const std::string& receiptData,
                                                                 const std::string& idList,
                                                                 const std::string& authToken);
    static ServerCall<VerifyPurchaseResponse> VerifyPurchaseIOS(const std::string& storeItemID,
                                                                const std::string& receiptData);
    static ServerCall<VerifyPurchaseResponse> VerifyPurchaseAndroid(const std::string& storeItemID,
                                                                    const std::string& receiptData,
                                                                    const std::string& signature);
    static ServerCall<VerifyPurchaseResponse> VerifyPurchaseSteam(const std::string& storeItemId,
                                                                  const std::string& receipt);
    // Does not return a purchase result: the reply holds an order id and a transaction id, both as
    // strings.
    static ServerCall<InitSteamPurchaseResponse> InitSteamPurchase(const std::string& package_id,
                                                                   const std::string& steam_id,
                                                                   const std::string& language,
                                                                   const std::string& currency);
    static ServerCall<VerifyPurchaseResponse> TestPromoPurchase();

    // Slot machine.
    static ServerCall<SlotMachinePullResponse> PullSlotMachine();
    // Shares the reply type of PullSlotMachine, so the rewards of both are read in the same way.
    static ServerCall<SlotMachinePullResponse> TriggerMysteryBoxAd();
    static ServerCall<GameServiceResponse> UpdateSlotMachineData();

    // Events.
    static ServerCall<APIResponse> MarkAnnouncementWatched(int announcementID);
    static ServerCall<ClaimEventRewardsResponse> ClaimEventMilestoneRewards(int EventID);
    // The cycling variants need the cycle as well as the event. Both are ints, so the compiler
    // will not catch them in the wrong order.
    static ServerCall<ClaimEventRewardsResponse> ClaimCyclingEventMilestoneRewards(int EventID, int CycleID);
    static ServerCall<ClaimEventRewardsResponse> ClaimEventRewards(int EventID);
    static ServerCall<ClaimEventRewardsResponse> ClaimCyclingEventRewards(int EventID, int CycleID);

    // Leader training and hero squads.
    static ServerCall<GameServiceResponse> StartHeroTraining(int heroId);
    // Rushing and completing take a task id, while starting and instant training take a hero id.
    // All are ints, so a mix-up compiles.
    static ServerCall<GameServiceResponse> RushHeroTraining(int taskId);
    // Not signed like the ad messages: no "client_time" and no "adsig" of its own.
    static ServerCall<RecordAdBoostResponse> SpeedUpHeroTrainingAd(int taskIndex);
    static ServerCall<GameServiceResponse> InstantHeroTraining(int heroId);
    static ServerCall<GameServiceResponse> CompleteHeroTraining(int taskId);
    static ServerCall<GameServiceResponse> UpdateHeroTraining();
    static ServerCall<HeroSquadResponse> GetHeroSquad(int userId);
    // The reply type has no squad list of its own; the typed squad, slot count and boost totals
    // come with GetHeroSquad.
    static ServerCall<GameServiceResponse> SetHeroSquad(const std::vector<int>& heroIds);
    static ServerCall<ChallengeHeroSquadBonusesResponse> GetChallengeHeroSquadBonuses(int level);
};
