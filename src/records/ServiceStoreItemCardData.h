#pragma once
// A card an offer gives or advertises: one specific card, or (CardID 0) a random card within
// rarity and power bounds.
#include <string>
#include <vector>

#include "net/ServiceData.h"
#include "records/InventoryCard.h"

class ServiceStoreItemCardData : public VyxCore::Data::ServiceData {
  public:
    int MinRarity = 0;
    int MaxRarity = 0;
    int MinPower = 0;
    int MaxPower = 0;
    int Quantity = 0;
    // The show of a random card.
    std::string IP;
    std::string Trait;
    std::vector<int> Sets;
    CardId Identity;

    ServiceStoreItemCardData() = default;
    explicit ServiceStoreItemCardData(const VyxCore::Data::JSONObjectPtr& json) { Map(json); }
    void Map(const VyxCore::Data::JSONObjectPtr& json) override;

    // 0: a random card.
    int CardID() const { return Identity.UnitId; }
    int CardLevel() const { return Identity.Level; }
    int FoilID() const { return Identity.FoilID; }
    bool IsFoil() const { return Identity.IsFoil; }
};
