/*
 * Builds the messages for purchases, the slot machine, event rewards and hero training without
 * sending them. Each function returns a ServerCall that pairs a message name and argument table
 * with the reply type its callback will receive; Send or SendOn puts it on its way later. The
 * functions share no state, so a call can be built, inspected or dropped freely. Message names and
 * argument keys are what the server sees, and they do not always match the C++ names.
 */
#include "responses/StoreMessages.h"

using server_args::Bracket;

namespace {

// T appears only in the return type and cannot be deduced, so each caller names the reply type
// explicitly.
template <class T>
ServerCall<T> WithInt(const char* message, const char* name, int value) {
    ServerCall<T> call{message, {}};
    call.args.Set(name, value);
    return call;
}

// Fixes the key "event_id" in one place for the claims of both plain and cycling events.
template <class T>
ServerCall<T> Event(const char* message, int eventID) {
    return WithInt<T>(message, "event_id", eventID);
}

// Extends the plain event call: event 12 in cycle 3 sends event_id=12 and cycle=3.
template <class T>
ServerCall<T> CyclingEvent(const char* message, int eventID, int cycleID) {
    ServerCall<T> call = Event<T>(message, eventID);
    call.args.Set("cycle", cycleID);
    return call;
}

}  // namespace

ServerCall<GetStoreDataResponse> StoreMessages::GetStoreData() {
    return {"getStoreData", {}};
}

// BuyStoreItem(40, 100, false, 2, 0) sends item_id=40, expected_cost=100, cost_type=2, quantity=2
// and choice=0.
ServerCall<VerifyPurchaseResponse> StoreMessages::BuyStoreItem(int itemId, int expectedCost, bool isPremium,
                                                               int quantity, int choiceID) {
    ServerCall<VerifyPurchaseResponse> call{"buyStoreItem", {}};
    call.args.Set("item_id", itemId);
    call.args.Set("expected_cost", expectedCost);
    // The values are 1 for premium and 2 otherwise, not the 1 or 0 that server_args::Flag gives,
    // so Flag cannot replace this expression.
    call.args.Set("cost_type", isPremium ? 1 : 2);
    call.args.Set("quantity", quantity);
    // Choice 0 is a real choice and is sent. A negative ID leaves the key out altogether, which is
    // how a caller says that there is none.
    if (choiceID >= 0) call.args.Set("choice", choiceID);
    return call;
}

// Sends the discount's id in place of the expected cost and cost type that a plain item purchase
// carries.
ServerCall<VerifyPurchaseResponse> StoreMessages::BuyBoxDiscount(int itemId, int discountId, int quantity) {
    ServerCall<VerifyPurchaseResponse> call{"buyBoxDiscount", {}};
    call.args.Set("item_id", itemId);
    call.args.Set("discount_id", discountId);
    call.args.Set("quantity", quantity);
    return call;
}

// The item id travels as "challenge_reward_id", not "item_id".
ServerCall<VerifyPurchaseResponse> StoreMessages::BuyChallengeReward(int itemId, int quantity) {
    ServerCall<VerifyPurchaseResponse> call{"buyChallengeReward", {}};
    call.args.Set("challenge_reward_id", itemId);
    call.args.Set("quantity", quantity);
    return call;
}

// The argument table is empty: no cost or amount is stated by this message. The reply is read as a
// purchase reply, like those of the buy messages.
ServerCall<VerifyPurchaseResponse> StoreMessages::RechargeEnergy() {
    return {"rechargeEnergy", {}};
}

ServerCall<VerifyPurchaseResponse> StoreMessages::RechargeStamina() {
    return {"rechargeStamina", {}};
}

// Takes an id where the energy and stamina recharges take nothing, since the refill applies to one
// challenge.
ServerCall<VerifyPurchaseResponse> StoreMessages::RefillChallengeEnergy(int ChallengeID) {
    return WithInt<VerifyPurchaseResponse>("refillChallengeEnergy", "challenge_id", ChallengeID);
}

// Answers with BuyLoginBonusResponse and not the purchase reply, so a callback shared with the
// other buy messages does not fit.
ServerCall<BuyLoginBonusResponse> StoreMessages::BuyAdventItem(int adventBuyIndex) {
    return WithInt<BuyLoginBonusResponse>("buyAdventItem", "advent_buy_index", adventBuyIndex);
}

// One of five builders that send "verifyPurchase". The name is the same for all, and only the
// argument keys tell the variants apart, so renaming a key changes which variant the message looks
// like. This one uses "receipt", where the others use "receipt_data".
ServerCall<VerifyPurchaseResponse> StoreMessages::VerifyPurchase(const std::string& productId,
                                                                 const std::string& pricePoint,
                                                                 const std::string& receipt) {
    ServerCall<VerifyPurchaseResponse> call{"verifyPurchase", {}};
    call.args.Set("product_id", productId);
    call.args.Set("price_point", pricePoint);
    call.args.Set("receipt", receipt);
    return call;
}

// The only variant with an auth token. It names the purchase through "id_list" and sends no
// "store_item_id".
ServerCall<VerifyPurchaseResponse> StoreMessages::VerifyPurchaseQorv(const std::string& receiptData,
                                                                     const std::string& idList,
                                                                     const std::string& authToken) {
    ServerCall<VerifyPurchaseResponse> call{"verifyPurchase", {}};
    call.args.Set("receipt_data", receiptData);
    call.args.Set("id_list", idList);
    call.args.Set("qorv_auth_token", authToken);
    return call;
}

ServerCall<VerifyPurchaseResponse> StoreMessages::VerifyPurchaseIOS(const std::string& storeItemID,
                                                                    const std::string& receiptData) {
    ServerCall<VerifyPurchaseResponse> call{"verifyPurchase", {}};
    call.args.Set("store_item_id", storeItemID);
    call.args.Set("receipt_data", receiptData);
    return call;
}

// The same table as the iOS variant plus "signature"; without that key the two could not be told
// apart.
ServerCall<VerifyPurchaseResponse> StoreMessages::VerifyPurchaseAndroid(const std::string& storeItemID,
                                                                        const std::string& receiptData,
                                                                        const std::string& signature) {
    ServerCall<VerifyPurchaseResponse> call{"verifyPurchase", {}};
    call.args.Set("store_item_id", storeItemID);
    call.args.Set("receipt_data", receiptData);
    call.args.Set("signature", signature);
    return call;
}

ServerCall<VerifyPurchaseResponse> StoreMessages::VerifyPurchaseSteam(const std::string& storeItemId,
                                                                      const std::string& receipt) {
    ServerCall<VerifyPurchaseResponse> call{"verifyPurchase", {}};
    call.args.Set("store_item_id", storeItemId);
    call.args.Set("receipt_data", receipt);
    // The item id goes out twice, so for item "77" both store_item_id and id_list are "77".
    call.args.Set("id_list", storeItemId);
    return call;
}

// Starts a Steam purchase under its own message name; VerifyPurchaseSteam builds the later check.
// The ids stay text, as a 64-bit Steam id does not fit in an int.
ServerCall<InitSteamPurchaseResponse> StoreMessages::InitSteamPurchase(const std::string& package_id,
                                                                       const std::string& steam_id,
                                                                       const std::string& language,
                                                                       const std::string& currency) {
    ServerCall<InitSteamPurchaseResponse> call{"initSteamPurchase", {}};
    call.args.Set("package_id", package_id);
    call.args.Set("steam_id", steam_id);
    call.args.Set("language", language);
    call.args.Set("currency", currency);
    return call;
}

// The message is "testBuyPromoPack", so search for that name and not the method's when following
// it in a log.
ServerCall<VerifyPurchaseResponse> StoreMessages::TestPromoPurchase() {
    return {"testBuyPromoPack", {}};
}

ServerCall<SlotMachinePullResponse> StoreMessages::PullSlotMachine() {
    return {"slotMachinePull", {}};
}

ServerCall<SlotMachinePullResponse> StoreMessages::TriggerMysteryBoxAd() {
    ServerCall<SlotMachinePullResponse> call{"triggerMysteryBoxAd", {}};
    // The time and hash are fixed when the call is built, not when it is sent. Build a new call
    // for each send; a kept one would carry the old client_time.
    server_args::AddAdHash(call.args);
    return call;
}

// Sent as "recordSlotMachineData" and answered with the bare base reply, so no pull result is
// available from it as it is from the two calls above.
ServerCall<GameServiceResponse> StoreMessages::UpdateSlotMachineData() {
    return {"recordSlotMachineData", {}};
}

// The reply type is APIResponse, so the callback must take that type and not GameServiceResponse.
ServerCall<APIResponse> StoreMessages::MarkAnnouncementWatched(int announcementID) {
    return WithInt<APIResponse>("markAnnouncementWatched", "announcement_id", announcementID);
}

ServerCall<ClaimEventRewardsResponse> StoreMessages::ClaimEventMilestoneRewards(int EventID) {
    return Event<ClaimEventRewardsResponse>("claimMilestoneRewards", EventID);
}

// Same message name as the plain milestone claim; the extra "cycle" argument is what marks the
// claim as belonging to one cycle.
ServerCall<ClaimEventRewardsResponse> StoreMessages::ClaimCyclingEventMilestoneRewards(int EventID,
                                                                                       int CycleID) {
    return CyclingEvent<ClaimEventRewardsResponse>("claimMilestoneRewards", EventID, CycleID);
}

ServerCall<ClaimEventRewardsResponse> StoreMessages::ClaimEventRewards(int EventID) {
    return Event<ClaimEventRewardsResponse>("claimEventRewards", EventID);
}

ServerCall<ClaimEventRewardsResponse> StoreMessages::ClaimCyclingEventRewards(int EventID, int CycleID) {
    return CyclingEvent<ClaimEventRewardsResponse>("claimEventRewards", EventID, CycleID);
}

// Starting and instant training name the hero by "hero_id"; rushing, speeding up and completing
// name a task by "task_index". Passing a hero id to the latter would compile, as both are ints.
ServerCall<GameServiceResponse> StoreMessages::StartHeroTraining(int heroId) {
    return WithInt<GameServiceResponse>("startHeroTraining", "hero_id", heroId);
}

// The parameter is called taskId but goes out as "task_index".
ServerCall<GameServiceResponse> StoreMessages::RushHeroTraining(int taskId) {
    return WithInt<GameServiceResponse>("rushHeroTraining", "task_index", taskId);
}

// The one training message here with a reply type of its own; the others answer with
// GameServiceResponse.
ServerCall<RecordAdBoostResponse> StoreMessages::SpeedUpHeroTrainingAd(int taskIndex) {
    return WithInt<RecordAdBoostResponse>("triggerTrainingSpeedupAd", "task_index", taskIndex);
}

ServerCall<GameServiceResponse> StoreMessages::InstantHeroTraining(int heroId) {
    return WithInt<GameServiceResponse>("instantHeroTraining", "hero_id", heroId);
}

ServerCall<GameServiceResponse> StoreMessages::CompleteHeroTraining(int taskId) {
    return WithInt<GameServiceResponse>("completeHeroTraining", "task_index", taskId);
}

ServerCall<GameServiceResponse> StoreMessages::UpdateHeroTraining() {
    return {"updateHeroTraining", {}};
}

// The id is sent as "target_user_id", naming whose squad is wanted.
ServerCall<HeroSquadResponse> StoreMessages::GetHeroSquad(int userId) {
    return WithInt<HeroSquadResponse>("getHeroSquad", "target_user_id", userId);
}

ServerCall<GameServiceResponse> StoreMessages::SetHeroSquad(const std::vector<int>& heroIds) {
    ServerCall<GameServiceResponse> call{"setHeroSquad", {}};
    // The list goes out as one string in the given order: heroes 3 and 9 become "[3,9]". An empty
    // list is still sent, as "[]".
    call.args.Set("heroes", Bracket(heroIds));
    return call;
}

// The level is a plain number under "challenge_level"; no challenge id goes with it.
ServerCall<ChallengeHeroSquadBonusesResponse> StoreMessages::GetChallengeHeroSquadBonuses(int level) {
    return WithInt<ChallengeHeroSquadBonusesResponse>("getChallengeHeroSquadBonuses", "challenge_level",
                                                      level);
}
