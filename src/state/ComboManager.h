#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/GameManager.h"
#include "core/SLog.h"
#include "engine/CancellationToken.h"
#include "engine/Routine.h"
#include "engine/Task.h"
#include "net/GameServiceResponse.h"
#include "responses/ServerCall.h"
#include "records/Card.h"
#include "records/Combo.h"
#include "records/IComboCatalog.h"
#include "records/InventoryCard.h"
#include "records/ServiceComboCardData.h"

class CompleteResearchResponse;
class MasterComboResponse;
class RecordAdBoostResponse;
class ResearchComboResponse;
class RushComboResearchResponse;
class ServiceUserTaskData;
class SpeedUpComboMasteryResponse;
class UpdateComboMasteryResponse;

// The recipe book, the player's combo cards, combo research and combo mastery. The "init" reply
// fills it before it starts; every later reply may replace the book, the owned combos or the
// mastery records. Registers itself as the records' combo catalogue while started.
class ComboManager : public GameManager, public IComboCatalog {
  public:
    using CardPtr = std::shared_ptr<Quobbly::Data::Card>;
    using ComboPtr = std::shared_ptr<Combo>;
    using ComboList = std::vector<ComboPtr>;
    using ComboCardPtr = std::shared_ptr<ServiceComboCardData>;
    template <class T>
    using Callback = std::function<void(T&)>;

    // An unordered pair of card ids: the smaller id is always Card1.
    struct ComboRecipe {
        int Card1 = 0;
        int Card2 = 0;
        ComboRecipe(int a, int b) : Card1(a < b ? a : b), Card2(a < b ? b : a) {}
        bool operator==(const ComboRecipe& other) const = default;
        std::size_t Hash() const { return static_cast<std::size_t>((Card1 * 33) ^ Card2); }
    };
    struct RecipeHash {
        std::size_t operator()(const ComboRecipe& key) const { return key.Hash(); }
    };

    static constexpr int kDefaultResearchTime = 3600;
    // Attribution tokens of a started and of a completed combo research.
    static constexpr std::string_view kResearchStartedToken = "q7crst";
    static constexpr std::string_view kResearchCompletedToken = "q7crcm";

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;

    // Recipes. Null when the pair has none.
    ComboPtr GetComboResult(int a, int b) const;
    bool IsComboAvailable(int a, int b) const { return GetComboResult(a, b) != nullptr; }
    // The held list, or an empty one.
    const ComboList& GetCombosByComboCardID(int cardID) const;
    const ComboList& GetCombosByResultCardID(int cardID) const;
    const ComboList& Combos() const { return _Combos; }

    // Owned combo cards.
    ComboCardPtr GetComboResultCard(const Combo& recipe) const;
    bool IsComboInInventory(int a, int b) const;
    bool IsComboInInventory(const Combo& recipe) const { return GetComboResultCard(recipe) != nullptr; }
    bool IsComboLearned(int a, int b) const;
    int ResearchedComboCount() const { return _researchedComboCount; }
    const std::vector<ComboCardPtr>& ComboInventory() const { return _ComboInventory; }
    const std::vector<ComboCardPtr>& GetComboInventoryByCardID(int cardID) const;

    // While the combo pass runs any recipe plays as a new level-1 card; otherwise the owned one.
    ComboCardPtr GetComboCardForCombat(const Combo& recipe) const;
    // A new card every call: the result at the ingredients' levels. Null when a card is unknown.
    CardPtr CalculatePreviewComboStats(const Combo& recipe, int level1, int level2) const;
    // The strongest level-1 preview of the recipes producing the card; null when none does.
    std::shared_ptr<const Quobbly::Data::Card> GetBestComboCard(int resultCardID) const override;

    // Shows the loading notice, asks which cards the player has discovered and opens the grid of the
    // card's combos.
    engine::Routine LoadComboGridPopup(Quobbly::Data::Card card, bool maxLevel);
    // Asks the server for the player's combos of one card; completes once the reply is dispatched.
    engine::Task<GameServiceResponse> FetchUserCombosForCard(
        int cardID, engine::CancellationToken token = engine::CancellationToken::None());

    // Research. Slot queries read the first research task of the slot.
    bool IsResearchingCombo(const Combo& recipe) const;
    // Empty until the registry is ready.
    std::map<int, ComboPtr> GetResearchedCombos() const;
    ComboPtr GetResearchedCombo(int slotIndex) const;
    std::int64_t GetResearchTimeLeft(int slotIndex) const;
    int ResearchSlotsAvailable() const;
    bool IsResearchAvailable(const Combo& recipe) const;
    bool IsResearchAvailable(int cardID, const std::vector<ServiceCardData>& cards) const;
    bool IsResearchAvailable() const;
    float GetResearchTime(const Combo& recipe, int slotIndex) const;
    const std::optional<std::vector<ServiceResearchSlotData>>& SlotsResearchTimes() const {
        return slotsResearchTimes;
    }

    // Research requests; a slot request without a live research task in the slot sends nothing. A
    // completion reports its attribution event even then.
    void StartResearch(int card1, int card2, int slotIndex, Callback<ResearchComboResponse> callback = {});
    void InstantResearch(int card1, int card2, int slotIndex, int expectedCost,
                         Callback<CompleteResearchResponse> callback = {});
    void CompleteResearch(int slotIndex, Callback<CompleteResearchResponse> callback = {});
    void RushResearch(int slotIndex, Callback<RushComboResearchResponse> callback = {});
    void TutorialRushResearch(int slotIndex, Callback<RushComboResearchResponse> callback = {});
    void TriggerResearchAd(Callback<RecordAdBoostResponse> callback = {});
    void UseAdLockedResearchSlot(Callback<RecordAdBoostResponse> callback = {});

    // Mastery level table; a level not in it answers 0 or false.
    int MaxComboMasteryLevel() const { return _maxComboMasteryLevel; }
    int GetMasteryCost(int level) const;
    float GetMasteryTime(int level) const;
    float GetMasteryBoost(int level) const;
    bool LevelCanBeUpgradedWithItem(int level) const;
    int GetItemCostToUpgradeLevel(int level) const;
    int GetMinimumCostToUpgradeWithItem() const;

    // Mastery records.
    ComboCardPtr GetComboMasteryCard(int comboCardID) const;
    ComboCardPtr GetComboMasteryCard(const Combo& recipe) const {
        return GetComboMasteryCard(recipe.resultCardID);
    }
    // A copy whose current stats are the next level's; null without a record.
    ComboCardPtr GetNextMasteryStats(int comboCardID) const;
    // The held record, switched to its highest-level stats.
    ComboCardPtr GetMaxStatsForCombo(int comboCardID);
    std::vector<ComboCardPtr> GetMaxMasteryStatsInDeckAndInventory() const;
    std::vector<ComboCardPtr> GetPossibleCombosForCards(const std::vector<InventoryCard>& cards) const;
    std::vector<ComboCardPtr> GetMaxMasteryStatsInDeck() const;
    std::vector<ComboCardPtr> GetMaxMasteryStatsNotInDeck() const;
    const std::map<int, int>& UserComboMastery() const { return _userComboMastery; }

    // Running mastery: the first mastery task of the task list.
    bool IsMasteringCombo() const { return MasteryTask() != nullptr; }
    ComboCardPtr GetMasteredCombo() const;
    std::int64_t GetMasteryTimeLeft() const;
    bool MasteryAvailable() const;

    void StartComboMastery(int comboCardID, bool payWithStones, Callback<MasterComboResponse> callback = {});
    void UpdateComboMastery(Callback<UpdateComboMasteryResponse> callback = {});
    void SpeedUpComboMastery(Callback<SpeedUpComboMasteryResponse> callback = {});

  private:
    void LoadComboData(std::vector<Combo> combos);
    void UpdateComboInventory(std::vector<ComboCardPtr> combos);
    void ApplyPartialCombos(const std::vector<ComboCardPtr>& records);
    void ReadMasteryStats(VyxCore::Data::JSONObject& response);
    bool ReadUserComboMastery(VyxCore::Data::JSONObject& response);
    void ReadMasteryLevels(VyxCore::Data::JSONObject& response);
    void ReadResearchTimes(VyxCore::Data::JSONObject& response);
    void ApplyMasteryLevel(int comboCardID, int level);

    std::vector<std::shared_ptr<ServiceUserTaskData>> Tasks(int type) const;
    std::shared_ptr<ServiceUserTaskData> ResearchTask(int slotIndex) const;
    std::shared_ptr<ServiceUserTaskData> MasteryTask() const;
    const ServiceComboMasteryData* MasteryLevel(int level) const;
    static std::int64_t Now();
    static int ComboRarity(int rarity1, int rarity2);

    // Starts the call's routine on this manager; without a transport it is logged and dropped.
    template <class T>
    void Send(const ServerCall<T>& call, Callback<T> callback) {
        SendOn(*this, Server.get(), call, std::move(callback));
    }

    ComboList _Combos;
    std::unordered_map<ComboRecipe, ComboPtr, RecipeHash> _comboLookup;
    std::unordered_map<int, ComboList> _comboComponentLookup;
    std::unordered_map<int, ComboList> _comboResultLookup;
    std::vector<ComboCardPtr> _ComboInventory;
    std::unordered_map<int, std::vector<ComboCardPtr>> _comboInventoryByCardID;
    std::unordered_map<ComboRecipe, ComboCardPtr, RecipeHash> _comboInventoryLookup;
    int _researchedComboCount = 0;
    std::optional<std::vector<ServiceResearchSlotData>> slotsResearchTimes;

    std::unordered_map<int, ComboCardPtr> _MasteryCombos;
    // The combo card ids of _MasteryCombos in the order they were first stored.
    std::vector<int> _masteryOrder;
    std::map<int, int> _userComboMastery;
    std::map<int, ServiceComboMasteryData> _comboMasteryLevelsData;
    int _maxComboMasteryLevel = 0;

    const ComboList _noCombos{};
    const std::vector<ComboCardPtr> _noComboCards{};
};
