/*
 * Turns server replies into the player's in-memory cards, leaders and decks, answers questions
 * about them and makes local deck edits. OnAPIResponse is the entry for data: it passes each part
 * of a reply to a reader, which replaces or patches one member and may broadcast a message. Card
 * changes end in HandleInventoryUpdated, which rebuilds the lookup by card id from the sorted
 * inventory, so the two must change together. Decks hold their own copies of cards, matched to the
 * inventory by unit index. Pointers handed out for decks and leaders point into vectors that a
 * later reply replaces, so they must not be kept across replies.
 */
#include "state/DeckManager.h"

#include <algorithm>
#include <charconv>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/CrashReports.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/ServerMessageHandler.h"
#include "records/ICardCatalog.h"
#include "records/IPlayerState.h"
#include "records/ServiceCardData.h"
#include "records/ServiceConfigData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/InventoryChecksum.h"
#include "state/PlayerManager.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {
constexpr int kMythicRarity = 5;
// This and the next name are keys of stored preferences; renaming one loses sight of the value
// saved under the old name.
constexpr const char* kStartingCommander = "starting_commander";
constexpr const char* kFoilCount = "foilCount";

// A card id the catalogue does not know counts as an ordinary card, so it still takes up inventory
// space.
bool IsUpgradeBoostCard(int cardID) {
    const auto card = CardCatalog::GetCardByID(cardID);
    return card && card->CardType() == CardType::UpgradeBoost;
}

// The card manager that registered itself as the catalogue when it started; none before that.
const CardManager* RegisteredCards() {
    // The cast gives null both when no catalogue is registered and when the registered one is not
    // a CardManager; the fusion checks then answer no.
    return dynamic_cast<const CardManager*>(ICardCatalog::Current());
}

// An unknown card gets rarity 1, which keeps it from passing as mythic.
int CatalogueRarity(int cardID) {
    const auto card = CardCatalog::GetCardByID(cardID);
    return card ? card->Rarity : 1;
}
}  // namespace

void DeckManager::Startup() {
    // Replies read before the start (the "init" reply among them) have filled the state already.
    if (!_decks) _decks.emplace();
    // After the start both members hold a value, if only an empty one, so a null test on them
    // tells "not started and nothing read" from "no decks".
    if (!_userDefenseDeckTypes) _userDefenseDeckTypes.emplace();
    // Copied once: a later configuration does not resize decks being edited.
    if (const auto config = PlayerState::ConfigData()) {
        // Without a configuration at this moment the header's defaults stay: 25 and 999.
        MinDeckCards = config->MinimumDeckSizeRequirement;
        MaxDeckCards = config->MaximumDeckSizeRequirement;
    }
    _status = TManagerStatus::Started;
}

// Only the status changes; inventory, decks and subscriptions stay as they were.
void DeckManager::Shutdown() {
    _status = TManagerStatus::Shutdown;
}

// Each field is optional, and one that is absent or null leaves its state as it was. A reply may
// carry several fields, and they are handled in the order written here.
void DeckManager::OnAPIResponse(JSONObject& response) {
    if (JSONObjectPtr node; response.TryGetField("free_foils", node) && node) {
        // A list that is present but unreadable empties the free foils, while an absent one keeps
        // the old list.
        _foilAvailableInventory =
            ReplyReads::Read<std::vector<InventoryCard>>(node).value_or(std::vector<InventoryCard>{});
    }
    ReadInventory(response);
    if (JSONObjectPtr node; response.TryGetField("user_heroes", node) && node) ReadCommanders(node);
    if (JSONObjectPtr user, field;
        response.TryGetField("user_data", user) && user && user->TryGetField("active_deck", field)) {
        // Used when the field is present but is neither a number nor a fully numeric string.
        int activeDeck = 1;
        if (field && field->type() == JSONObject::Type::NUMBER)
            activeDeck = field->IntValue();
        else if (field && field->type() == JSONObject::Type::STRING) {
            const std::string_view text = field->str();
            int parsed = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            // The whole text must be a number in the range of int: "12" gives 12, while "12x", an
            // empty string or an overflowing value leaves 1.
            if (ec == std::errc() && end == text.data() + text.size()) activeDeck = parsed;
        }
        // Listeners are told only of a real change, as many replies may repeat the same deck id.
        if (activeDeck != _currentDeckID) {
            _currentDeckID = activeDeck;
            Messenger::Broadcast("ACTIVE_DECK_UPDATED");
            Messenger::Broadcast("DECK_UPDATED");
        }
    }
    if (JSONObjectPtr node; response.TryGetField("user_decks", node) && node) ReadDecks(node);
    if (JSONObjectPtr node; response.TryGetField("user_deck_types", node) && node) ReadDeckTypes(node);
    if (JSONObjectPtr node; response.TryGetField("user_defense_decks", node) && node) {
        // Replaced without a comparison or a message, unlike the deck types above.
        _userDefenseDeckTypes.emplace(node);
    }
}

// A full list replaces the inventory and a delta patches it. The full list is also the answer to a
// failed checksum, and since it returns before the delta branch it cannot set off another request.
void DeckManager::ReadInventory(JSONObject& response) {
    JSONObjectPtr node;
    if (response.TryGetField("user_units", node) && node) {
        // The full list wins over a delta in the same reply, and needs no checksum.
        InventoryMap inventory;
        const auto& keys = node->keys();
        auto children = node->list();
        for (std::size_t i = 0; i < children.size(); ++i) {
            std::optional<InventoryCard> card = ReplyReads::Read<InventoryCard>(children[i]);
            if (!card) continue;
            // The card's own index is only the fallback; the key it is filed under wins when that
            // key is a whole number. A card that says 3 under the key "17" becomes unit 17, and
            // under the key "a" it stays 3.
            int index = card->UnitIndex.RawValue();
            // Guards against a node with fewer keys than children, such as one without any keys.
            if (i < keys.size()) {
                const std::string_view key = keys[i];
                int parsed = 0;
                const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), parsed);
                if (ec == std::errc() && end == key.data() + key.size()) index = parsed;
            }
            card->UnitIndex = UnitIndex::FromRaw(index);
            // The index is written into the card first, so that map key and card agree, which the
            // lookups by unit index rely on. If two entries end with the same index, the later one
            // stays.
            inventory[card->UnitIndex] = std::move(*card);
        }
        // The new map is built aside and moved in whole, so cards missing from the list disappear
        // and unreadable entries are simply left out.
        _inventory = std::move(inventory);
        HandleInventoryUpdated();
        return;
    }
    if (response.TryGetField("user_units_delta", node) && node) {
        if (std::optional<UserUnitsDelta> delta = ReplyReads::Read<UserUnitsDelta>(node)) ApplyDelta(*delta);
    }
}

// Applies additions, then changes, then deletions, so an index that is both added and deleted in
// one delta ends up absent. The result is then compared with the server's checksum, since a single
// missed delta would otherwise leave the client's inventory wrong from then on.
void DeckManager::ApplyDelta(const UserUnitsDelta& delta) {
    for (const InventoryCard& card : delta.Added) {
        VyxDebug::Assert(
            !_inventory.contains(card.UnitIndex),
            "DeckManager attempting to add card that already exists unit_index=" + card.UnitIndex.ToString());
        _inventory[card.UnitIndex] = card;
    }
    for (const InventoryCard& card : delta.Modified) {
        VyxDebug::Assert(_inventory.contains(card.UnitIndex),
                         "DeckManager attempting to modify card that does not exist unit_index=" +
                             card.UnitIndex.ToString());
        // The entry is replaced as a whole, not merged field by field, so a modified card has to
        // arrive complete.
        _inventory[card.UnitIndex] = card;
    }
    for (const UnitIndex& index : delta.Deleted) {
        if (_inventory.erase(index) == 0) {
            VyxDebug::Fail("DeckManager attempting to delete invalid card unit_index=" + index.ToString());
        }
    }
    // Runs before the checksum test, so listeners hear of the patched inventory even when it turns
    // out to differ from the server's.
    HandleInventoryUpdated();

    const std::string client = GetCardInventoryChecksum();
    const std::string server = delta.Checksum.value_or(std::string());
    // A delta without a checksum counts as a mismatch, as the result cannot be confirmed.
    if (!delta.Checksum || server != client) {
        VyxDebug::Fail("DeckManager units update checksum failed server={0} client={1}", server, client);
        RequestUserUnits();
    }
}

void DeckManager::RequestUserUnits() {
    if (!Server) {
        SLog::Manager::Error("getUserUnits not sent: no transport");
        return;
    }
    Server->SendMessage("getUserUnits", std::nullopt, true);
}

// Has to follow every change of the inventory, or the lookup by card id goes stale.
void DeckManager::HandleInventoryUpdated() {
    engine::CrashReports::SetCustomKey("card_count", std::to_string(_inventory.size()));
    _inventoryCardsByCardId.clear();
    for (const auto& [index, card] : _inventory) {
        // The walk goes by ascending unit index and overwrites, so of several copies that are not
        // foil the one with the highest index stays. With copies of one card at 4 and 9, the entry
        // is the card at 9. A card held only as foil gets no entry.
        if (!card.IsFoil) _inventoryCardsByCardId[card.UnitId] = card;
    }
    Messenger::Broadcast("CARD_INVENTORY_UPDATED");
}

// The text is built into a member, which is why the method is not const; ChecksumText then shows
// what was hashed, useful when a mismatch is logged.
std::string DeckManager::GetCardInventoryChecksum() {
    InventoryChecksum::BuildText(_inventory, _checksumBuilder);
    return ServerMessageHandler::GenerateHash(_checksumBuilder);
}

std::optional<InventoryCard> DeckManager::GetCard(UnitIndex index) const {
    const auto it = _inventory.find(index);
    if (it == _inventory.end()) return std::nullopt;
    return it->second;
}

// Builds a new vector of copies on each call and asks the catalogue about each card that is not a
// leader, so keep the result rather than calling this in a loop.
std::vector<InventoryCard> DeckManager::GetCardsInInventory() const {
    std::vector<InventoryCard> out;
    for (const auto& [index, card] : _inventory) {
        if (!IsCommander(card) && !IsUpgradeBoostCard(card.UnitId)) out.push_back(card);
    }
    return out;
}

std::vector<InventoryCard> DeckManager::GetUpgradeBoostsInInventory() const {
    std::vector<InventoryCard> out;
    for (const auto& [index, card] : _inventory) {
        if (IsUpgradeBoostCard(card.UnitId)) out.push_back(card);
    }
    return out;
}

bool DeckManager::IsCardInInventory(int cardID) const {
    return _inventoryCardsByCardId.contains(cardID);
}

// With a capacity of 100 and 120 cards, of which 3 are leaders and 7 are boosts, 110 count and the
// result is -10. Without a player manager the capacity is 0, so the result is zero or below.
int DeckManager::GetInventorySpaceRemaining() const {
    const PlayerManager* player = Managers::Player();
    const int capacity = player ? player->MaxCards() : 0;
    return capacity - static_cast<int>(GetCardsInInventory().size());
}

// The stored number is a high-water mark. With 3 stored and 5 foils it answers true and saves 5; a
// later drop to 4 answers false and leaves the mark at 5, so going back to 5 is not news but 6 is.
// Asking changes the mark, so call it only when the player will really be told.
bool DeckManager::IsNewFoilsNotification() {
    const int count = static_cast<int>(_foilAvailableInventory.size());
    if (engine::PlayerPrefs::GetInt(kFoilCount, 0) >= count) return false;
    if (PlayerManager* player = Managers::Player()) {
        player->SaveIntPlayerPref(kFoilCount, count);
    } else {
        SLog::Manager::Warn("{0} kept locally only: no player manager", kFoilCount);
        engine::PlayerPrefs::SetInt(kFoilCount, count);
    }
    return true;
}

std::optional<InventoryCard> DeckManager::GetUnfoiledCardById(int cardID) const {
    std::optional<InventoryCard> best;
    for (const auto& [index, card] : _inventory) {
        if (card.UnitId != cardID || card.FoilID != 0) continue;
        // Ascending indexes: only a strictly higher level replaces the best so far.
        if (!best || card.Level > best->Level) best = card;
    }
    return best;
}

std::optional<InventoryCard> DeckManager::GetMythicCardById(int cardID) const {
    VyxDebug::Assert(CatalogueRarity(cardID) == kMythicRarity,
                     "Retrieved a non-mythic card which may not be unique in the player's inventory: {0}",
                     cardID);
    const auto it = _inventoryCardsByCardId.find(cardID);
    if (it == _inventoryCardsByCardId.end()) return std::nullopt;
    return it->second;
}

// Reads the one copy kept per card id, so the answer is the mastery of that copy, not the highest
// among all copies.
std::optional<int> DeckManager::GetMasteryLevelByID(int cardID) const {
    const auto it = _inventoryCardsByCardId.find(cardID);
    if (it == _inventoryCardsByCardId.end()) return std::nullopt;
    return it->second.MasteryLevel;
}

std::optional<InventoryCard> DeckManager::GetFoilByCardId(int cardID) const {
    for (const InventoryCard& foil : _foilAvailableInventory) {
        if (foil.UnitId == cardID) return foil;
    }
    return std::nullopt;
}

bool DeckManager::IsMythicAndHasBeenCrafted(int cardID) const {
    return CatalogueRarity(cardID) == kMythicRarity && _inventoryCardsByCardId.contains(cardID);
}

bool DeckManager::IsFusionAvailable(const ServiceCardData& card) const {
    if (card.IsCommander()) return false;
    const CardManager* cards = RegisteredCards();
    if (cards == nullptr || !cards->IsFusionReady(card)) return false;
    // The card itself is usually in the inventory too, so the unit index must differ: a card at
    // index 7 needs another copy at the same level, say at index 11.
    return std::any_of(_inventory.begin(), _inventory.end(), [&](const auto& entry) {
        const InventoryCard& held = entry.second;
        return held.UnitId == card.CardID && held.Level == card.Level && held.UnitIndex != card.UnitIndex;
    });
}

// Readiness is asked of the first card only; the second must have the same card id and level.
bool DeckManager::IsValidFusion(const InventoryCard& a, const ServiceCardData& b) {
    if (IsCommanderID(a.UnitId)) return false;
    const CardManager* cards = RegisteredCards();
    if (cards == nullptr || !cards->IsFusionReady(a)) return false;
    return a.UnitId == b.CardID && a.Level == b.Level && a.UnitIndex != b.UnitIndex;
}

// Gives the partner with the lowest unit index. The first test spares building the inventory list
// when no partner exists.
std::optional<InventoryCard> DeckManager::GetFusionCardPair(const ServiceCardData& card) const {
    if (!IsFusionAvailable(card)) return std::nullopt;
    for (const InventoryCard& held : GetCardsInInventory()) {
        if (IsValidFusion(held, card)) return held;
    }
    return std::nullopt;
}

// The returned id is the only handle for unsubscribing. Ids count up from 1 and are not given out
// again after a removal.
int DeckManager::AddRefreshCardInventory(engine::LifetimeWatch owner, RefreshCardInventoryHandler handler) {
    const int id = _nextRefreshId++;
    _refreshCardInventory.push_back({id, std::move(owner), std::move(handler)});
    return id;
}

void DeckManager::RemoveRefreshCardInventory(int id) {
    std::erase_if(_refreshCardInventory, [id](const RefreshSubscription& s) { return s.id == id; });
}

void DeckManager::OnRefreshCardInventory(const ServiceCardData& card, std::function<void()> callback) {
    // Subscriptions are not dropped when their owner ends, so dead ones are cleared out here,
    // before the copy is made.
    std::erase_if(_refreshCardInventory, [](const RefreshSubscription& s) { return !s.owner.Alive(); });
    // A copy, so that a handler may unsubscribe while it runs.
    const std::vector<RefreshSubscription> subscribers = _refreshCardInventory;
    for (const RefreshSubscription& s : subscribers) {
        // Asked again for each subscriber, because an earlier handler may have ended this one's
        // owner. A handler unsubscribed during the loop is still in the copy and runs if its owner
        // lives. Each handler gets the same callback.
        if (s.owner.Alive()) s.handler(card, callback);
    }
}

void DeckManager::ReadCommanders(const JSONObjectPtr& node) {
    std::vector<ServiceDeckCommanderData> leaders;
    const JSONObject::List children = node->list();
    leaders.reserve(children.size());
    for (const JSONObjectPtr& child : children) leaders.emplace_back(child);
    // The first list only sets the baseline; otherwise every leader the player already owns would
    // look newly unlocked.
    if (_commanders) {
        for (const ServiceDeckCommanderData& leader : leaders) {
            if (!leader.IsUnlocked) continue;
            const bool wasUnlocked = std::any_of(_commanders->begin(), _commanders->end(),
                                                 [&](const ServiceDeckCommanderData& old) {
                                                     return old.CardID == leader.CardID && old.IsUnlocked;
                                                 });
            if (!wasUnlocked) {
                UnlockedCommanderID = leader.CardID;
                // Only one leader is kept for presentation: if two become unlocked in one reply,
                // the first in list order is taken.
                break;
            }
        }
    }
    // Must come after the comparison, which needs the old list.
    _commanders = std::move(leaders);
    Messenger::Broadcast("CARD_INVENTORY_UPDATED");
}

// Replaces the whole list, which drops local edits that the reply does not contain and invalidates
// pointers from GetDeckByID.
void DeckManager::ReadDecks(const JSONObjectPtr& node) {
    std::vector<ServiceDeckData> decks;
    const JSONObject::List children = node->list();
    decks.reserve(children.size());
    for (const JSONObjectPtr& child : children) decks.emplace_back(child);
    const std::size_t before = _decks ? _decks->size() : 0;
    const std::size_t after = decks.size();
    _decks = std::move(decks);
    // Only the counts are compared: going from 2 decks to 3 is announced, while one deck swapped
    // for another is not. Before any list was read the count is 0, so the first list that is not
    // empty is announced too.
    if (after > before) Messenger::Broadcast("NEW_DECK_ADDED");
}

// Siege and rumble are compared separately, so a reply that changes both sends each message twice.
void DeckManager::ReadDeckTypes(const JSONObjectPtr& node) {
    _userDeckTypes.emplace(node);
    const int siege = _userDeckTypes->DeckFor(ServiceDeckTypeData::SIEGE_DEFENSE_DECK_TYPE);
    if (siege != _currentSiegeDefenseDeckID) {
        _currentSiegeDefenseDeckID = siege;
        Messenger::Broadcast("ACTIVE_DECK_UPDATED");
        Messenger::Broadcast("DECK_UPDATED");
    }
    const int rumble = _userDeckTypes->DeckFor(ServiceDeckTypeData::RUMBLE_DEFENSE_DECK_TYPE);
    if (rumble != _currentRumbleDefenseDeckID) {
        _currentRumbleDefenseDeckID = rumble;
        Messenger::Broadcast("ACTIVE_DECK_UPDATED");
        Messenger::Broadcast("DECK_UPDATED");
    }
}

ServiceDeckData* DeckManager::GetDeckByID(int deckID) {
    if (!_decks) return nullptr;
    for (ServiceDeckData& deck : *_decks) {
        if (deck.DeckID == deckID) return &deck;
    }
    return nullptr;
}

const ServiceDeckData* DeckManager::GetDeckByID(int deckID) const {
    // Shares the search with the other overload; that one changes nothing itself, and the result
    // is const again here.
    return const_cast<DeckManager*>(this)->GetDeckByID(deckID);
}

std::vector<InventoryCard> DeckManager::GetCardsInDeck(int deckID) const {
    const ServiceDeckData* deck = GetDeckByID(deckID);
    return deck ? deck->cards : std::vector<InventoryCard>{};
}

// Shares ownership, so the leader stays valid for the caller even after the deck list is replaced
// or the deck gets another leader.
std::shared_ptr<ServiceDeckCommanderData> DeckManager::CurrentDeckCommander() const {
    const ServiceDeckData* deck = GetDeckByID(_currentDeckID);
    return deck ? deck->commander : nullptr;
}

std::vector<Combo> DeckManager::CalculateTotalCombosInCurrentDeck() const {
    std::vector<Combo> combos;
    const ComboManager* recipes = Managers::Combo();
    const ServiceDeckData* deck = GetDeckByID(_currentDeckID);
    if (!recipes || !deck) return combos;
    const std::vector<InventoryCard>& cards = deck->cards;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Starting at i + 1 visits each pair once and never pairs a card with itself: 4 cards give
        // 6 pairs. Two copies of one card beside a partner it combines with yield that recipe
        // twice, told apart by the unit indexes.
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const ComboManager::ComboPtr recipe = recipes->GetComboResult(cards[i].UnitId, cards[j].UnitId);
            if (!recipe) continue;
            // The recipe belongs to the combo manager and is shared, so the details of this pair
            // go into a copy.
            Combo copy = Combo::CopyOf(*recipe);
            copy.researched = recipes->GetComboResultCard(*recipe) != nullptr;
            copy.comboCard1UID = cards[i].UnitIndex;
            copy.comboCard2UID = cards[j].UnitIndex;
            combos.push_back(std::move(copy));
        }
    }
    return combos;
}

std::vector<InventoryCard> DeckManager::GetCardsNotInDeck(int deckID) const {
    std::vector<InventoryCard> out;
    const ServiceDeckData* deck = ResolveDeck(deckID);
    if (!deck) return out;
    for (const auto& [index, card] : _inventory) {
        if (IsCommander(card) || IsUpgradeBoostCard(card.UnitId)) continue;
        const bool inDeck =
            std::any_of(deck->cards.begin(), deck->cards.end(),
                        [&index = index](const InventoryCard& held) { return held.UnitIndex == index; });
        if (!inDeck) out.push_back(card);
    }
    return out;
}

// Id 0 is looked up as it stands here, not taken as the current deck.
std::vector<std::shared_ptr<const Quobbly::Data::Card>> DeckManager::GetDeckCards(int deckID) const {
    std::vector<std::shared_ptr<const Quobbly::Data::Card>> out;
    const ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck) return out;
    for (const InventoryCard& held : deck->cards) {
        const bool seen =
            std::any_of(out.begin(), out.end(), [&](const auto& card) { return card->ID == held.UnitId; });
        if (seen) continue;
        if (auto card = CardCatalog::GetCardByID(held.UnitId)) out.push_back(std::move(card));
    }
    return out;
}

bool DeckManager::IsCardInDeck(UnitIndex index, int deckID) const {
    const ServiceDeckData* deck = ResolveDeck(deckID);
    if (!deck) return false;
    return std::any_of(deck->cards.begin(), deck->cards.end(),
                       [&](const InventoryCard& card) { return card.UnitIndex == index; });
}

int DeckManager::GetNumberOfDecksContainingCard(UnitIndex index) const {
    if (!_decks) return 0;
    int count = 0;
    for (const ServiceDeckData& deck : *_decks) {
        // Id 0 is skipped because IsCardInDeck would read it as the current deck, and a card in
        // that deck would be counted once more than it should.
        if (deck.DeckID != 0 && IsCardInDeck(index, deck.DeckID)) ++count;
    }
    return count;
}

bool DeckManager::IsDeckIncomplete(int deckID) const {
    const ServiceDeckData* deck = ResolveDeck(deckID);
    // Only the cards count, not the leader: with a minimum of 25, a deck of 24 is incomplete and
    // one of 25 is not.
    return !deck || static_cast<int>(deck->cards.size()) < MinDeckCards;
}

// Looks at leaders as well as cards, unlike IsCardInDeck, and returns the first deck in list order
// when several hold the unit.
const ServiceDeckData* DeckManager::GetDeckForUnit(UnitIndex index) const {
    if (!_decks) return nullptr;
    for (const ServiceDeckData& deck : *_decks) {
        const bool inCards = std::any_of(deck.cards.begin(), deck.cards.end(),
                                         [&](const InventoryCard& card) { return card.UnitIndex == index; });
        if (inCards || (deck.commander && deck.commander->UnitIndex == index)) return &deck;
    }
    return nullptr;
}

// Here 0 means that no deck holds the unit. Do not pass it on to methods such as IsCardInDeck,
// which take 0 as the current deck.
int DeckManager::GetDeckIdForUnit(UnitIndex index) const {
    const ServiceDeckData* deck = GetDeckForUnit(index);
    return deck ? deck->DeckID : 0;
}

// Finds locked leaders too; a caller that needs an unlocked one must test IsUnlocked.
const ServiceDeckCommanderData* DeckManager::GetCommander(int cardID) const {
    if (!_commanders) return nullptr;
    for (const ServiceDeckCommanderData& leader : *_commanders) {
        if (leader.CardID == cardID) return &leader;
    }
    return nullptr;
}

std::vector<ServiceDeckCommanderData> DeckManager::GetUnlockedCommanders() const {
    std::vector<ServiceDeckCommanderData> out;
    if (!_commanders) return out;
    for (const ServiceDeckCommanderData& leader : *_commanders) {
        if (leader.IsUnlocked) out.push_back(leader);
    }
    return out;
}

int DeckManager::GetStartingCommanderID() {
    return engine::PlayerPrefs::GetInt(kStartingCommander, 0);
}

void DeckManager::SetStartingCommander(int cardID) {
    // 0 is what the getter gives when nothing is stored, so it is ignored here and cannot be used
    // to clear the choice.
    if (cardID != 0) engine::PlayerPrefs::SetInt(kStartingCommander, cardID);
}

// An index that is not in the inventory gives no card and logs nothing.
std::optional<InventoryCard> DeckManager::AddCardToDeck(int deckID, UnitIndex index) {
    const std::optional<InventoryCard> card = GetCard(index);
    if (!card) return std::nullopt;
    return AddCardToDeck(deckID, *card);
}

// Stores a copy in the deck, so later inventory deltas do not reach it. The checks cover only the
// deck id and the leader rule; the deck's size and a repeated unit index are not looked at.
std::optional<InventoryCard> DeckManager::AddCardToDeck(int deckID, const InventoryCard& card) {
    ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck) {
        SLog::Manager::Error("invalid deck id: {0}", deckID);
        return std::nullopt;
    }
    if (IsCommander(card)) {
        SLog::Manager::Error("Can't add Commander card. Use SetDeckCommander instead");
        return std::nullopt;
    }
    deck->cards.push_back(card);
    Messenger::Broadcast("DECK_UPDATED");
    return card;
}

std::optional<InventoryCard> DeckManager::RemoveCardFromDeck(int deckID, UnitIndex index) {
    ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck) {
        SLog::Manager::Error("invalid deck id: {0}", deckID);
        return std::nullopt;
    }
    // The inventory is asked before the deck, and the card returned at the end is the inventory's,
    // whose level may be newer than the deck's copy.
    const std::optional<InventoryCard> card = GetCard(index);
    if (!card) {
        SLog::Manager::Error("Invalid unitIndex: {0}", index.ToString());
        return std::nullopt;
    }
    if (IsCommander(*card)) {
        SLog::Manager::Error("Can't remove. Deck must have a Commander card");
        return std::nullopt;
    }
    const auto it = std::find_if(deck->cards.begin(), deck->cards.end(),
                                 [&](const InventoryCard& held) { return held.UnitIndex == index; });
    // A card that is owned but not in this deck is no error: nothing is logged and no message goes
    // out.
    if (it == deck->cards.end()) return std::nullopt;
    deck->cards.erase(it);
    Messenger::Broadcast("DECK_UPDATED");
    return card;
}

// Takes out at most one entry per deck and leaves leaders alone. It sends no message, unlike the
// single-deck edits; the result tells the caller whether any deck changed.
bool DeckManager::RemoveCardFromAllDecks(UnitIndex index) {
    if (!_decks) return false;
    bool changed = false;
    for (ServiceDeckData& deck : *_decks) {
        const auto it = std::find_if(deck.cards.begin(), deck.cards.end(),
                                     [&](const InventoryCard& held) { return held.UnitIndex == index; });
        if (it == deck.cards.end()) continue;
        deck.cards.erase(it);
        changed = true;
    }
    return changed;
}

bool DeckManager::SetDeckCommander(int deckID, int cardID) {
    ServiceDeckData* deck = GetDeckByID(deckID);
    if (!deck) {
        SLog::Manager::Error("Invalid deckID: {0}", deckID);
        return false;
    }
    const ServiceDeckCommanderData* leader = GetCommander(cardID);
    if (!leader) {
        SLog::Manager::Error("Invalid cardID: {0}", cardID);
        return false;
    }
    if (!leader->IsCommander()) {
        SLog::Manager::Error("Not a Commander card: {0}", leader->RawData().value_or(std::to_string(cardID)));
        return false;
    }
    if (deck->commander && deck->commander->CardID == cardID) {
        SLog::Manager::Warn("New Commander is the same as old Commander");
        // Counts as success, but without a message, since nothing changed.
        return true;
    }
    // The deck gets its own copy, because the list the leader was found in is replaced by the next
    // reply with leaders. Holders of the previous pointer keep the old leader.
    deck->commander = std::make_shared<ServiceDeckCommanderData>(*leader);
    Messenger::Broadcast("DECK_UPDATED");
    return true;
}
