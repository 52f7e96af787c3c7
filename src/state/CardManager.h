#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/SkillType.h"

class ServiceCardData;
class ServiceStoreFeatureData;

// The card catalogue and the level table, as the server sends them. Reports Started once the
// level table has arrived; until then, and after shutdown, GetCardByID gives none.
class CardManager : public GameManager, public ICardCatalog {
  public:
    using CardPtr = std::shared_ptr<const Quobbly::Data::Card>;
    using LevelTable = std::map<int, std::map<int, Quobbly::Data::CardLevel>>;

    void Startup() override;
    void Shutdown() override;
    void OnAPIResponse(VyxCore::Data::JSONObject& response) override;
    void Awake() override;
    void OnDestroy() override;

    int ComboCardCount = 0;
    int RegularCardCount = 0;
    int FoilCount = 0;

    // ICardCatalog.
    CardPtr GetCardByID(int cardID) const override;
    std::string getCardName(int cardID) const override;
    int getSkillOrder(const std::string& skillID) const override;
    int GetDisplayLevel(int rarity, int level) const override;
    int GetDisplayMaxLevel(int rarity, int level, int maxLevel) const override;
    int GetFusionLevel(int rarity, int level) const override;
    int GetMaxFusionLevel(int rarity, int maxLevel) const override;

    // Lists, each new, in catalogue order (ascending card id) unless stated.
    std::vector<CardPtr> GetAllCards() const;
    std::vector<CardPtr> GetAttainableCards() const;
    std::vector<CardPtr> GetComboCards() const;
    std::vector<CardPtr> GetAttainableCommanderCards() const;
    std::vector<Quobbly::Data::RecycledCardData> GetRecycledCards() const;
    // Ordered by group, then higher rarity, then name. `now` is the game clock in server seconds,
    // which tells new cards (released in the last 14 days) from old ones.
    std::vector<CardPtr> GetAllCardsByFeature(const ServiceStoreFeatureData& feature, std::int64_t now) const;
    // Unknown card ids are skipped.
    std::vector<CardPtr> BuildFromCardData(const std::vector<ServiceCardData>& cards,
                                           bool flag = false) const;

    std::optional<Quobbly::Data::CardLevelStats> GetCardStats(int cardID, int level) const;
    int getCardAttack(int cardID, int level) const;
    int getCardHealth(int cardID, int level) const;
    // 1 for an unknown card.
    int getCardRarity(int cardID) const;
    // 0 for an unknown card.
    int GetMaxLevel(int cardID) const;
    bool IsUpgradeBoost(int cardID) const;

    const Quobbly::Data::SkillType* GetSkillTypeByID(const std::string& skillTypeID) const;
    int getSkillPower(const std::string& skillTypeID) const;
    std::string getSkillName(const std::string& skillTypeID) const;
    // The skill's description with "{x}" and "{y}" filled in (a numeric Y names a show); empty,
    // after a logged error, when the card or the skill type is unknown.
    std::string getSkillDisplay(int cardID, const std::string& skillID, int level, bool shortText) const;
    // The same from a skill record, with "{s}" naming the skill type of its S as well.
    std::string getSkillDisplay(const ServiceSkillData& skill, bool shortText) const;
    // Attainable non-Power cards whose level-1 skills hold the record's skill, narrowed by its Y.
    std::vector<CardPtr> GetCardsBySkill(const ServiceSkillData& skill) const;
    const Quobbly::Data::UnitTrait* GetTraitByID(const std::string& traitID) const;
    const Quobbly::Data::UnitIP* GetUnitIPByID(int ipID) const;
    bool IsVisibleSet(int setID) const;
    const std::map<std::string, Quobbly::Data::UnitTrait>& Traits() const { return _traits; }
    std::vector<int> GetAllTypeIDs() const;
    std::vector<std::string> GetAllTraitIDs(bool includeHidden) const;
    std::vector<std::string> getAllSkillIDs(bool includeHidden) const;
    const Quobbly::Data::ServiceFoilDefinitionData* GetFoil(int foilID) const;

    const ServiceCommanderUnlockData* GetCommanderUnlockData(int cardID) const;
    int CommanderLevelBaseXP(int) const { return 0; }
    // The token requirement of level + 1, 0 when absent.
    int CommanderLevelMaxXP(int level) const;

    static std::string getRarityString(int rarity);

    // Fusion tiers and levels; a rarity or level the table lacks is logged and answers 0.
    int GetNextFusionLevel(int rarity, int level, int maxLevel) const;
    int GetPrevFusionLevel(int rarity, int level) const;
    bool IsFusionReady(const ServiceCardData& card) const;
    bool IsFusionReady(const InventoryCard& card) const;
    const std::optional<LevelTable>& CardLevels() const { return _cardLevels; }
    const std::optional<std::map<int, std::map<int, int>>>& FusionLevels() const { return _fusionLevels; }

    // Costs; a target of 0 means current + 1.
    int GetCardUpgradeCost(int rarity, int currentLevel, int targetLevel) const;
    int GetCardUpgradeSoftCurrencyCost(int rarity, int currentLevel, int targetLevel) const;
    // `scPerWatt` is the configuration's "instant_upgrade_sc_per_watt"; rounded up to whole coins.
    int GetInstantCardUpgradeCost(int rarity, int currentLevel, int targetLevel, float scPerWatt) const;
    int GetCardRecycleValue(int rarity, int level) const;
    int GetCardRecycleValue(const ServiceCardData& card) const;
    int GetCardRecycleValue(const InventoryCard& card) const;

  private:
    std::string FillSkillText(const Quobbly::Data::SkillType& type, const ServiceSkillData& skill,
                              bool shortText, bool withS) const;
    void ReadCards(VyxCore::Data::JSONObject& response);
    void ReadLevels(VyxCore::Data::JSONObject& response);
    const Quobbly::Data::CardLevel* FindLevel(int rarity, int level) const;
    static int SumCosts(const std::optional<std::map<int, ServiceCardUpgradeCostData>>& table, int rarity,
                        int currentLevel, int targetLevel);

    std::map<int, CardPtr> _cards;
    std::map<int, Quobbly::Data::ServiceFoilDefinitionData> _foils;
    std::optional<LevelTable> _cardLevels;
    std::optional<std::map<int, std::map<int, int>>> _fusionLevels;
    std::map<std::string, Quobbly::Data::SkillType> _skillTypes;
    std::map<int, Quobbly::Data::CardSet> _sets;
    std::map<int, Quobbly::Data::UnitIP> _ips;
    std::map<std::string, Quobbly::Data::UnitTrait> _traits;
    std::vector<Quobbly::Data::RecycledCardData> _buyback;
    std::optional<std::map<int, ServiceCommanderUnlockData>> _commanderStore;
    std::optional<std::map<int, ServiceCardUpgradeCostData>> _upgradeCosts;
    std::optional<std::map<int, ServiceCardUpgradeCostData>> _upgradeScCosts;
    std::optional<std::map<int, ServiceCardUpgradeCostData>> _recycleValues;
    std::optional<std::map<int, int>> _heroTokenRequirements;
};
