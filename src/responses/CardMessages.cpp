/*
 * Builds the calls for decks, cards, fusion, combo research and mastery, items and mail. Each
 * method returns a ServerCall that pairs a message name and its arguments with the type the reply
 * is to be read as; nothing is sent or stored here. Lists travel as a single argument made by
 * Bracket, booleans go through Flag, and ad-related calls get extra data from AddAdHash. Argument
 * names belong to the message, so the same kind of value may go out under different keys in
 * different methods.
 */
#include "responses/CardMessages.h"

using server_args::Bracket;
using server_args::Flag;

ServerCall<NoReply> CardMessages::GetUserUnits() {
    return {"getUserUnits", {}};
}

ServerCall<AutoDeckResponse> CardMessages::GetAutoDeck() {
    return {"getAutoDeck", {}};
}

ServerCall<DiscoveredCardsResponse> CardMessages::GetDiscoveredCards() {
    return {"getDiscoveredCards", {}};
}

// Sends the whole card list in one argument. The commander is given here as "commander_index",
// while SetDeckCommander names it by "commander_id"; the two numbers must not be mixed up.
ServerCall<SetDeckResponse> CardMessages::SetDeckCards(int deckID, int commanderIndex,
                                                       const std::vector<int>& cards) {
    ServerCall<SetDeckResponse> call{"setDeckUnits", {}};
    call.args.Set("deck_id", deckID);
    call.args.Set("commander_index", commanderIndex);
    call.args.Set("units", Bracket(cards));
    return call;
}

// The name is passed on as given: any trimming or length limit has to be applied by the caller.
ServerCall<SetDeckResponse> CardMessages::SetDeckName(int deckID, const std::string& deckName) {
    ServerCall<SetDeckResponse> call{"setDeckName", {}};
    call.args.Set("deck_id", deckID);
    call.args.Set("name", deckName);
    return call;
}

ServerCall<SetDeckResponse> CardMessages::SetDeckCommander(int deckID, int commanderID) {
    ServerCall<SetDeckResponse> call{"setDeckCommander", {}};
    call.args.Set("deck_id", deckID);
    call.args.Set("commander_id", commanderID);
    return call;
}

ServerCall<SetDeckResponse> CardMessages::SetAutoDeck(int deckID, bool autoDeck) {
    ServerCall<SetDeckResponse> call{"setAutoDeck", {}};
    call.args.Set("deck_id", deckID);
    call.args.Set("value", Flag(autoDeck));
    return call;
}

ServerCall<SetDeckResponse> CardMessages::SetActiveDeck(int deckID) {
    ServerCall<SetDeckResponse> call{"setActiveDeck", {}};
    call.args.Set("deck_id", deckID);
    return call;
}

ServerCall<SetDeckResponse> CardMessages::SetDeckType(int deckID, int deckType) {
    ServerCall<SetDeckResponse> call{"setDeckType", {}};
    call.args.Set("deck_id", deckID);
    call.args.Set("deck_type", deckType);
    return call;
}

// A defense deck is set for one event and one cycle, so both ids travel with the deck id.
ServerCall<SetDeckResponse> CardMessages::SetDefenseDeck(int deckID, int eventID, int cycleID) {
    ServerCall<SetDeckResponse> call{"setDefenseDeck", {}};
    call.args.Set("deck_id", deckID);
    call.args.Set("event_id", eventID);
    call.args.Set("cycle_id", cycleID);
    return call;
}

// Has no deck id to send, and shares its response type with the methods that change an existing
// deck.
ServerCall<SetDeckResponse> CardMessages::AddDeck() {
    return {"enableAdditionalDeck", {}};
}

// The unit goes out in the text form that UnitIndex::ToString gives, together with the level to
// reach.
ServerCall<UpgradeCardResponse> CardMessages::UpgradeCard(UnitIndex unitIndex, int targetLevel) {
    ServerCall<UpgradeCardResponse> call{"upgradeUnit", {}};
    call.args.Set("unit_index", unitIndex.ToString());
    call.args.Set("target_level", targetLevel);
    return call;
}

// Sends the same message as the overload above, but with the index as a plain number and without
// "target_level".
ServerCall<UpgradeCardResponse> CardMessages::UpgradeCard(int unitIndex) {
    ServerCall<UpgradeCardResponse> call{"upgradeUnit", {}};
    call.args.Set("unit_index", unitIndex);
    return call;
}

// Takes the same arguments as the UpgradeCard overload with a target level; the message name alone
// makes it the coin purchase.
ServerCall<UpgradeCardResponse> CardMessages::InstantUpgradeCard(UnitIndex unitIndex, int targetLevel) {
    ServerCall<UpgradeCardResponse> call{"buyUpgradeUnitWithCoins", {}};
    call.args.Set("unit_index", unitIndex.ToString());
    call.args.Set("target_level", targetLevel);
    return call;
}

// Omits "target_level" rather than sending a default for it.
ServerCall<UpgradeCardResponse> CardMessages::InstantUpgradeCard(UnitIndex unitIndex) {
    ServerCall<UpgradeCardResponse> call{"buyUpgradeUnitWithCoins", {}};
    call.args.Set("unit_index", unitIndex.ToString());
    return call;
}

ServerCall<SalvageCardResponse> CardMessages::SalvageCard(UnitIndex unitIndex) {
    ServerCall<SalvageCardResponse> call{"salvageUnit", {}};
    call.args.Set("unit_index", unitIndex.ToString());
    return call;
}

// All units go out in one call, whatever their number. An empty vector still yields a call, so a
// caller with nothing to salvage should not ask for one.
ServerCall<SalvageCardResponse> CardMessages::SalvageCards(const std::vector<UnitIndex>& unitIndices) {
    ServerCall<SalvageCardResponse> call{"salvageUnitList", {}};
    call.args.Set("units", Bracket(unitIndices));
    return call;
}

// The card to buy back is named by card id and level, not by a unit index as in the salvage calls.
ServerCall<BuyBackResponse> CardMessages::BuybackCards(int cardID, int level, int amount) {
    ServerCall<BuyBackResponse> call{"buybackCard", {}};
    call.args.Set("card_id", cardID);
    call.args.Set("level", level);
    call.args.Set("amount", amount);
    return call;
}

ServerCall<FuseCardResponse> CardMessages::FuseCard(int fusionId, UnitIndex unitIndex1,
                                                    UnitIndex unitIndex2) {
    ServerCall<FuseCardResponse> call{"startFusion", {}};
    call.args.Set("fusion_id", fusionId);
    // Both units share one argument, in parameter order; the temporary vector gives Bracket the
    // list it formats.
    call.args.Set("components", Bracket(std::vector<UnitIndex>{unitIndex1, unitIndex2}));
    return call;
}

ServerCall<CraftMythicResponse> CardMessages::CraftMythicCard(int cardID) {
    ServerCall<CraftMythicResponse> call{"craftMythicCard", {}};
    call.args.Set("card_id", cardID);
    return call;
}

// The card id is sent under "hero_id", and the message is named after heroes too.
ServerCall<UnlockCommanderResponse> CardMessages::UnlockCommander(int CardID) {
    ServerCall<UnlockCommanderResponse> call{"buyHero", {}};
    call.args.Set("hero_id", CardID);
    return call;
}

ServerCall<TutorialGiveUpgradeCardResponse> CardMessages::TutorialGiveUpgradeCard() {
    return {"tutorialGiveUpgradeCard", {}};
}

// Here "unit_index" is a plain number, not UnitIndex text. The reply is read as the bare base
// class, so it gives no typed fields of its own.
ServerCall<GameServiceResponse> CardMessages::ApplyFoil(int foilID, int cardID, int unitIndex) {
    ServerCall<GameServiceResponse> call{"applyFoil", {}};
    call.args.Set("foil_id", foilID);
    call.args.Set("card_id", cardID);
    call.args.Set("unit_index", unitIndex);
    return call;
}

ServerCall<ResearchComboResponse> CardMessages::ResearchCombo(int card1Id, int card2Id, int slotIndex) {
    ServerCall<ResearchComboResponse> call{"researchCombo", {}};
    call.args.Set("card1", card1Id);
    call.args.Set("card2", card2Id);
    call.args.Set("slot_index", slotIndex);
    return call;
}

// Repeats the three arguments of ResearchCombo and adds the cost the caller expects, which is not
// worked out here. The reply is typed like that of CompleteResearch, not like that of a research
// start.
ServerCall<CompleteResearchResponse> CardMessages::InstantResearchCombo(int card1Id, int card2Id,
                                                                        int slotIndex, int expectedCost) {
    ServerCall<CompleteResearchResponse> call{"buyResearch", {}};
    call.args.Set("card1", card1Id);
    call.args.Set("card2", card2Id);
    call.args.Set("slot_index", slotIndex);
    call.args.Set("expected_cost", expectedCost);
    return call;
}

// Research already under way is addressed by "task_index", whereas starting it uses "slot_index".
ServerCall<CompleteResearchResponse> CardMessages::CompleteResearch(int taskIndex) {
    ServerCall<CompleteResearchResponse> call{"completeResearch", {}};
    call.args.Set("task_index", taskIndex);
    return call;
}

// Differs from RushResearch only in the message name; arguments and response type are the same.
ServerCall<RushComboResearchResponse> CardMessages::TutorialRushResearch(int taskIndex) {
    ServerCall<RushComboResearchResponse> call{"tutorialRushComboResearch", {}};
    call.args.Set("task_index", taskIndex);
    return call;
}

ServerCall<RushComboResearchResponse> CardMessages::RushResearch(int taskIndex) {
    ServerCall<RushComboResearchResponse> call{"speedUpResearch", {}};
    call.args.Set("task_index", taskIndex);
    return call;
}

ServerCall<RecordAdBoostResponse> CardMessages::UseAdLockedResearchSlot() {
    ServerCall<RecordAdBoostResponse> call{"useAdLockedResearchSlot", {}};
    // Writes straight into this call's table, so it has to run before the call is returned. The
    // other ad-related calls below do the same.
    server_args::AddAdHash(call.args);
    return call;
}

ServerCall<RecordAdBoostResponse> CardMessages::TriggerResearchAd() {
    ServerCall<RecordAdBoostResponse> call{"triggerResearchAd", {}};
    server_args::AddAdHash(call.args);
    return call;
}

// The parameter is called cardId but goes out as "combo_id", here and in InstantComboMastery.
ServerCall<MasterComboResponse> CardMessages::StartComboMastery(int cardId, bool useMasteryStones) {
    ServerCall<MasterComboResponse> call{"startComboMastery", {}};
    call.args.Set("combo_id", cardId);
    call.args.Set("use_mastery_stones", Flag(useMasteryStones));
    return call;
}

ServerCall<UpdateComboMasteryResponse> CardMessages::InstantComboMastery(int cardId) {
    ServerCall<UpdateComboMasteryResponse> call{"doInstantComboMastery", {}};
    call.args.Set("combo_id", cardId);
    return call;
}

ServerCall<UpdateComboMasteryResponse> CardMessages::UpdateComboMastery() {
    return {"updateComboMastery", {}};
}

ServerCall<SpeedUpComboMasteryResponse> CardMessages::SpeedUpComboMastery() {
    return {"speedUpComboMastery", {}};
}

ServerCall<UseItemResponse> CardMessages::UseItem(int ItemID, int Quantity) {
    ServerCall<UseItemResponse> call{"useItem", {}};
    call.args.Set("item_id", ItemID);
    call.args.Set("quantity", Quantity);
    return call;
}

ServerCall<UseItemResponse> CardMessages::UseAdLockedItem(int ItemID) {
    ServerCall<UseItemResponse> call{"useAdLockedItem", {}};
    call.args.Set("item_id", ItemID);
    // Added last, when the table already holds "item_id"; keep this order unless AddAdHash is
    // known not to depend on the earlier arguments. No quantity is sent, unlike in UseItem.
    server_args::AddAdHash(call.args);
    return call;
}

// All three parameters are int, so swapped arguments still compile. The order is item, slot,
// quantity: (7, 2, 1) sends "item_id" 7, "slot_index" 2 and "quantity" 1.
ServerCall<GameServiceResponse> CardMessages::UseResearchSpeedUpItem(int item_id, int slot_index,
                                                                     int quantity) {
    ServerCall<GameServiceResponse> call{"useResearchSpeedUpItem", {}};
    call.args.Set("slot_index", slot_index);
    call.args.Set("item_id", item_id);
    call.args.Set("quantity", quantity);
    return call;
}

ServerCall<GameServiceResponse> CardMessages::UseComboMasterySpeedUpItem(int item_id, int quantity) {
    ServerCall<GameServiceResponse> call{"useComboMasterySpeedUpItem", {}};
    call.args.Set("item_id", item_id);
    call.args.Set("quantity", quantity);
    return call;
}

// Type and choice are both plain numbers, passed on without a range check; swapping them would go
// unnoticed by the compiler.
ServerCall<RewardChoiceResponse> CardMessages::ConfirmRewardChoice(int type, int choice) {
    ServerCall<RewardChoiceResponse> call{"confirmUserChoice", {}};
    call.args.Set("type", type);
    call.args.Set("choice", choice);
    return call;
}

ServerCall<GameServiceResponse> CardMessages::GetVIPData() {
    return {"getVIPData", {}};
}

ServerCall<MailboxResponse> CardMessages::GetMailMessages() {
    return {"getMailMessages", {}};
}

namespace {

// Common form of the calls that act on one message, which is named by id and type together. T
// appears only in the return type and cannot be deduced, so each caller must spell out its
// response type.
template <class T>
ServerCall<T> MailCall(const char* message, int mailID, int mailType) {
    ServerCall<T> call{message, {}};
    call.args.Set("mail_id", mailID);
    call.args.Set("mail_type", mailType);
    return call;
}

}  // namespace

ServerCall<MailboxResponse> CardMessages::MarkMessageRead(int mailID, int mailType) {
    return MailCall<MailboxResponse>("markMessageAsRead", mailID, mailType);
}

// Uses its own response type, where marking as read and deleting share MailboxResponse with
// GetMailMessages.
ServerCall<MailboxRewardsResponse> CardMessages::ClaimMessageRewards(int mailID, int mailType) {
    return MailCall<MailboxRewardsResponse>("claimMessageRewards", mailID, mailType);
}

ServerCall<MailboxResponse> CardMessages::DeleteMessage(int mailID, int mailType) {
    return MailCall<MailboxResponse>("deleteMessage", mailID, mailType);
}
