#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Templates.h"
#include "engine/UiColor.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/ICardContentCatalog.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardStatsData.h"
#include "records/ServiceCommanderUnlockData.h"
#include "records/SkillType.h"

class ServiceCardData;
class ServiceStoreFeatureData;

// The card catalogue and the level table, as the server sends them. Reports Started once the
// level table has arrived; until then, and after shutdown, GetCardByID gives none.
class CardManager : public GameManager, public ICardCatalog, public ICardContentCatalog {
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
    // The colours of the rarity tiers 1 to 7.
    std::array<engine::Color, 7> RarityColors = {engine::Color(0.62f, 0.62f, 0.62f, 1),
                                                 engine::Color(0.14f, 0.81f, 0.37f, 1),
                                                 engine::Color(0.21f, 0.6f, 0.86f, 1),
                                                 engine::Color(0.8f, 0.22f, 0.9f, 1),
                                                 engine::Color(1, 0.87f, 0.22f, 1),
                                                 engine::Color(1, 0.8f, 0, 1),
                                                 engine::Color(1, 1, 0, 1)};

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
    // The cards named by the affected-card lists of the active challenge effects or, when those
    // name none, of the upcoming ones; in catalogue order.
    std::vector<int> GetClashCardsIDs() const;
    std::vector<CardPtr> GetClashCards() const;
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

    const std::map<std::string, Quobbly::Data::SkillType>& SkillTypes() const { return _skillTypes; }
    const Quobbly::Data::SkillType* GetSkillTypeByID(const std::string& skillTypeID) const;
    int getSkillPower(const std::string& skillTypeID) const;
    std::string getSkillName(const std::string& skillTypeID) const;
    // The skill's description with "{x}" and "{y}" filled in (a numeric Y names a show); empty,
    // after a logged error, when the card or the skill type is unknown.
    std::string getSkillDisplay(int cardID, const std::string& skillID, int level, bool shortText) const;
    // The same from a skill record, with "{s}" naming the skill type of its S as well.
    std::string getSkillDisplay(const ServiceSkillData& skill, bool shortText) const;
    // The name of the record's skill type, "???" when unknown.
    std::string getCardSkillName(const ServiceSkillData& skill) const;
    // The skill type's icon; none for an unknown type.
    std::optional<SpriteData> GetSkillIconInfo(const std::string& skillTypeID) const;
    // The first skill of that id in the owned card's stats, or in the catalogue card's at the level.
    std::optional<ServiceSkillData> getCardSkill(const ServiceCardData& card,
                                                 const std::string& skillID) const;
    std::optional<ServiceSkillData> getCardSkill(int cardID, const std::string& skillID, int level) const;
    // That skill's X; 0 when the card has no such skill.
    int getCardSkillValue(const ServiceCardData& card, const std::string& skillID) const;
    int getCardSkillValue(int cardID, int level, const std::string& skillID) const;

    // ICardContentCatalog. Cards by skill: attainable non-Power cards whose level-1 skills hold
    // the record's skill, narrowed by its Y.
    std::vector<CardPtr> GetCardsBySkill(const ServiceSkillData& skill) const override;
    std::string GetRarityName(int rarity) const override { return getRarityString(rarity); }
    std::optional<std::string> GetTraitName(const std::string& traitID) const override;

    const Quobbly::Data::UnitTrait* GetTraitByID(const std::string& traitID) const;
    const Quobbly::Data::UnitIP* GetUnitIPByID(int ipID) const;
    bool IsVisibleSet(int setID) const;
    const std::map<std::string, Quobbly::Data::UnitTrait>& Traits() const { return _traits; }
    std::vector<int> GetAllTypeIDs() const;
    std::vector<std::string> GetAllTraitIDs(bool includeHidden) const;
    std::vector<std::string> getAllSkillIDs(bool includeHidden) const;
    const Quobbly::Data::ServiceFoilDefinitionData* GetFoil(int foilID) const;

    const ServiceCommanderUnlockData* GetCommanderUnlockData(int cardID) const;
    // The player's arena level is at least the commander-store entry's rank requirement; false
    // without an entry.
    bool IsCommanderUnlocked(int cardID) const;
    int CommanderLevelBaseXP(int) const { return 0; }
    // The token requirement of level + 1, 0 when absent.
    int CommanderLevelMaxXP(int level) const;

    static std::string getRarityString(int rarity);
    // The tier colour of rarity 1 to 7; tier 1 for any other value.
    engine::Color getRarityColor(int rarity) const;
    // The object template "Prefabs/" + the foil's asset, or "Prefabs/FoilEffect" (logged) for an
    // unknown foil or one without an asset; none when the build has no such template.
    std::shared_ptr<const engine::TemplateBuilder> GetFoilEffectPrefab(int foilID) const;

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
    void Register();
    void Unregister();
    // A whole number and nothing else.
    static std::optional<int> ParseWholeNumber(std::string_view text);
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
