/*
 * Gives managers one place to send a server message from. A builder asks a message class for a
 * ServerCall, which pairs the message and its arguments with a reply type, then calls Send with
 * the transport and the moved callback. An engine::Routine result is handed back for the caller to
 * start, while an engine::RoutineHandle belongs to a send that has already been started. The class
 * holds no data, so any order between messages is up to the callers. Several messages share a
 * reply type, which lets one callback serve them.
 */
#pragma once
// The request builders: one per server message, taking the transport, the message's parameters
// and a callback of its reply type (may be absent), and returning the send routine for the calling
// manager to start. The argument tables come from the message classes.
#include <string>
#include <vector>

#include "responses/AccountMessages.h"
#include "responses/AccountResponses.h"
#include "responses/BattleMessages.h"
#include "responses/BattleResponses.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "responses/GuildMessages.h"
#include "responses/GuildResponses.h"
#include "responses/HeaderResponses.h"
#include "responses/StoreMessages.h"
#include "responses/StoreResponses.h"

// Adding a message takes a function in the matching message class and a builder here whose
// callback type names the same reply class, since Send belongs to ServerCall<X> and takes that
// type's callback. Parameters are forwarded as given; ranges and ids are not checked at this
// level.
class DrovakMobileService {
  public:
    // Account, version and initial data.
    static engine::Routine GetVersionNumber(ServerMessageHandler& server,
                                            ServerCall<GetVersionResponse>::Callback callback = {}) {
        // The ServerCall is a temporary destroyed at the end of this statement, before the caller
        // can start the returned routine. Whatever the routine needs later must therefore be taken
        // over inside Send. The same holds for the other one-line builders.
        return AccountMessages::GetVersionNumber().Send(server, std::move(callback));
    }
    // Waits for the publisher SDK first; the transport must outlive the routine.
    static engine::Routine GetUserAccount(ServerMessageHandler& server,
                                          ServerCall<GetUserAccountResponse>::Callback callback = {}) {
        // Here the message class makes the routine itself instead of returning a ServerCall,
        // because the wait has to come before the send. That is also why it receives the
        // transport, as a pointer.
        return AccountMessages::GetUserAccount(&server, std::move(callback));
    }
    // The callback receives the general APIResponse, not a class made for this message;
    // SetFirebaseToken and MarkAnnouncementWatched do the same.
    static engine::Routine GetUserData(ServerMessageHandler& server,
                                       ServerCall<APIResponse>::Callback callback = {}) {
        return AccountMessages::GetUserData().Send(server, std::move(callback));
    }
    static engine::Routine GetUserProfile(ServerMessageHandler& server, int UserID,
                                          ServerCall<GetUserProfileResponse>::Callback callback = {}) {
        return AccountMessages::GetUserProfile(UserID).Send(server, std::move(callback));
    }

    // The player's settings and tutorial choices.
    static engine::Routine SetUserFlag(ServerMessageHandler& server, const std::string& flag, float value,
                                       ServerCall<SetUserFlagResponse>::Callback callback = {}) {
        // The value is a float whatever the flag: a bool goes as 0 or 1, and whole numbers are
        // exact up to 16777216. 16777217 would already be rounded to 16777216 on the way in, so
        // large ids do not belong in a flag.
        return AccountMessages::SetUserFlag(flag, value).Send(server, std::move(callback));
    }
    static engine::Routine SetPlayerPrefs(ServerMessageHandler& server,
                                          const AccountMessages::PrefsMap& prefs,
                                          ServerCall<SetUserPlayerPrefsResponse>::Callback callback = {}) {
        // The whole map goes out as one message, so several prefs need one send and give one
        // reply, not one for each entry.
        return AccountMessages::SetPlayerPrefs(prefs).Send(server, std::move(callback));
    }
    static engine::Routine SetUserName(ServerMessageHandler& server, const std::string& name,
                                       ServerCall<SetUserNameResponse>::Callback callback = {}) {
        return AccountMessages::SetUserName(name).Send(server, std::move(callback));
    }
    static engine::Routine SetUserAge(ServerMessageHandler& server, int age,
                                      ServerCall<SetUserAgeResponse>::Callback callback = {}) {
        return AccountMessages::SetUserAge(age).Send(server, std::move(callback));
    }
    static engine::Routine SetTutorialPackSelected(
        ServerMessageHandler& server, int packID,
        ServerCall<SetTutorialPackResponse>::Callback callback = {}) {
        return AccountMessages::SetTutorialPackSelected(packID).Send(server, std::move(callback));
    }
    static engine::Routine SkipTutorial(ServerMessageHandler& server,
                                        ServerCall<SkipTutorialResponse>::Callback callback = {}) {
        return AccountMessages::SkipTutorial().Send(server, std::move(callback));
    }
    static engine::Routine RecordAdBoost(ServerMessageHandler& server,
                                         ServerCall<RecordAdBoostResponse>::Callback callback = {}) {
        // RecordAdBoostResponse is defined with the card replies, so this account message depends
        // on CardResponses.h. Its Rewards can be null, and its quest test reads the live quest
        // state, not the reply.
        return AccountMessages::RecordAdBoost().Send(server, std::move(callback));
    }
    static engine::Routine GetBoostLevel(ServerMessageHandler& server,
                                         ServerCall<GetBoostLevelResponse>::Callback callback = {}) {
        return AccountMessages::GetBoostLevel().Send(server, std::move(callback));
    }

    // Reporting. Started at once on the background runner, without a callback; a lost analytics
    // event broadcasts no failure, so it never opens the lost-connection screen.
    static engine::RoutineHandle LogEvent(ServerMessageHandler& server, const std::string& eventName,
                                          const std::string& subcat, const std::string& item_id) {
        // Calls SendMessage directly instead of ServerCall::Send so that the final false can be
        // passed; that argument is what keeps a failed event quiet. The call is held in a local
        // because both its message and its args are read from it.
        const ServerCall<NoReply> call = AccountMessages::LogEvent(eventName, subcat, item_id);
        return server.SendMessage(call.message, call.args, false);
    }
    // Takes the table by value and moves it on, so a caller that is finished with its own table
    // can move it in and avoid a copy. Three arguments select this overload, four the one with
    // subcat and item_id.
    static engine::RoutineHandle LogEvent(ServerMessageHandler& server, const std::string& eventName,
                                          MessageArgs table) {
        const ServerCall<NoReply> call = AccountMessages::LogEvent(eventName, std::move(table));
        return server.SendMessage(call.message, call.args, false);
    }
    static engine::RoutineHandle RecordPerformanceData(ServerMessageHandler& server,
                                                       const std::string& performanceData) {
        // Send with the server alone starts the message and returns a handle, whereas Send with a
        // callback returns a routine still to be started. Unlike LogEvent, no false flag is passed
        // at this point.
        return AccountMessages::RecordPerformanceData(performanceData).Send(server);
    }
    // Unlike the three reporting calls above, this one returns a Routine. The caller has to start
    // it; ignoring the return value leaves the token unsent.
    static engine::Routine SetFirebaseToken(ServerMessageHandler& server, const std::string& firebaseToken,
                                            ServerCall<APIResponse>::Callback callback = {}) {
        return AccountMessages::SetFirebaseToken(firebaseToken).Send(server, std::move(callback));
    }

    // Cards, decks, combos, items and mail.
    // Started at once on the background runner, without a callback.
    static engine::RoutineHandle GetUserUnits(ServerMessageHandler& server) {
        // NoReply means there is no typed reply to hand to a callback; the handle is all the
        // caller gets back.
        return CardMessages::GetUserUnits().Send(server);
    }
    static engine::Routine GetAutoDeck(ServerMessageHandler& server,
                                       ServerCall<AutoDeckResponse>::Callback callback = {}) {
        // A reply without units leaves AutoCards empty and both ids at 0. Otherwise the fields
        // line up with SetDeckCards: deck_id 2, commander_index 5 and units [11, 12] can be passed
        // on as SetDeckCards(server, 2, 5, {11, 12}).
        return CardMessages::GetAutoDeck().Send(server, std::move(callback));
    }
    static engine::Routine GetDiscoveredCards(ServerMessageHandler& server,
                                              ServerCall<DiscoveredCardsResponse>::Callback callback = {}) {
        return CardMessages::GetDiscoveredCards().Send(server, std::move(callback));
    }
    static engine::Routine SetDeckCards(ServerMessageHandler& server, int deckID, int commanderIndex,
                                        const std::vector<int>& cards,
                                        ServerCall<SetDeckResponse>::Callback callback = {}) {
        // Leader and cards travel together, so a caller changing both needs one send and handles
        // one reply. SetDeckCommander is the message for the leader alone.
        return CardMessages::SetDeckCards(deckID, commanderIndex, cards).Send(server, std::move(callback));
    }
    static engine::Routine SetDeckName(ServerMessageHandler& server, int deckID, const std::string& deckName,
                                       ServerCall<SetDeckResponse>::Callback callback = {}) {
        // A non-empty InvalidNameMessage in the reply carries the server's text about the name, so
        // the callback should look at it before treating the new name as accepted.
        return CardMessages::SetDeckName(deckID, deckName).Send(server, std::move(callback));
    }
    static engine::Routine SetDeckCommander(ServerMessageHandler& server, int deckID, int commanderID,
                                            ServerCall<SetDeckResponse>::Callback callback = {}) {
        return CardMessages::SetDeckCommander(deckID, commanderID).Send(server, std::move(callback));
    }
    static engine::Routine SetAutoDeck(ServerMessageHandler& server, int deckID, bool autoDeck,
                                       ServerCall<SetDeckResponse>::Callback callback = {}) {
        // Sets a flag on one deck, and SetDeckResponse has no card list. GetAutoDeck is the
        // message whose reply carries units.
        return CardMessages::SetAutoDeck(deckID, autoDeck).Send(server, std::move(callback));
    }
    static engine::Routine SetActiveDeck(ServerMessageHandler& server, int deckID,
                                         ServerCall<SetDeckResponse>::Callback callback = {}) {
        return CardMessages::SetActiveDeck(deckID).Send(server, std::move(callback));
    }
    static engine::Routine SetDeckType(ServerMessageHandler& server, int deckID, int deckType,
                                       ServerCall<SetDeckResponse>::Callback callback = {}) {
        // deckType is a bare int next to deckID, so swapped arguments compile. Keep the order: id
        // first, then type.
        return CardMessages::SetDeckType(deckID, deckType).Send(server, std::move(callback));
    }
    static engine::Routine SetDefenseDeck(ServerMessageHandler& server, int deckID, int eventID, int cycleID,
                                          ServerCall<SetDeckResponse>::Callback callback = {}) {
        // Three ints in a row: SetDefenseDeck(server, 2, 310, 4) means deck 2, event 310, cycle 4.
        // Guild sieges have their own SetGuildSiegeDefenseDeck, which takes the deck alone.
        return CardMessages::SetDefenseDeck(deckID, eventID, cycleID).Send(server, std::move(callback));
    }
    static engine::Routine AddDeck(ServerMessageHandler& server,
                                   ServerCall<SetDeckResponse>::Callback callback = {}) {
        // No deck id goes in, and SetDeckResponse declares no field for one coming back, so a
        // callback cannot read the new deck's id from a field of that class.
        return CardMessages::AddDeck().Send(server, std::move(callback));
    }
    static engine::Routine UpgradeCard(ServerMessageHandler& server, UnitIndex unitIndex, int targetLevel,
                                       ServerCall<UpgradeCardResponse>::Callback callback = {}) {
        // The argument after the index decides between the overloads: a number is taken as
        // targetLevel and arrives here, a callback selects the int version below.
        return CardMessages::UpgradeCard(unitIndex, targetLevel).Send(server, std::move(callback));
    }
    // Takes an int, not a UnitIndex, and gives the caller no say over the target level.
    // UpgradeCard(server, 7) can reach only this overload, because the one above has no default
    // for targetLevel.
    static engine::Routine UpgradeCard(ServerMessageHandler& server, int unitIndex,
                                       ServerCall<UpgradeCardResponse>::Callback callback = {}) {
        return CardMessages::UpgradeCard(unitIndex).Send(server, std::move(callback));
    }
    static engine::Routine InstantUpgradeCard(ServerMessageHandler& server, UnitIndex unitIndex,
                                              int targetLevel,
                                              ServerCall<UpgradeCardResponse>::Callback callback = {}) {
        // Takes the same arguments and gives the same reply type as UpgradeCard with a target
        // level, so one callback can serve both; the builder called here is what differs.
        return CardMessages::InstantUpgradeCard(unitIndex, targetLevel).Send(server, std::move(callback));
    }
    static engine::Routine InstantUpgradeCard(ServerMessageHandler& server, UnitIndex unitIndex,
                                              ServerCall<UpgradeCardResponse>::Callback callback = {}) {
        // Leave the callback out when there is none. A bare {} in its place also fits targetLevel
        // in the overload above, as 0.
        return CardMessages::InstantUpgradeCard(unitIndex).Send(server, std::move(callback));
    }
    static engine::Routine SalvageCard(ServerMessageHandler& server, UnitIndex unitIndex,
                                       ServerCall<SalvageCardResponse>::Callback callback = {}) {
        return CardMessages::SalvageCard(unitIndex).Send(server, std::move(callback));
    }
    static engine::Routine SalvageCards(ServerMessageHandler& server,
                                        const std::vector<UnitIndex>& unitIndices,
                                        ServerCall<SalvageCardResponse>::Callback callback = {}) {
        // One message and one reply cover the whole list: salvaging three units gives a single
        // Rewards object and one NewItems list. A loop over SalvageCard would need a send and a
        // reply for each unit.
        return CardMessages::SalvageCards(unitIndices).Send(server, std::move(callback));
    }
    static engine::Routine BuybackCards(ServerMessageHandler& server, int cardID, int level, int amount,
                                        ServerCall<BuyBackResponse>::Callback callback = {}) {
        // Names the cards by cardID and level, not by a unit index as the salvage calls do.
        // BuybackCards(server, 501, 3, 2) means card 501, level 3, amount 2.
        return CardMessages::BuybackCards(cardID, level, amount).Send(server, std::move(callback));
    }
    static engine::Routine FuseCard(ServerMessageHandler& server, int fusionId, UnitIndex unitIndex1,
                                    UnitIndex unitIndex2,
                                    ServerCall<FuseCardResponse>::Callback callback = {}) {
        // The reply's FusedUnitIndex is 0 when no upgraded_unit_index was sent, so a 0 alone does
        // not prove that a fused unit exists at index 0.
        return CardMessages::FuseCard(fusionId, unitIndex1, unitIndex2).Send(server, std::move(callback));
    }
    static engine::Routine CraftMythicCard(ServerMessageHandler& server, int cardID,
                                           ServerCall<CraftMythicResponse>::Callback callback = {}) {
        // cardID names a kind of card, not an owned copy; the upgrade, salvage and fuse messages
        // take a unit index instead. The two numbers are not interchangeable.
        return CardMessages::CraftMythicCard(cardID).Send(server, std::move(callback));
    }
    static engine::Routine UnlockCommander(ServerMessageHandler& server, int CardID,
                                           ServerCall<UnlockCommanderResponse>::Callback callback = {}) {
        return CardMessages::UnlockCommander(CardID).Send(server, std::move(callback));
    }
    static engine::Routine TutorialGiveUpgradeCard(
        ServerMessageHandler& server, ServerCall<TutorialGiveUpgradeCardResponse>::Callback callback = {}) {
        return CardMessages::TutorialGiveUpgradeCard().Send(server, std::move(callback));
    }
    static engine::Routine ApplyFoil(ServerMessageHandler& server, int foilID, int cardID, int unitIndex,
                                     ServerCall<GameServiceResponse>::Callback callback = {}) {
        // Needs both cardID and unitIndex, in that order and both plain int. The reply is the base
        // class, so a callback has to judge the outcome by what GameServiceResponse itself offers.
        return CardMessages::ApplyFoil(foilID, cardID, unitIndex).Send(server, std::move(callback));
    }
    static engine::Routine ResearchCombo(ServerMessageHandler& server, int card1Id, int card2Id,
                                         int slotIndex,
                                         ServerCall<ResearchComboResponse>::Callback callback = {}) {
        // This message takes a slotIndex, while CompleteResearch and RushResearch take a
        // taskIndex. Do not hand one to the other without knowing that they match.
        return CardMessages::ResearchCombo(card1Id, card2Id, slotIndex).Send(server, std::move(callback));
    }
    static engine::Routine InstantResearchCombo(
        ServerMessageHandler& server, int card1Id, int card2Id, int slotIndex, int expectedCost,
        ServerCall<CompleteResearchResponse>::Callback callback = {}) {
        // Four ints in a row: InstantResearchCombo(server, 11, 12, 0, 50) means cards 11 and 12,
        // slot 0, expected cost 50. The reply type is that of CompleteResearch, so a callback for
        // finished research fits both.
        return CardMessages::InstantResearchCombo(card1Id, card2Id, slotIndex, expectedCost)
            .Send(server, std::move(callback));
    }
    static engine::Routine CompleteResearch(ServerMessageHandler& server, int taskIndex,
                                            ServerCall<CompleteResearchResponse>::Callback callback = {}) {
        return CardMessages::CompleteResearch(taskIndex).Send(server, std::move(callback));
    }
    static engine::Routine TutorialRushResearch(
        ServerMessageHandler& server, int taskIndex,
        ServerCall<RushComboResearchResponse>::Callback callback = {}) {
        // Differs from RushResearch in the message built, not in arguments or reply type. Calling
        // the wrong one of the two compiles and shows up as the wrong message being sent.
        return CardMessages::TutorialRushResearch(taskIndex).Send(server, std::move(callback));
    }
    static engine::Routine RushResearch(ServerMessageHandler& server, int taskIndex,
                                        ServerCall<RushComboResearchResponse>::Callback callback = {}) {
        return CardMessages::RushResearch(taskIndex).Send(server, std::move(callback));
    }
    static engine::Routine UseAdLockedResearchSlot(
        ServerMessageHandler& server, ServerCall<RecordAdBoostResponse>::Callback callback = {}) {
        // Takes no slot number, so the caller cannot choose one. The reply has the same type as
        // TriggerResearchAd's, which lets one ad-reward callback serve both.
        return CardMessages::UseAdLockedResearchSlot().Send(server, std::move(callback));
    }
    static engine::Routine TriggerResearchAd(ServerMessageHandler& server,
                                             ServerCall<RecordAdBoostResponse>::Callback callback = {}) {
        return CardMessages::TriggerResearchAd().Send(server, std::move(callback));
    }
    static engine::Routine StartComboMastery(ServerMessageHandler& server, int cardId, bool useMasteryStones,
                                             ServerCall<MasterComboResponse>::Callback callback = {}) {
        // useMasteryStones has no default, so a caller has to state the choice each time.
        return CardMessages::StartComboMastery(cardId, useMasteryStones).Send(server, std::move(callback));
    }
    static engine::Routine InstantComboMastery(
        ServerMessageHandler& server, int cardId,
        ServerCall<UpdateComboMasteryResponse>::Callback callback = {}) {
        // Names the card, whereas UpdateComboMastery and SpeedUpComboMastery take no id and so
        // cannot be aimed at one. The reply type is shared with UpdateComboMastery.
        return CardMessages::InstantComboMastery(cardId).Send(server, std::move(callback));
    }
    static engine::Routine UpdateComboMastery(
        ServerMessageHandler& server, ServerCall<UpdateComboMasteryResponse>::Callback callback = {}) {
        return CardMessages::UpdateComboMastery().Send(server, std::move(callback));
    }
    static engine::Routine SpeedUpComboMastery(
        ServerMessageHandler& server, ServerCall<SpeedUpComboMasteryResponse>::Callback callback = {}) {
        return CardMessages::SpeedUpComboMastery().Send(server, std::move(callback));
    }
    static engine::Routine UseItem(ServerMessageHandler& server, int ItemID, int Quantity,
                                   ServerCall<UseItemResponse>::Callback callback = {}) {
        // Using five of an item is one message with Quantity 5, answered by one rewards object for
        // the whole use.
        return CardMessages::UseItem(ItemID, Quantity).Send(server, std::move(callback));
    }
    static engine::Routine UseAdLockedItem(ServerMessageHandler& server, int ItemID,
                                           ServerCall<UseItemResponse>::Callback callback = {}) {
        // There is no quantity to choose here. The reply type is that of UseItem, so the same
        // reward callback fits.
        return CardMessages::UseAdLockedItem(ItemID).Send(server, std::move(callback));
    }
    // quantity sits after the callback, so a caller who wants more than one must fill the
    // callback's place too: UseResearchSpeedUpItem(server, 12, 0, {}, 3) forwards 12, 0, 3.
    static engine::Routine UseResearchSpeedUpItem(ServerMessageHandler& server, int item_id, int slot_index,
                                                  ServerCall<GameServiceResponse>::Callback callback = {},
                                                  int quantity = 1) {
        return CardMessages::UseResearchSpeedUpItem(item_id, slot_index, quantity)
            .Send(server, std::move(callback));
    }
    // Combo mastery has no slot to name, so the callback follows item_id directly:
    // UseComboMasterySpeedUpItem(server, 12, {}, 3) forwards 12, 3.
    static engine::Routine UseComboMasterySpeedUpItem(ServerMessageHandler& server, int item_id,
                                                      ServerCall<GameServiceResponse>::Callback callback = {},
                                                      int quantity = 1) {
        return CardMessages::UseComboMasterySpeedUpItem(item_id, quantity).Send(server, std::move(callback));
    }
    static engine::Routine ConfirmRewardChoice(ServerMessageHandler& server, int type, int choice,
                                               ServerCall<RewardChoiceResponse>::Callback callback = {}) {
        // type comes before choice and both are int. The reply's rewards pointer starts null, so
        // the callback should test it before showing anything.
        return CardMessages::ConfirmRewardChoice(type, choice).Send(server, std::move(callback));
    }
    static engine::Routine GetVIPData(ServerMessageHandler& server,
                                      ServerCall<GameServiceResponse>::Callback callback = {}) {
        return CardMessages::GetVIPData().Send(server, std::move(callback));
    }
    static engine::Routine GetMailMessages(ServerMessageHandler& server,
                                           ServerCall<MailboxResponse>::Callback callback = {}) {
        // Marking a mail read and deleting one answer with the same MailboxResponse, so one
        // callback can refresh the mailbox view after any of the three.
        return CardMessages::GetMailMessages().Send(server, std::move(callback));
    }
    static engine::Routine MarkMessageRead(ServerMessageHandler& server, int mailID, int mailType,
                                           ServerCall<MailboxResponse>::Callback callback = {}) {
        return CardMessages::MarkMessageRead(mailID, mailType).Send(server, std::move(callback));
    }
    static engine::Routine ClaimMessageRewards(ServerMessageHandler& server, int mailID, int mailType,
                                               ServerCall<MailboxRewardsResponse>::Callback callback = {}) {
        // NewCards and Rewards arrive in a reply class of their own, not in MailboxResponse, so a
        // callback written for the mail list has to be paired with a different one here.
        return CardMessages::ClaimMessageRewards(mailID, mailType).Send(server, std::move(callback));
    }
    static engine::Routine DeleteMessage(ServerMessageHandler& server, int mailID, int mailType,
                                         ServerCall<MailboxResponse>::Callback callback = {}) {
        // Claiming is a separate message, so a caller who wants both starts ClaimMessageRewards
        // first and deletes after its reply. Two routines started together promise no order of
        // arrival.
        return CardMessages::DeleteMessage(mailID, mailType).Send(server, std::move(callback));
    }
    // battleID is 64-bit while the other ids are int. Keep it in a std::int64_t in the caller too,
    // since an id such as 5000000000 does not fit a 32-bit int.
    static engine::Routine PlayCard(ServerMessageHandler& server, int hostID, std::int64_t battleID,
                                    int cardUID, int cardUID2,
                                    ServerCall<PlayCardResponse>::Callback callback = {}) {
        return BattleMessages::PlayCard(hostID, battleID, cardUID, cardUID2)
            .Send(server, std::move(callback));
    }
    // Has exactly PlayCard's parameters and reply type. Nothing here switches between the two, so
    // the caller must know which form the current battle calls for.
    static engine::Routine PlayCard_BattlefieldCombos(ServerMessageHandler& server, int hostID,
                                                      std::int64_t battleID, int cardUID, int cardUID2,
                                                      ServerCall<PlayCardResponse>::Callback callback = {}) {
        return BattleMessages::PlayCard_BattlefieldCombos(hostID, battleID, cardUID, cardUID2)
            .Send(server, std::move(callback));
    }
    static engine::Routine SkipPlayCard(ServerMessageHandler& server, int hostID, std::int64_t battleID,
                                        ServerCall<PlayCardResponse>::Callback callback = {}) {
        // Needs the same hostID and battleID as PlayCard but no cards. The reply is a
        // PlayCardResponse as well, so one handler can take a played or a skipped turn.
        return BattleMessages::SkipPlayCard(hostID, battleID).Send(server, std::move(callback));
    }
    static engine::Routine ForfeitBattle(ServerMessageHandler& server,
                                         ServerCall<PlayCardResponse>::Callback callback = {}) {
        // Takes no host or battle id, so it cannot be aimed at a particular battle. The answer is
        // a PlayCardResponse and can go through the usual turn handler.
        return BattleMessages::ForfeitBattle().Send(server, std::move(callback));
    }
    static engine::Routine StartMission(ServerMessageHandler& server, int missionID,
                                        ServerCall<StartMissionResponse>::Callback callback = {}) {
        return BattleMessages::StartMission(missionID).Send(server, std::move(callback));
    }
    static engine::Routine AutoBattleMission(ServerMessageHandler& server, int missionId, int battles,
                                             ServerCall<AutoBattleResponse>::Callback callback = {}) {
        // The automatic forms for missions, challenges and the arena share AutoBattleResponse,
        // while the single starts have reply types of their own. A results callback can therefore
        // be reused across the automatic forms but not with the single ones.
        return BattleMessages::AutoBattleMission(missionId, battles).Send(server, std::move(callback));
    }
    static engine::Routine SetAutoBattleListMission(
        ServerMessageHandler& server, int missionId,
        ServerCall<SetAutoBattleSettingResponse>::Callback callback = {}) {
        return BattleMessages::SetAutoBattleListMission(missionId).Send(server, std::move(callback));
    }
    static engine::Routine BuyMilestoneTier(ServerMessageHandler& server, int currentMegaQuestID,
                                            int currentMilestone, int cost,
                                            ServerCall<BuyMegaQuestTierResponse>::Callback callback = {}) {
        // Three ints in fixed order: BuyMilestoneTier(server, 8, 3, 200) means quest 8, milestone
        // 3, cost 200.
        return BattleMessages::BuyMilestoneTier(currentMegaQuestID, currentMilestone, cost)
            .Send(server, std::move(callback));
    }
    static engine::Routine ClaimMegaQuestRewards(
        ServerMessageHandler& server, int MegaQuestId,
        ServerCall<ClaimMegaQuestMilestoneRewardsResponse>::Callback callback = {}) {
        return BattleMessages::ClaimMegaQuestRewards(MegaQuestId).Send(server, std::move(callback));
    }
    static engine::Routine CompleteAchievement(
        ServerMessageHandler& server, int achievementId,
        ServerCall<CompleteAchievementResponse>::Callback callback = {}) {
        return BattleMessages::CompleteAchievement(achievementId).Send(server, std::move(callback));
    }
    // level follows the callback: StartChallenge(server, 40, {}, 3) forwards 40, 3, and
    // StartChallenge(server, 40) forwards 40, 0. StartAutoChallenge places level ahead of the
    // callback, so an argument list cannot simply be copied from one to the other.
    static engine::Routine StartChallenge(ServerMessageHandler& server, int challengeID,
                                          ServerCall<StartChallengeResponse>::Callback callback = {},
                                          int level = 0) {
        return BattleMessages::StartChallenge(challengeID, level).Send(server, std::move(callback));
    }
    static engine::Routine StartAutoChallenge(ServerMessageHandler& server, int challengeID, int level,
                                              int battles,
                                              ServerCall<AutoBattleResponse>::Callback callback = {}) {
        return BattleMessages::StartAutoChallenge(challengeID, level, battles)
            .Send(server, std::move(callback));
    }
    static engine::Routine GetArenaOpponent(ServerMessageHandler& server,
                                            ServerCall<GetArenaOpponentResponse>::Callback callback = {}) {
        return BattleMessages::GetArenaOpponent().Send(server, std::move(callback));
    }
    static engine::Routine RefreshArenaOpponent(
        ServerMessageHandler& server, ServerCall<RefreshArenaOpponentResponse>::Callback callback = {}) {
        return BattleMessages::RefreshArenaOpponent().Send(server, std::move(callback));
    }
    static engine::Routine StartArenaBattle(ServerMessageHandler& server, int targetUserID,
                                            ServerCall<StartArenaBattleResponse>::Callback callback = {}) {
        // The opponent is named by the caller, so it has to be known before this is built.
        // GetArenaOpponent is the message that asks for one.
        return BattleMessages::StartArenaBattle(targetUserID).Send(server, std::move(callback));
    }
    static engine::Routine ArenaAutoBattle(ServerMessageHandler& server, int targetUserID, int battles,
                                           ServerCall<AutoBattleResponse>::Callback callback = {}) {
        return BattleMessages::ArenaAutoBattle(targetUserID, battles).Send(server, std::move(callback));
    }
    static engine::Routine StartPracticeBattle(ServerMessageHandler& server, int targetUserID,
                                               bool isGuildPractice,
                                               ServerCall<StartArenaBattleResponse>::Callback callback = {}) {
        // Reuses StartArenaBattleResponse, so a practice fight can open through the same callback
        // as StartArenaBattle. That callback cannot tell them apart by type; capture the
        // difference if it matters.
        return BattleMessages::StartPracticeBattle(targetUserID, isGuildPractice)
            .Send(server, std::move(callback));
    }
    static engine::Routine ClaimSFCSeasonRewards(
        ServerMessageHandler& server, int playerSeasonRank,
        ServerCall<ClaimSFCSeasonRewardResponse>::Callback callback = {}) {
        // The rank comes from the caller, so it must be known before the claim is built.
        return BattleMessages::ClaimSFCSeasonRewards(playerSeasonRank).Send(server, std::move(callback));
    }
    static engine::Routine GetArenaGlobalRankings(ServerMessageHandler& server,
                                                  ServerCall<GetRankingsResponse>::Callback callback = {}) {
        // GetRankingsResponse is shared by this and the ranking and history builders down to
        // GetGuildSiegeRankings. The type does not say which table arrived, so a handler serving
        // several of them should capture that in its callback.
        return BattleMessages::GetArenaGlobalRankings().Send(server, std::move(callback));
    }
    static engine::Routine GetEventRankings(ServerMessageHandler& server, int EventID,
                                            ServerCall<GetRankingsResponse>::Callback callback = {}) {
        return BattleMessages::GetEventRankings(EventID).Send(server, std::move(callback));
    }
    static engine::Routine GetGuildEventRankings(ServerMessageHandler& server, int EventID,
                                                 ServerCall<GetRankingsResponse>::Callback callback = {}) {
        return BattleMessages::GetGuildEventRankings(EventID).Send(server, std::move(callback));
    }
    static engine::Routine GetGuildWarRankingsForCurrentMatch(
        ServerMessageHandler& server, bool forOpponent,
        ServerCall<GetRankingsResponse>::Callback callback = {}) {
        // One call asks for one side of the match. Showing both guilds takes two sends, one with
        // false and one with true, and their replies may come back in either order.
        return BattleMessages::GetGuildWarRankingsForCurrentMatch(forOpponent)
            .Send(server, std::move(callback));
    }
    static engine::Routine GetGuildWarHistory(ServerMessageHandler& server,
                                              ServerCall<GetRankingsResponse>::Callback callback = {}) {
        return BattleMessages::GetGuildWarHistory().Send(server, std::move(callback));
    }
    static engine::Routine GetGuildWarMatchRankings(ServerMessageHandler& server,
                                                    ServerCall<GetRankingsResponse>::Callback callback = {}) {
        return BattleMessages::GetGuildWarMatchRankings().Send(server, std::move(callback));
    }
    static engine::Routine GetGuildSiegeRankingsForCurrentMatch(
        ServerMessageHandler& server, bool forOpponent,
        ServerCall<GetRankingsResponse>::Callback callback = {}) {
        return BattleMessages::GetGuildSiegeRankingsForCurrentMatch(forOpponent)
            .Send(server, std::move(callback));
    }
    static engine::Routine GetGuildSiegeRankings(ServerMessageHandler& server,
                                                 ServerCall<GetRankingsResponse>::Callback callback = {}) {
        return BattleMessages::GetGuildSiegeRankings().Send(server, std::move(callback));
    }
    static engine::Routine CreateGuild(ServerMessageHandler& server, const std::string& Name,
                                       ServerCall<CreateGuildResponse>::Callback callback = {}) {
        // Only the name can be given at creation; recruitment status, ratings, message and icon go
        // through SetGuildSettings.
        return GuildMessages::CreateGuild(Name).Send(server, std::move(callback));
    }
    static engine::Routine UpdateGuild(ServerMessageHandler& server,
                                       ServerCall<UpdateGuildResponse>::Callback callback = {}) {
        // Takes no values, so this is not the way to change a guild's settings; SetGuildSettings
        // is.
        return GuildMessages::UpdateGuild().Send(server, std::move(callback));
    }
    static engine::Routine GetGuildInfo(ServerMessageHandler& server, int GuildID,
                                        ServerCall<GetGuildInfoResponse>::Callback callback = {}) {
        return GuildMessages::GetGuildInfo(GuildID).Send(server, std::move(callback));
    }
    static engine::Routine JoinGuild(ServerMessageHandler& server, int GuildID,
                                     ServerCall<JoinGuildResponse>::Callback callback = {}) {
        // AcceptGuildInvite also takes just a GuildID, but it is a different message with a
        // different reply type. Use that one when answering an invite.
        return GuildMessages::JoinGuild(GuildID).Send(server, std::move(callback));
    }
    static engine::Routine LeaveGuild(ServerMessageHandler& server,
                                      ServerCall<LeaveGuildResponse>::Callback callback = {}) {
        return GuildMessages::LeaveGuild().Send(server, std::move(callback));
    }
    // MinSfcRating follows the callback, and leaving it out still forwards 0. The status, rating
    // and icon are all int, so a mix-up compiles: SetGuildSettings(server, "Foxes", 1, 500, "Hi",
    // 12, {}, 300) gives status 1, rating 500, icon 12 and Sfc rating 300.
    static engine::Routine SetGuildSettings(ServerMessageHandler& server, const std::string& Name,
                                            int RecruitmentStatus, int MinRating, const std::string& Message,
                                            int IconID,
                                            ServerCall<SetGuildSettingsResponse>::Callback callback = {},
                                            int MinSfcRating = 0) {
        return GuildMessages::SetGuildSettings(Name, RecruitmentStatus, MinRating, Message, IconID,
                                               MinSfcRating)
            .Send(server, std::move(callback));
    }
    static engine::Routine AssignGuildLeader(ServerMessageHandler& server, int UserID,
                                             ServerCall<AssignGuildLeaderResponse>::Callback callback = {}) {
        return GuildMessages::AssignGuildLeader(UserID).Send(server, std::move(callback));
    }
    static engine::Routine PromoteGuildMember(
        ServerMessageHandler& server, int UserID,
        ServerCall<PromoteGuildMemberResponse>::Callback callback = {}) {
        // No target rank is passed, here or in DemoteGuildMember, so the caller names the member
        // but cannot pick the resulting position.
        return GuildMessages::PromoteGuildMember(UserID).Send(server, std::move(callback));
    }
    static engine::Routine DemoteGuildMember(ServerMessageHandler& server, int UserID,
                                             ServerCall<DemoteGuildMemberResponse>::Callback callback = {}) {
        return GuildMessages::DemoteGuildMember(UserID).Send(server, std::move(callback));
    }
    static engine::Routine KickGuildMember(ServerMessageHandler& server, int UserID, bool ban,
                                           ServerCall<KickGuildMemberResponse>::Callback callback = {}) {
        // ban has no default, so a plain kick must say false. Both values use the same builder and
        // reply type.
        return GuildMessages::KickGuildMember(UserID, ban).Send(server, std::move(callback));
    }
    static engine::Routine SendGuildInvite(ServerMessageHandler& server, int UserID,
                                           ServerCall<SendGuildInviteResponse>::Callback callback = {}) {
        // An invite is named from two ends: sending and revoking take the invited UserID,
        // accepting and rejecting take the GuildID. Both are int, so the wrong kind of id
        // compiles.
        return GuildMessages::SendGuildInvite(UserID).Send(server, std::move(callback));
    }
    static engine::Routine RevokeGuildInvite(ServerMessageHandler& server, int UserID,
                                             ServerCall<RevokeGuildInviteResponse>::Callback callback = {}) {
        return GuildMessages::RevokeGuildInvite(UserID).Send(server, std::move(callback));
    }
    static engine::Routine RevokeAllGuildInvites(
        ServerMessageHandler& server, ServerCall<RevokeAllGuildInvitesResponse>::Callback callback = {}) {
        // Needs no ids and replaces a loop of RevokeGuildInvite calls with one send and one reply.
        return GuildMessages::RevokeAllGuildInvites().Send(server, std::move(callback));
    }
    static engine::Routine AcceptGuildInvite(ServerMessageHandler& server, int GuildID,
                                             ServerCall<AcceptGuildInviteResponse>::Callback callback = {}) {
        return GuildMessages::AcceptGuildInvite(GuildID).Send(server, std::move(callback));
    }
    static engine::Routine RejectGuildInvite(ServerMessageHandler& server, int GuildID,
                                             ServerCall<RejectGuildInviteResponse>::Callback callback = {}) {
        return GuildMessages::RejectGuildInvite(GuildID).Send(server, std::move(callback));
    }
    static engine::Routine GetGuildFeed(ServerMessageHandler& server,
                                        ServerCall<GetGuildFeedResponse>::Callback callback = {}) {
        return GuildMessages::GetGuildFeed().Send(server, std::move(callback));
    }
    static engine::Routine GetRecruitingGuilds(ServerMessageHandler& server,
                                               ServerCall<GetGuildsResponse>::Callback callback = {}) {
        // The recruiting, search and top lists come back as the same GetGuildsResponse, so one
        // list view can show them. A late reply to an earlier request looks alike too, so the
        // callback should check that its request is still the one wanted.
        return GuildMessages::GetRecruitingGuilds().Send(server, std::move(callback));
    }
    static engine::Routine SearchGuilds(ServerMessageHandler& server, const std::string& search,
                                        ServerCall<GetGuildsResponse>::Callback callback = {}) {
        // An empty search string is forwarded as it is; a caller that does not want that tests for
        // it first.
        return GuildMessages::SearchGuilds(search).Send(server, std::move(callback));
    }
    static engine::Routine GetTopGuilds(ServerMessageHandler& server,
                                        ServerCall<GetGuildsResponse>::Callback callback = {}) {
        return GuildMessages::GetTopGuilds().Send(server, std::move(callback));
    }
    static engine::Routine GetNewCharacterToken(
        ServerMessageHandler& server, ServerCall<GetNewCharacterTokenResponse>::Callback callback = {}) {
        return GuildMessages::GetNewCharacterToken().Send(server, std::move(callback));
    }
    static engine::Routine GetGuildWarStatus(ServerMessageHandler& server,
                                             ServerCall<GetGuildWarStatusResponse>::Callback callback = {}) {
        return GuildMessages::GetGuildWarStatus().Send(server, std::move(callback));
    }
    static engine::Routine FightGuildWar(ServerMessageHandler& server,
                                         ServerCall<FightGuildWarResponse>::Callback callback = {}) {
        return GuildMessages::FightGuildWar().Send(server, std::move(callback));
    }
    static engine::Routine JoinGuildSiege(ServerMessageHandler& server,
                                          ServerCall<GameServiceResponse>::Callback callback = {}) {
        // The siege builders from here to GetGuildSiegeHistory answer with the base
        // GameServiceResponse, unlike the guild war ones above, so their callbacks get no
        // siege-specific reply class.
        return GuildMessages::JoinGuildSiege().Send(server, std::move(callback));
    }
    static engine::Routine GetGuildSiegeStatus(ServerMessageHandler& server,
                                               ServerCall<GameServiceResponse>::Callback callback = {}) {
        return GuildMessages::GetGuildSiegeStatus().Send(server, std::move(callback));
    }
    static engine::Routine SelectUserGuildSiegeLocation(
        ServerMessageHandler& server, int slotID, ServerCall<GameServiceResponse>::Callback callback = {}) {
        // Takes one slot and no location; the version below takes lists of both.
        return GuildMessages::SelectUserGuildSiegeLocation(slotID).Send(server, std::move(callback));
    }
    // Both lists have the same type and are forwarded with slotIDs first, at whatever lengths they
    // have. The caller must settle which location goes with which slot before building them.
    static engine::Routine SelectGuildSiegeLocation(ServerMessageHandler& server,
                                                    const std::vector<int>& slotIDs,
                                                    const std::vector<int>& locationIDs,
                                                    ServerCall<GameServiceResponse>::Callback callback = {}) {
        return GuildMessages::SelectGuildSiegeLocation(slotIDs, locationIDs)
            .Send(server, std::move(callback));
    }
    static engine::Routine SetGuildSiegeDefenseDeck(ServerMessageHandler& server, int deckID,
                                                    ServerCall<GameServiceResponse>::Callback callback = {}) {
        return GuildMessages::SetGuildSiegeDefenseDeck(deckID).Send(server, std::move(callback));
    }
    static engine::Routine FightGuildSiege(ServerMessageHandler& server, int slotID,
                                           ServerCall<GameServiceResponse>::Callback callback = {}) {
        // Needs a slotID, whereas FightGuildWar takes no target at all.
        return GuildMessages::FightGuildSiege(slotID).Send(server, std::move(callback));
    }
    static engine::Routine GetGuildSiegeHistory(ServerMessageHandler& server,
                                                ServerCall<GameServiceResponse>::Callback callback = {}) {
        return GuildMessages::GetGuildSiegeHistory().Send(server, std::move(callback));
    }
    static engine::Routine GetStoreData(ServerMessageHandler& server,
                                        ServerCall<GetStoreDataResponse>::Callback callback = {}) {
        return StoreMessages::GetStoreData().Send(server, std::move(callback));
    }
    // quantity and choiceID follow the callback but are forwarded right after isPremium.
    // BuyStoreItem(server, 7, 100, false, {}, 2) forwards 7, 100, false, 2, -1. To give a choiceID
    // a caller must write the quantity too, even when it is 1.
    static engine::Routine BuyStoreItem(ServerMessageHandler& server, int itemId, int expectedCost,
                                        bool isPremium,
                                        ServerCall<VerifyPurchaseResponse>::Callback callback = {},
                                        int quantity = 1, int choiceID = -1) {
        return StoreMessages::BuyStoreItem(itemId, expectedCost, isPremium, quantity, choiceID)
            .Send(server, std::move(callback));
    }
    static engine::Routine BuyBoxDiscount(ServerMessageHandler& server, int itemId, int discountId,
                                          ServerCall<VerifyPurchaseResponse>::Callback callback = {},
                                          int quantity = 1) {
        // Names a discount where BuyStoreItem names an expected cost, so the caller states no
        // price here.
        return StoreMessages::BuyBoxDiscount(itemId, discountId, quantity).Send(server, std::move(callback));
    }
    static engine::Routine BuyChallengeReward(ServerMessageHandler& server, int itemId,
                                              ServerCall<VerifyPurchaseResponse>::Callback callback = {},
                                              int quantity = 1) {
        return StoreMessages::BuyChallengeReward(itemId, quantity).Send(server, std::move(callback));
    }
    static engine::Routine RechargeEnergy(ServerMessageHandler& server,
                                          ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        // Energy and stamina take no amount, while RefillChallengeEnergy needs to know the
        // challenge. The three answer with VerifyPurchaseResponse, as a store purchase does, so a
        // purchase callback can handle a refill.
        return StoreMessages::RechargeEnergy().Send(server, std::move(callback));
    }
    static engine::Routine RechargeStamina(ServerMessageHandler& server,
                                           ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        return StoreMessages::RechargeStamina().Send(server, std::move(callback));
    }
    static engine::Routine RefillChallengeEnergy(ServerMessageHandler& server, int ChallengeID,
                                                 ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        return StoreMessages::RefillChallengeEnergy(ChallengeID).Send(server, std::move(callback));
    }
    static engine::Routine BuyAdventItem(ServerMessageHandler& server, int adventBuyIndex,
                                         ServerCall<BuyLoginBonusResponse>::Callback callback = {}) {
        // The reply is BuyLoginBonusResponse, not the VerifyPurchaseResponse of the other buy
        // messages, so it needs its own callback.
        return StoreMessages::BuyAdventItem(adventBuyIndex).Send(server, std::move(callback));
    }
    static engine::Routine VerifyPurchase(ServerMessageHandler& server, const std::string& productId,
                                          const std::string& pricePoint, const std::string& receipt,
                                          ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        // The platform forms below take different arguments but share VerifyPurchaseResponse, so
        // what happens after a purchase can be written once for them. The arguments are adjacent
        // strings, and a wrong order compiles.
        return StoreMessages::VerifyPurchase(productId, pricePoint, receipt)
            .Send(server, std::move(callback));
    }
    static engine::Routine VerifyPurchaseQorv(ServerMessageHandler& server, const std::string& receiptData,
                                              const std::string& idList, const std::string& authToken,
                                              ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        // The receipt comes first here, whereas the other verify builders begin with the product
        // or item id. Do not copy the argument order from them.
        return StoreMessages::VerifyPurchaseQorv(receiptData, idList, authToken)
            .Send(server, std::move(callback));
    }
    static engine::Routine VerifyPurchaseIOS(ServerMessageHandler& server, const std::string& storeItemID,
                                             const std::string& receiptData,
                                             ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        return StoreMessages::VerifyPurchaseIOS(storeItemID, receiptData).Send(server, std::move(callback));
    }
    // On Android a purchase comes with a signature over its exact text. receiptData and signature
    // must therefore belong to the same purchase and arrive unaltered, because re-formatting the
    // text would make the two disagree.
    static engine::Routine VerifyPurchaseAndroid(ServerMessageHandler& server, const std::string& storeItemID,
                                                 const std::string& receiptData, const std::string& signature,
                                                 ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        return StoreMessages::VerifyPurchaseAndroid(storeItemID, receiptData, signature)
            .Send(server, std::move(callback));
    }
    static engine::Routine VerifyPurchaseSteam(ServerMessageHandler& server, const std::string& storeItemId,
                                               const std::string& receipt,
                                               ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        return StoreMessages::VerifyPurchaseSteam(storeItemId, receipt).Send(server, std::move(callback));
    }
    // In Steam's purchase flow a transaction is opened before there is one to confirm, so this
    // goes ahead of VerifyPurchaseSteam. steam_id is a string, so a 17-digit id keeps its digits
    // without any choice of integer width.
    static engine::Routine InitSteamPurchase(ServerMessageHandler& server, const std::string& package_id,
                                             const std::string& steam_id, const std::string& language,
                                             const std::string& currency,
                                             ServerCall<InitSteamPurchaseResponse>::Callback callback = {}) {
        return StoreMessages::InitSteamPurchase(package_id, steam_id, language, currency)
            .Send(server, std::move(callback));
    }
    static engine::Routine TestPromoPurchase(ServerMessageHandler& server,
                                             ServerCall<VerifyPurchaseResponse>::Callback callback = {}) {
        // Answers with the same type as a real purchase, so it can be run through the normal
        // purchase callback.
        return StoreMessages::TestPromoPurchase().Send(server, std::move(callback));
    }
    static engine::Routine PullSlotMachine(ServerMessageHandler& server,
                                           ServerCall<SlotMachinePullResponse>::Callback callback = {}) {
        return StoreMessages::PullSlotMachine().Send(server, std::move(callback));
    }
    static engine::Routine TriggerMysteryBoxAd(ServerMessageHandler& server,
                                               ServerCall<SlotMachinePullResponse>::Callback callback = {}) {
        // Shares SlotMachinePullResponse with PullSlotMachine, so the code that shows a pull can
        // show this result as well.
        return StoreMessages::TriggerMysteryBoxAd().Send(server, std::move(callback));
    }
    static engine::Routine UpdateSlotMachineData(ServerMessageHandler& server,
                                                 ServerCall<GameServiceResponse>::Callback callback = {}) {
        return StoreMessages::UpdateSlotMachineData().Send(server, std::move(callback));
    }
    static engine::Routine MarkAnnouncementWatched(ServerMessageHandler& server, int announcementID,
                                                   ServerCall<APIResponse>::Callback callback = {}) {
        return StoreMessages::MarkAnnouncementWatched(announcementID).Send(server, std::move(callback));
    }
    static engine::Routine ClaimEventMilestoneRewards(
        ServerMessageHandler& server, int EventID,
        ServerCall<ClaimEventRewardsResponse>::Callback callback = {}) {
        // The four claim builders form two pairs, for milestone rewards and for event rewards,
        // each with a cycling form that adds a CycleID. Use the cycling form when the cycle
        // matters, since the plain one has no place to name it.
        return StoreMessages::ClaimEventMilestoneRewards(EventID).Send(server, std::move(callback));
    }
    static engine::Routine ClaimCyclingEventMilestoneRewards(
        ServerMessageHandler& server, int EventID, int CycleID,
        ServerCall<ClaimEventRewardsResponse>::Callback callback = {}) {
        return StoreMessages::ClaimCyclingEventMilestoneRewards(EventID, CycleID)
            .Send(server, std::move(callback));
    }
    static engine::Routine ClaimEventRewards(ServerMessageHandler& server, int EventID,
                                             ServerCall<ClaimEventRewardsResponse>::Callback callback = {}) {
        return StoreMessages::ClaimEventRewards(EventID).Send(server, std::move(callback));
    }
    static engine::Routine ClaimCyclingEventRewards(
        ServerMessageHandler& server, int EventID, int CycleID,
        ServerCall<ClaimEventRewardsResponse>::Callback callback = {}) {
        // Event first, then cycle, both int: ClaimCyclingEventRewards(server, 310, 4) means event
        // 310, cycle 4.
        return StoreMessages::ClaimCyclingEventRewards(EventID, CycleID).Send(server, std::move(callback));
    }
    static engine::Routine StartHeroTraining(ServerMessageHandler& server, int heroId,
                                             ServerCall<GameServiceResponse>::Callback callback = {}) {
        // Starting and instant training name a hero by heroId, rushing and completing name a task
        // by taskId, and the ad speed-up takes a taskIndex. All are int, so mixing up the three
        // kinds compiles.
        return StoreMessages::StartHeroTraining(heroId).Send(server, std::move(callback));
    }
    static engine::Routine RushHeroTraining(ServerMessageHandler& server, int taskId,
                                            ServerCall<GameServiceResponse>::Callback callback = {}) {
        return StoreMessages::RushHeroTraining(taskId).Send(server, std::move(callback));
    }
    static engine::Routine SpeedUpHeroTrainingAd(ServerMessageHandler& server, int taskIndex,
                                                 ServerCall<RecordAdBoostResponse>::Callback callback = {}) {
        // The training message that answers with RecordAdBoostResponse, so its callback can look
        // for Rewards; the other training builders give the base class.
        return StoreMessages::SpeedUpHeroTrainingAd(taskIndex).Send(server, std::move(callback));
    }
    static engine::Routine InstantHeroTraining(ServerMessageHandler& server, int heroId,
                                               ServerCall<GameServiceResponse>::Callback callback = {}) {
        return StoreMessages::InstantHeroTraining(heroId).Send(server, std::move(callback));
    }
    static engine::Routine CompleteHeroTraining(ServerMessageHandler& server, int taskId,
                                                ServerCall<GameServiceResponse>::Callback callback = {}) {
        return StoreMessages::CompleteHeroTraining(taskId).Send(server, std::move(callback));
    }
    static engine::Routine UpdateHeroTraining(ServerMessageHandler& server,
                                              ServerCall<GameServiceResponse>::Callback callback = {}) {
        return StoreMessages::UpdateHeroTraining().Send(server, std::move(callback));
    }
    static engine::Routine GetHeroSquad(ServerMessageHandler& server, int userId,
                                        ServerCall<HeroSquadResponse>::Callback callback = {}) {
        // Reading names the user, while SetHeroSquad has no user parameter, so a caller can ask
        // for a given user's squad but cannot choose whose squad to write.
        return StoreMessages::GetHeroSquad(userId).Send(server, std::move(callback));
    }
    static engine::Routine SetHeroSquad(ServerMessageHandler& server, const std::vector<int>& heroIds,
                                        ServerCall<GameServiceResponse>::Callback callback = {}) {
        // The ids are forwarded in the order given, so any order that matters has to be settled by
        // the caller.
        return StoreMessages::SetHeroSquad(heroIds).Send(server, std::move(callback));
    }
    static engine::Routine GetChallengeHeroSquadBonuses(
        ServerMessageHandler& server, int level,
        ServerCall<ChallengeHeroSquadBonusesResponse>::Callback callback = {}) {
        return StoreMessages::GetChallengeHeroSquadBonuses(level).Send(server, std::move(callback));
    }
};
