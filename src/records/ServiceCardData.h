#pragma once
// One card as a record of its own: which definition, which copy, level, foil, mastery and stats.
// The card model of the whole client; battle cards, combo cards and deck leaders derive from it.
#include <memory>
#include <optional>
#include <vector>

#include "net/ServiceData.h"
#include "records/Card.h"
#include "records/InventoryCard.h"
#include "records/ServiceCardStatsData.h"

class ServiceCallToActionData;

class ServiceCardData : public VyxCore::Data::ServiceData {
  public:
    int CardID = 0;
    // The card's uid in a battle.
    int CardUID = 0;
    ::UnitIndex UnitIndex;
    int FoilID = 0;
    bool IsFoil = false;
    int Level = 0;
    int MasteryLevel = 0;
    // Set by card lists and popups, never read from a reply.
    bool IsUncrafted = false;
    int Fragments = 0;
    bool IsReadyToUpgrade = false;
    int ComboMasteryTokens = 0;
    bool ComboMasteryReady = false;
    std::optional<Quobbly::Data::RecycledCardData> recycleCardData;
    // Copied by client code from the item record's "where_to_get" list.
    std::optional<std::vector<std::shared_ptr<ServiceCallToActionData>>> WhereToFind;

    ServiceCardData() = default;
    explicit ServiceCardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    // Reads the object when present, else unit index -1 and level 1; the card id is the given one.
    ServiceCardData(int cardID, const VyxCore::Data::JSONObjectPtr& json);
    ServiceCardData(int cardID, int level, int masteryLevel = 0, int foilID = 0, bool isFoil = false);
    explicit ServiceCardData(const InventoryCard& card);
    ServiceCardData(const Quobbly::Data::Card& definition, const Quobbly::Data::CardLevelStats& levelStats,
                    int masteryLevel = 0);
    ServiceCardData(const ServiceCardData& other) : VyxCore::Data::ServiceData(other) { CopyData(other); }
    ServiceCardData& operator=(const ServiceCardData& other);
    ~ServiceCardData() override = default;

    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // The card identity, an independent copy of the other card's stats, and the owned-only values
    // cleared.
    void CopyData(const ServiceCardData& other);

    // The cached definition, looked up again when the id changed; none for an unknown id.
    std::shared_ptr<const Quobbly::Data::Card> BaseCard() const;
    // 0 for an unknown card.
    int MaxLevel() const;
    // Computed from the catalogue on first use when the reply sent none.
    ServiceCardStatsData& Stats() const;
    void SetStats(std::shared_ptr<ServiceCardStatsData> stats) { _stats = std::move(stats); }
    bool HasStats() const { return _stats != nullptr; }
    // Card lists stack duplicates by this; the foil flag is always false in it.
    CardId NewCardId() const { return CardId(CardID, Level, FoilID, false); }
    bool IsCommander() const { return CardID >= 1000 && CardID <= 9999; }
    bool IsUpgradeBoost() const;
    bool IsDefenseCard() const { return CardID >= 0 && CardID % 10000 >= 4000 && CardID % 10000 <= 4999; }

  protected:
    // The owned-card keys, shared by the records that derive from this one.
    void MapCard(const VyxCore::Data::JSONObjectPtr& json);

    // Caches filled on first read.
    mutable std::shared_ptr<const Quobbly::Data::Card> _BaseCard;
    mutable std::shared_ptr<ServiceCardStatsData> _stats;
};
