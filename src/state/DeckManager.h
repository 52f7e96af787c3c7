#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameManager.h"
#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "records/Card.h"
#include "records/Combo.h"
#include "records/InventoryCard.h"
#include "records/ServiceDeckCommanderData.h"
#include "records/ServiceDeckData.h"
#include "records/ServiceUserDeckTypeData.h"
#include "responses/ServerCall.h"

// The player's card inventory (kept sorted by unit index and checked against the server's
// checksum after every delta), decks, leaders and defense decks, and the requests that change them.
// Starts at once; the state it owns arrives with the replies it reads, before and after the start.
class ServiceCardData;
class ServiceEventData;
class GameServiceResponse;
class SetDeckResponse;
class UpgradeCardResponse;
class SalvageCardResponse;
class BuyBackResponse;
class FuseCardResponse;
class CraftMythicResponse;
class UnlockCommanderResponse;
class TutorialGiveUpgradeCardResponse;
class DiscoveredCardsResponse;

class DeckManager : public GameManager {
  public:
    using InventoryMap = std::map<UnitIndex, InventoryCard>;

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // Inventory.
    const InventoryMap& Inventory() const { return _inventory; }
    const std::vector<InventoryCard>& FoilAvailableInventory() const { return _foilAvailableInventory; }
    std::optional<InventoryCard> GetCard(UnitIndex index) const;
    // Neither leaders nor upgrade boosts, ascending unit index: what counts against the capacity.
    std::vector<InventoryCard> GetCardsInInventory() const;
    std::vector<InventoryCard> GetUpgradeBoostsInInventory() const;
    bool IsCardInInventory(int cardID) const;
    // The player's card capacity less the cards that count against it; negative when over.
    int GetInventorySpaceRemaining() const;
    // True once for each growth of the free foils beyond the most the player was told about.
    bool IsNewFoilsNotification();
    // Among unfoiled copies the highest level, then the lowest unit index.
    std::optional<InventoryCard> GetUnfoiledCardById(int cardID) const;
    std::optional<InventoryCard> GetMythicCardById(int cardID) const;
    std::optional<int> GetMasteryLevelByID(int cardID) const;
    std::optional<InventoryCard> GetFoilByCardId(int cardID) const;
    bool IsMythicAndHasBeenCrafted(int cardID) const;
    static bool IsCommander(const CardId& card) { return IsCommanderID(card.UnitId); }

    // Fusion: two owned copies of one card at the same fusion-ready level.
    bool IsFusionAvailable(const ServiceCardData& card) const;
    static bool IsValidFusion(const InventoryCard& a, const ServiceCardData& b);
    std::optional<InventoryCard> GetFusionCardPair(const ServiceCardData& card) const;
    static bool IsCommanderID(int cardID) { return cardID >= 1000 && cardID <= 9999; }

    // The client's checksum of the inventory, 32 lower-case hex digits.
    std::string GetCardInventoryChecksum();
    // The text the checksum is taken of, as last built.
    const std::string& ChecksumText() const { return _checksumBuilder; }

    // The card-detail popup tells the open deck editor that a card changed; the editor updates its
    // view of the card and then runs the callback. Handlers end with their owner.
    using RefreshCardInventoryHandler = std::function<void(const ServiceCardData&, std::function<void()>)>;
    int AddRefreshCardInventory(engine::LifetimeWatch owner, RefreshCardInventoryHandler handler);
    void RemoveRefreshCardInventory(int id);
    // Without a live subscriber nothing happens and the callback is not run.
    void OnRefreshCardInventory(const ServiceCardData& card, std::function<void()> callback);

    // Decks.
    const std::optional<std::vector<ServiceDeckData>>& Decks() const { return _decks; }
    int CurrentDeckID() const { return _currentDeckID; }
    int CurrentSiegeDefenseDeckID() const { return _currentSiegeDefenseDeckID; }
    int CurrentRumbleDefenseDeckID() const { return _currentRumbleDefenseDeckID; }
    const std::optional<ServiceUserDeckTypeData>& UserDeckTypes() const { return _userDeckTypes; }
    const std::optional<ServiceUserDeckTypeData>& UserDefenseDeckTypes() const {
        return _userDefenseDeckTypes;
    }
    int MinDeckCards = 25;
    int MaxDeckCards = 999;

    // Null when no deck has the id.
    ServiceDeckData* GetDeckByID(int deckID);
    const ServiceDeckData* GetDeckByID(int deckID) const;
    ServiceDeckData* CurrentDeck() { return GetDeckByID(_currentDeckID); }
    std::vector<InventoryCard> CurrentDeckCards() const { return GetCardsInDeck(_currentDeckID); }
    std::shared_ptr<ServiceDeckCommanderData> CurrentDeckCommander() const;
    ServiceDeckData* CurrentSiegeDefenseDeck() { return GetDeckByID(_currentSiegeDefenseDeckID); }
    ServiceDeckData* CurrentRumbleDefenseDeck() { return GetDeckByID(_currentRumbleDefenseDeckID); }
    // One recipe copy for every pair of the current deck's cards (deck order) that makes a combo,
    // with the pair's unit indexes and whether the player owns the combo card; a recipe is listed
    // once per pair of copies that forms it. Empty without a combo manager or a current deck.
    std::vector<Combo> CalculateTotalCombosInCurrentDeck() const;
    // The deck's own list; an empty list when no deck has the id.
    std::vector<InventoryCard> GetCardsInDeck(int deckID) const;
    // Deck id 0 stands for the current deck. Inventory cards outside the deck, leaders and upgrade
    // boosts left out; empty for an absent deck.
    std::vector<InventoryCard> GetCardsNotInDeck(int deckID) const;
    // Each definition once, in order of first appearance; unknown card ids are skipped.
    std::vector<std::shared_ptr<const Quobbly::Data::Card>> GetDeckCards(int deckID) const;
    bool IsCardInDeck(UnitIndex index, int deckID) const;
    int GetNumberOfDecksContainingCard(UnitIndex index) const;
    // True for an absent deck too: it cannot be played.
    bool IsDeckIncomplete(int deckID) const;
    const ServiceDeckData* GetDeckForUnit(UnitIndex index) const;
    int GetDeckIdForUnit(UnitIndex index) const;

    // Leaders.
    const std::optional<std::vector<ServiceDeckCommanderData>>& Commanders() const { return _commanders; }
    int UnlockedCommanderID = 0;
    const ServiceDeckCommanderData* GetCommander(int cardID) const;
    std::vector<ServiceDeckCommanderData> GetUnlockedCommanders() const;
    static int GetStartingCommanderID();
    static void SetStartingCommander(int cardID);

    // Local edits, saved later by the deck editor.
    std::optional<InventoryCard> AddCardToDeck(int deckID, UnitIndex index);
    std::optional<InventoryCard> AddCardToDeck(int deckID, const InventoryCard& card);
    std::optional<InventoryCard> RemoveCardFromDeck(int deckID, UnitIndex index);
    bool RemoveCardFromAllDecks(UnitIndex index);
    bool SetDeckCommander(int deckID, int cardID);

    // Deck requests. Each runs on this manager; its reply reaches every manager first, then the
    // callback. A request whose condition fails sends nothing and never calls back.
    using DeckCallback = std::function<void(SetDeckResponse&)>;
    // The cards and leader of the deck named by the id; nothing sent when it is absent or has no
    // leader.
    void SaveDeck(int deckID, DeckCallback callback = {});
    void SaveDeckCommander(int deckID, DeckCallback callback = {});
    // The new name shows at once; a refused name is put back.
    void SetDeckName(int deckID, const std::string& name, DeckCallback callback = {});
    void SetAutoDeck(int deckID, bool value, DeckCallback callback = {});
    void SetActiveDeck(int deckID, DeckCallback callback = {});
    void SetSiegeDefenseDeck(int deckID, DeckCallback callback = {});
    void SetRumbleDefenseDeck(int deckID, DeckCallback callback = {});
    void SetEventDefenseDeck(int deckID, const ServiceEventData& event, DeckCallback callback = {});
    void AddDeck(DeckCallback callback = {});

    // Card operations: thin requests; the reply itself carries the changed inventory. The checks
    // (costs, capacity, ownership) are the caller's and the server's.
    template <class T>
    using Callback = std::function<void(T&)>;
    void UpgradeCard(UnitIndex index, int targetLevel, Callback<UpgradeCardResponse> callback = {});
    void InstantUpgradeCard(UnitIndex index, Callback<UpgradeCardResponse> callback = {});
    void InstantUpgradeCard(UnitIndex index, int targetLevel, Callback<UpgradeCardResponse> callback = {});
    void SalvageCards(const std::vector<UnitIndex>& indexes, Callback<SalvageCardResponse> callback = {});
    void BuybackCard(int cardID, int level, int amount, Callback<BuyBackResponse> callback = {});
    void FuseCard(int fusionID, UnitIndex index1, UnitIndex index2, Callback<FuseCardResponse> callback = {});
    void CraftMythic(int cardID, Callback<CraftMythicResponse> callback = {});
    void ApplyFoil(int foilID, int cardID, UnitIndex index, Callback<GameServiceResponse> callback = {});
    void UnlockCommander(int cardID, Callback<UnlockCommanderResponse> callback = {});
    void TutorialGiveUpgradeCard(Callback<TutorialGiveUpgradeCardResponse> callback = {});
    // The started request, for a routine to wait on; an empty handle when nothing was sent.
    engine::RoutineHandle GetDiscoveredCards(Callback<DiscoveredCardsResponse> callback = {});

    // Routines that send the request, wait until its reply has been handled and then report the
    // attribution event. Run them inside the caller's routine.
    engine::Routine UpgradeCardAndWaitForResponse(UnitIndex index, int targetLevel,
                                                  Callback<UpgradeCardResponse> callback);
    engine::Routine InstantUpgradeCardAndWaitForResponse(UnitIndex index,
                                                         Callback<UpgradeCardResponse> callback);
    engine::Routine InstantUpgradeCardAndWaitForResponse(UnitIndex index, int targetLevel,
                                                         Callback<UpgradeCardResponse> callback);
    engine::Routine FuseCardAndWaitForResponse(int fusionID, UnitIndex index1, UnitIndex index2,
                                               Callback<FuseCardResponse> callback);

    // Attribution event names of the build.
    static constexpr std::string_view kCardUpgradeToken = "q7cupg";
    static constexpr std::string_view kFusionToken = "q7fuse";

    // Presents the newly unlocked leader once, if any, then runs the callback.
    engine::Routine ShowLeaderUnlock(std::function<void()> callback);
    // The same, started on this manager; returns at once.
    void ShowLeaderUnlockAndWait(std::function<void()> callback);

  protected:
    // Asks the server for the whole inventory after a checksum mismatch ("getUserUnits", no
    // fields, no callback, on the background runner).
    virtual void RequestUserUnits();

  private:
    // Starts the call's routine on this manager; an empty handle, after a logged error, without a
    // transport.
    template <class T>
    engine::RoutineHandle Start(const ServerCall<T>& call, Callback<T> callback);
    void OnDeckNameReply(int deckID, std::string oldName, SetDeckResponse& response, DeckCallback callback);
    static void SendAttribution(std::string_view token);

    void ReadInventory(VyxCore::Data::JSONObject& response);
    void ApplyDelta(const UserUnitsDelta& delta);
    void HandleInventoryUpdated();
    void ReadCommanders(const VyxCore::Data::JSONObjectPtr& node);
    void ReadDecks(const VyxCore::Data::JSONObjectPtr& node);
    void ReadDeckTypes(const VyxCore::Data::JSONObjectPtr& node);
    const ServiceDeckData* ResolveDeck(int deckID) const {
        return GetDeckByID(deckID == 0 ? _currentDeckID : deckID);
    }

    struct RefreshSubscription {
        int id;
        engine::LifetimeWatch owner;
        RefreshCardInventoryHandler handler;
    };
    std::vector<RefreshSubscription> _refreshCardInventory;
    int _nextRefreshId = 1;

    InventoryMap _inventory;
    std::vector<InventoryCard> _foilAvailableInventory;
    std::map<int, InventoryCard> _inventoryCardsByCardId;
    std::string _checksumBuilder;

    std::optional<std::vector<ServiceDeckData>> _decks;
    std::optional<std::vector<ServiceDeckCommanderData>> _commanders;
    int _currentDeckID = 0;
    int _currentSiegeDefenseDeckID = 0;
    int _currentRumbleDefenseDeckID = 0;
    std::optional<ServiceUserDeckTypeData> _userDeckTypes;
    std::optional<ServiceUserDeckTypeData> _userDefenseDeckTypes;
};
