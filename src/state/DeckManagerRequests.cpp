// The deck requests, the card operations and the leader unlock presentation of DeckManager.
#include <memory>

#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/GameServiceResponse.h"
#include "net/ServerMessageHandler.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/ServiceEventData.h"
#include "state/CardManager.h"
#include "state/DeckManager.h"
#include "state/IDeckPopups.h"
#include "state/PlayerNeighbours.h"

namespace {
// Shown only for a refused deck name: OnDeckNameReply passes the time and both sizes straight to
// IUserMessage.
constexpr float kMessageSeconds = 4.0f;
constexpr float kMessageWidth = 600.0f;
constexpr float kMessageHeight = 208.0f;

// A reply without a Response block counts as a failure here, so local state is never changed on
// the strength of an incomplete reply.
bool Succeeded(const GameServiceResponse& response) {
    return response.Response && response.Response->Result;
}

// Keeps the order and any repeats of the cards: unit indexes 7, 3 come out as 7, 3. An empty deck
// gives an empty list.
std::vector<int> UnitIndexes(const std::vector<InventoryCard>& cards) {
    std::vector<int> out;
    out.reserve(cards.size());
    for (const InventoryCard& card : cards) out.push_back(card.UnitIndex.RawValue());
    return out;
}
}  // namespace

// The requests below go through here, which ties them to this manager and its Server transport.
// The returned handle lets a routine wait for the request; callers that need no waiting drop it.
template <class T>
engine::RoutineHandle DeckManager::Start(const ServerCall<T>& call, Callback<T> callback) {
    // Always a reply handler: a refusal's message is shown even when the caller wants no reply.
    return SendOn(*this, Server.get(), call, [callback = std::move(callback)](T& response) {
        // Calling an empty std::function throws, and callers may leave the callback out.
        if (callback) callback(response);
    });
}

// Sends the leader together with the full card list, read from the local deck at the moment of the
// call. Local edits must therefore be made before calling.
void DeckManager::SaveDeck(int deckID, DeckCallback callback) {
    // The deck named by the id: saving another deck with the current deck's cards would overwrite it.
    const ServiceDeckData* deck = GetDeckByID(deckID);
    // The leader's card ID is read below, so a deck without a leader cannot be sent. The callback
    // does not run on this path, so a caller must not wait for it.
    if (!deck || !deck->commander) {
        SLog::Manager::Warn("setDeckUnits not sent: deck {0} is absent or has no leader", deckID);
        return;
    }
    Start(CardMessages::SetDeckCards(deckID, deck->commander->CardID, UnitIndexes(deck->cards)),
          std::move(callback));
}

// Sends only the leader; card changes in the same deck need SaveDeck. As there, an absent deck or
// leader means a warning, no request and no callback.
void DeckManager::SaveDeckCommander(int deckID, DeckCallback callback) {
    const ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck || !deck->commander) {
        SLog::Manager::Warn("setDeckCommander not sent: deck {0} is absent or has no leader", deckID);
        return;
    }
    Start(CardMessages::SetDeckCommander(deckID, deck->commander->CardID), std::move(callback));
}

// Renames locally first so that listeners show the new name at once, then asks the server. If the
// server refuses, OnDeckNameReply undoes it: a deck renamed from A to B reads B until the refusal,
// then A again. An unknown deck ID does nothing, callback included.
void DeckManager::SetDeckName(int deckID, const std::string& name, DeckCallback callback) {
    ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck) return;
    // Must be copied before the assignment below, as it is the only record of the name to go back
    // to.
    std::string oldName = deck->Name;
    deck->Name = name;
    Messenger::Broadcast("DECK_UPDATED");
    Start(CardMessages::SetDeckName(deckID, name),
          DeckCallback([this, deckID, oldName = std::move(oldName),
                        callback = std::move(callback)](SetDeckResponse& response) {
              OnDeckNameReply(deckID, oldName, response, callback);
          }));
}

// Handles the end of a rename. On success the local name already stands, so only the callback is
// left to run. On refusal the order is message, old name, broadcast, callback, so the callback
// already sees the restored name.
void DeckManager::OnDeckNameReply(int deckID, std::string oldName, SetDeckResponse& response,
                                  DeckCallback callback) {
    if (!Succeeded(response)) {
        if (!response.InvalidNameMessage.empty()) {
            // HideTopmost acts on whatever is on top at that moment, so it has to run before the
            // new message goes up.
            if (IDeckPopups* popups = IDeckPopups::Current()) popups->HideTopmost();
            if (IUserMessage* message = IUserMessage::Current())
                message->Message(response.InvalidNameMessage, kMessageSeconds, 0, kMessageWidth,
                                 kMessageHeight);
            else
                SLog::Manager::Warn("{0}", response.InvalidNameMessage);
        }
        // The reply may have replaced the deck list: put the name back on the deck as it is now.
        if (ServiceDeckData* deck = GetDeckByID(deckID)) deck->Name = std::move(oldName);
        // Listeners took the new name from the first broadcast in SetDeckName, so they need a
        // second one to read the old name again.
        Messenger::Broadcast("DECK_UPDATED");
    }
    if (callback) callback(response);
}

// The flag changes locally before the request goes out and, unlike a rename, without a broadcast.
void DeckManager::SetAutoDeck(int deckID, bool value, DeckCallback callback) {
    ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck) return;
    deck->AutoDeck = value;
    Start(CardMessages::SetAutoDeck(deckID, value), std::move(callback));
}

// Choosing the deck that is already active sends nothing and does not run the callback.
// _currentDeckID is not changed here, not even when the request succeeds.
void DeckManager::SetActiveDeck(int deckID, DeckCallback callback) {
    if (!GetDeckByID(deckID) || deckID == _currentDeckID) return;
    Start(CardMessages::SetActiveDeck(deckID), std::move(callback));
}

// The current ID moves only after the server accepts, so a refusal needs no undo. An unknown deck
// or the one already set ends without a request or a callback.
void DeckManager::SetSiegeDefenseDeck(int deckID, DeckCallback callback) {
    if (!GetDeckByID(deckID) || deckID == _currentSiegeDefenseDeckID) return;
    Start(CardMessages::SetDeckType(deckID, ServiceDeckTypeData::SIEGE_DEFENSE_DECK_TYPE),
          DeckCallback([this, deckID, callback = std::move(callback)](SetDeckResponse& response) {
              // Set before the callback runs, so that the callback reads the new deck ID.
              if (Succeeded(response)) _currentSiegeDefenseDeckID = deckID;
              if (callback) callback(response);
          }));
}

// Follows the same accept-then-store pattern as the siege deck, with its own deck type and its own
// current ID.
void DeckManager::SetRumbleDefenseDeck(int deckID, DeckCallback callback) {
    if (!GetDeckByID(deckID) || deckID == _currentRumbleDefenseDeckID) return;
    Start(CardMessages::SetDeckType(deckID, ServiceDeckTypeData::RUMBLE_DEFENSE_DECK_TYPE),
          DeckCallback([this, deckID, callback = std::move(callback)](SetDeckResponse& response) {
              if (Succeeded(response)) _currentRumbleDefenseDeckID = deckID;
              if (callback) callback(response);
          }));
}

// The IDs are copied out because the event is only a reference and may be gone when the reply
// arrives. A non-cycling event sends cycle 0 whatever its CycleID holds.
void DeckManager::SetEventDefenseDeck(int deckID, const ServiceEventData& event, DeckCallback callback) {
    const int eventID = event.EventID;
    const int cycleID = event.IsCycling ? event.CycleID : 0;
    Start(CardMessages::SetDefenseDeck(deckID, eventID, cycleID),
          DeckCallback([this, deckID, eventID, callback = std::move(callback)](SetDeckResponse& response) {
              if (Succeeded(response)) {
                  // The table may not exist yet, so the first accepted choice creates it.
                  if (!_userDefenseDeckTypes) _userDefenseDeckTypes.emplace();
                  // Keyed by event alone, without the cycle: if event 12 had deck 3 and deck 5 is
                  // accepted, 12 now maps to 5.
                  _userDefenseDeckTypes->DeckTypeDict[eventID] = deckID;
              }
              if (callback) callback(response);
          }));
}

// Adds nothing to the local deck list itself; the caller learns the outcome from the reply.
void DeckManager::AddDeck(DeckCallback callback) {
    Start(CardMessages::AddDeck(), std::move(callback));
}

// The attribution event follows as soon as the request has been started and does not depend on the
// reply. UpgradeCardAndWaitForResponse sends it after the wait instead.
void DeckManager::UpgradeCard(UnitIndex index, int targetLevel, Callback<UpgradeCardResponse> callback) {
    Start(CardMessages::UpgradeCard(index, targetLevel), std::move(callback));
    SendAttribution(kCardUpgradeToken);
}

void DeckManager::InstantUpgradeCard(UnitIndex index, Callback<UpgradeCardResponse> callback) {
    Start(CardMessages::InstantUpgradeCard(index), std::move(callback));
    SendAttribution(kCardUpgradeToken);
}

void DeckManager::InstantUpgradeCard(UnitIndex index, int targetLevel,
                                     Callback<UpgradeCardResponse> callback) {
    Start(CardMessages::InstantUpgradeCard(index, targetLevel), std::move(callback));
    SendAttribution(kCardUpgradeToken);
}

void DeckManager::SalvageCards(const std::vector<UnitIndex>& indexes,
                               Callback<SalvageCardResponse> callback) {
    Start(CardMessages::SalvageCards(indexes), std::move(callback));
}

void DeckManager::BuybackCard(int cardID, int level, int amount, Callback<BuyBackResponse> callback) {
    Start(CardMessages::BuybackCards(cardID, level, amount), std::move(callback));
}

void DeckManager::FuseCard(int fusionID, UnitIndex index1, UnitIndex index2,
                           Callback<FuseCardResponse> callback) {
    Start(CardMessages::FuseCard(fusionID, index1, index2), std::move(callback));
    SendAttribution(kFusionToken);
}

void DeckManager::CraftMythic(int cardID, Callback<CraftMythicResponse> callback) {
    Start(CardMessages::CraftMythicCard(cardID), std::move(callback));
}

void DeckManager::ApplyFoil(int foilID, int cardID, UnitIndex index, Callback<GameServiceResponse> callback) {
    Start(CardMessages::ApplyFoil(foilID, cardID, index.RawValue()), std::move(callback));
}

void DeckManager::UnlockCommander(int cardID, Callback<UnlockCommanderResponse> callback) {
    Start(CardMessages::UnlockCommander(cardID), std::move(callback));
}

void DeckManager::TutorialGiveUpgradeCard(Callback<TutorialGiveUpgradeCardResponse> callback) {
    Start(CardMessages::TutorialGiveUpgradeCard(), std::move(callback));
}

// Hands the request's handle back, so the caller can yield on it as the waiting routines below do.
engine::RoutineHandle DeckManager::GetDiscoveredCards(Callback<DiscoveredCardsResponse> callback) {
    return Start(CardMessages::GetDiscoveredCards(), std::move(callback));
}

// Parameters are taken by value because the routine's frame outlives the call; references could
// dangle once it suspends.
engine::Routine DeckManager::UpgradeCardAndWaitForResponse(UnitIndex index, int targetLevel,
                                                           Callback<UpgradeCardResponse> callback) {
    engine::RoutineHandle request = Start(CardMessages::UpgradeCard(index, targetLevel), std::move(callback));
    co_yield request;
    // Reached once the request routine has ended. The reply's result is not looked at here, so a
    // refused upgrade sends the event too.
    SendAttribution(kCardUpgradeToken);
}

engine::Routine DeckManager::InstantUpgradeCardAndWaitForResponse(UnitIndex index,
                                                                  Callback<UpgradeCardResponse> callback) {
    engine::RoutineHandle request = Start(CardMessages::InstantUpgradeCard(index), std::move(callback));
    co_yield request;
    SendAttribution(kCardUpgradeToken);
}

engine::Routine DeckManager::InstantUpgradeCardAndWaitForResponse(UnitIndex index, int targetLevel,
                                                                  Callback<UpgradeCardResponse> callback) {
    engine::RoutineHandle request =
        Start(CardMessages::InstantUpgradeCard(index, targetLevel), std::move(callback));
    co_yield request;
    SendAttribution(kCardUpgradeToken);
}

// Fusion counterpart of the upgrade routines: the same wait, but reported under the fusion token.
engine::Routine DeckManager::FuseCardAndWaitForResponse(int fusionID, UnitIndex index1, UnitIndex index2,
                                                        Callback<FuseCardResponse> callback) {
    engine::RoutineHandle request =
        Start(CardMessages::FuseCard(fusionID, index1, index2), std::move(callback));
    co_yield request;
    SendAttribution(kFusionToken);
}

// Attribution is optional: with no receiver registered the event is dropped silently.
void DeckManager::SendAttribution(std::string_view token) {
    if (IAttributionEvents* events = IAttributionEvents::Current()) events->SendAdjustEvent(token);
}

// Takes the pending leader ID, shows the popup if that leader deserves one and waits until it has
// hidden. Each path that runs to its end calls the callback once, whether or not anything was
// shown.
engine::Routine DeckManager::ShowLeaderUnlock(std::function<void()> callback) {
    if (UnlockedCommanderID == 0) {
        co_yield nullptr;
        if (callback) callback();
        co_return;
    }
    const int cardID = UnlockedCommanderID;
    // Cleared before the popup and the wait, so a second run started meanwhile finds 0 and does
    // not show the same leader again.
    UnlockedCommanderID = 0;
    // The registered catalogue may be absent or of another type. The cast then gives null, and the
    // leader is treated as one without unlock data.
    const auto* cards = dynamic_cast<const CardManager*>(ICardCatalog::Current());
    const ServiceCommanderUnlockData* unlock = cards ? cards->GetCommanderUnlockData(cardID) : nullptr;
    // A leader with PVPLevelReq 5 is celebrated; one with 0 is celebrated only if it is a reward.
    // Others go straight to the callback.
    const bool celebrated = unlock && (unlock->PVPLevelReq > 0 || unlock->IsReward);
    const std::shared_ptr<const Quobbly::Data::Card> card =
        celebrated ? CardCatalog::GetCardByID(cardID) : nullptr;
    IDeckPopups* popups = IDeckPopups::Current();
    if (celebrated && card && !popups)
        SLog::Manager::Warn("leader {0} unlocked: no popups to show it", cardID);
    // Without an owned entry for the leader the popup shows level 1.
    const ServiceDeckCommanderData* leader = GetCommander(cardID);
    const int level = leader ? leader->Level : 1;
    // Shared because the popup may hide after this routine has been destroyed; its handler then
    // still writes to a live flag.
    auto hidden = std::make_shared<bool>(false);
    // The order matters: card and popups are checked before they are used. When ShowLeaderUnlock
    // returns false its handler never runs, so waiting on the flag would not end.
    if (!card || !popups || !popups->ShowLeaderUnlock(*card, level, [hidden] { *hidden = true; })) {
        if (callback) callback();
        co_return;
    }
    while (!*hidden) co_yield nullptr;
    if (callback) callback();
}

// For callers outside a routine: returns at once, and the callback marks the end.
void DeckManager::ShowLeaderUnlockAndWait(std::function<void()> callback) {
    StartCoroutine(ShowLeaderUnlock(std::move(callback)));
}
