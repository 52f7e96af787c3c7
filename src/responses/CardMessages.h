/*
 * Describes requests about decks, cards, combos, items and mail without sending them. Each static
 * function takes a message's parameters and returns a ServerCall whose template argument names the
 * reply class, so the reply type is fixed at the declaration. DrovakMobileService calls these
 * functions and then Send on the result, which turns the description into a send. The class
 * declares no data, so no call here prepares state for another.
 */
#pragma once
// Argument tables of the messages about decks, cards and leaders, combo research and mastery,
// items and reward choices, and the mailbox.
#include <string>
#include <vector>

#include "responses/ServerCall.h"

class GameServiceResponse;
class AutoDeckResponse;
class DiscoveredCardsResponse;
class SetDeckResponse;
class UpgradeCardResponse;
class SalvageCardResponse;
class BuyBackResponse;
class FuseCardResponse;
class CraftMythicResponse;
class UnlockCommanderResponse;
class TutorialGiveUpgradeCardResponse;
class ResearchComboResponse;
class CompleteResearchResponse;
class RushComboResearchResponse;
class RecordAdBoostResponse;
class MasterComboResponse;
class UpdateComboMasteryResponse;
class SpeedUpComboMasteryResponse;
class UseItemResponse;
class RewardChoiceResponse;
class MailboxResponse;
class MailboxRewardsResponse;

class CardMessages {
  public:
    // Decks and the card inventory.
    static ServerCall<NoReply> GetUserUnits();
    static ServerCall<AutoDeckResponse> GetAutoDeck();
    static ServerCall<DiscoveredCardsResponse> GetDiscoveredCards();
    // The leader travels as commanderIndex here but as commanderID in SetDeckCommander; both are
    // int, so passing the wrong kind of number compiles.
    static ServerCall<SetDeckResponse> SetDeckCards(int deckID, int commanderIndex,
                                                    const std::vector<int>& cards);
    static ServerCall<SetDeckResponse> SetDeckName(int deckID, const std::string& deckName);
    static ServerCall<SetDeckResponse> SetDeckCommander(int deckID, int commanderID);
    static ServerCall<SetDeckResponse> SetAutoDeck(int deckID, bool autoDeck);
    static ServerCall<SetDeckResponse> SetActiveDeck(int deckID);
    static ServerCall<SetDeckResponse> SetDeckType(int deckID, int deckType);
    static ServerCall<SetDeckResponse> SetDefenseDeck(int deckID, int eventID, int cycleID);
    static ServerCall<SetDeckResponse> AddDeck();

    // Cards and leaders.
    static ServerCall<UpgradeCardResponse> UpgradeCard(UnitIndex unitIndex, int targetLevel);
    // Chosen by argument count: one argument lands here, two select the overload with targetLevel.
    // The parameter is a plain int, not a UnitIndex.
    static ServerCall<UpgradeCardResponse> UpgradeCard(int unitIndex);
    static ServerCall<UpgradeCardResponse> InstantUpgradeCard(UnitIndex unitIndex, int targetLevel);
    static ServerCall<UpgradeCardResponse> InstantUpgradeCard(UnitIndex unitIndex);
    static ServerCall<SalvageCardResponse> SalvageCard(UnitIndex unitIndex);
    static ServerCall<SalvageCardResponse> SalvageCards(const std::vector<UnitIndex>& unitIndices);
    static ServerCall<BuyBackResponse> BuybackCards(int cardID, int level, int amount);
    static ServerCall<FuseCardResponse> FuseCard(int fusionId, UnitIndex unitIndex1, UnitIndex unitIndex2);
    static ServerCall<CraftMythicResponse> CraftMythicCard(int cardID);
    static ServerCall<UnlockCommanderResponse> UnlockCommander(int CardID);
    static ServerCall<TutorialGiveUpgradeCardResponse> TutorialGiveUpgradeCard();
    static ServerCall<GameServiceResponse> ApplyFoil(int foilID, int cardID, int unitIndex);

    // Combo research and mastery.
    static ServerCall<ResearchComboResponse> ResearchCombo(int card1Id, int card2Id, int slotIndex);
    // Shares its reply class with CompleteResearch, so NewComboStats can be read the same way
    // after either message.
    static ServerCall<CompleteResearchResponse> InstantResearchCombo(int card1Id, int card2Id, int slotIndex,
                                                                     int expectedCost);
    static ServerCall<CompleteResearchResponse> CompleteResearch(int taskIndex);
    static ServerCall<RushComboResearchResponse> TutorialRushResearch(int taskIndex);
    static ServerCall<RushComboResearchResponse> RushResearch(int taskIndex);
    static ServerCall<RecordAdBoostResponse> UseAdLockedResearchSlot();
    static ServerCall<RecordAdBoostResponse> TriggerResearchAd();
    static ServerCall<MasterComboResponse> StartComboMastery(int cardId, bool useMasteryStones);
    static ServerCall<UpdateComboMasteryResponse> InstantComboMastery(int cardId);
    static ServerCall<UpdateComboMasteryResponse> UpdateComboMastery();
    static ServerCall<SpeedUpComboMasteryResponse> SpeedUpComboMastery();

    // Items, reward choices and VIP data.
    static ServerCall<UseItemResponse> UseItem(int ItemID, int Quantity);
    static ServerCall<UseItemResponse> UseAdLockedItem(int ItemID);
    // The default quantity exists twice: DrovakMobileService declares its own default of 1 and
    // passes it on explicitly, so a change made here alone does not reach callers of that class.
    static ServerCall<GameServiceResponse> UseResearchSpeedUpItem(int item_id, int slot_index,
                                                                  int quantity = 1);
    static ServerCall<GameServiceResponse> UseComboMasterySpeedUpItem(int item_id, int quantity = 1);
    static ServerCall<RewardChoiceResponse> ConfirmRewardChoice(int type, int choice);
    static ServerCall<GameServiceResponse> GetVIPData();

    // Mailbox.
    static ServerCall<MailboxResponse> GetMailMessages();
    // mailID travels together with mailType in the three messages that address a single mail.
    // Reading and deleting answer with MailboxResponse, claiming with MailboxRewardsResponse.
    static ServerCall<MailboxResponse> MarkMessageRead(int mailID, int mailType);
    static ServerCall<MailboxRewardsResponse> ClaimMessageRewards(int mailID, int mailType);
    static ServerCall<MailboxResponse> DeleteMessage(int mailID, int mailType);
};
