/*
 * Builds a card record from JSON, an inventory card, plain values or a catalogue definition, and
 * copies it. Stats are lazy: unless a reply or a caller supplied them, Stats() computes them from
 * CardID and Level on first use and keeps them. Both must therefore be set before the first
 * Stats() call, and changing them later does not refresh stats already held. BaseCard(), in
 * contrast, follows a changed CardID.
 */
#include "records/ServiceCardData.h"

#include "net/JSONUtils.h"
#include "records/ICardCatalog.h"

using VyxCore::Data::JSONObjectPtr;

ServiceCardData::ServiceCardData(int cardID, const JSONObjectPtr& json) {
    if (json) {
        Map(json);
    } else {
        UnitIndex = ::UnitIndex(-1);
        Level = 1;
    }
    // Set last, because Map overwrites CardID with the node's "unit_id", or 0 when that is
    // missing.
    CardID = cardID;
}

ServiceCardData::ServiceCardData(int cardID, int level, int masteryLevel, int foilID, bool isFoil)
    : CardID(cardID), FoilID(foilID), IsFoil(isFoil), Level(level), MasteryLevel(masteryLevel) {
    // Stats() would look the card up in the catalogue, so it is called only when there is a
    // mastery level to store; catalogue stats start at mastery 0 anyway.
    if (MasteryLevel != 0) Stats().MasteryLevel = MasteryLevel;
}

ServiceCardData::ServiceCardData(const InventoryCard& card)
    : CardID(card.UnitId),
      UnitIndex(card.UnitIndex),
      FoilID(card.FoilID),
      IsFoil(card.IsFoil),
      Level(card.Level),
      MasteryLevel(card.MasteryLevel) {
    Stats().MasteryLevel = MasteryLevel;
}

ServiceCardData::ServiceCardData(const Quobbly::Data::Card& definition,
                                 const Quobbly::Data::CardLevelStats& levelStats, int masteryLevel)
    : CardID(definition.ID), Level(levelStats.Level) {
    // This first fills the stats from the catalogue, which supplies the skills; the values below
    // then replace the rest from the given definition and level.
    ServiceCardStatsData& stats = Stats();
    stats._rarity = definition.Rarity;
    stats.Health = levelStats.Health();
    stats.Attack = levelStats.Attack;
    stats.Power = levelStats.Power;
    MasteryLevel = masteryLevel;
    if (MasteryLevel != 0) stats.MasteryLevel = MasteryLevel;
}

ServiceCardData& ServiceCardData::operator=(const ServiceCardData& other) {
    if (this != &other) {
        VyxCore::Data::ServiceData::operator=(other);
        CopyData(other);
    }
    return *this;
}

void ServiceCardData::Map(const JSONObjectPtr& json) {
    MapCard(json);
}

void ServiceCardData::MapCard(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardID = JSONUtils::ToJSONInt(json, "unit_id", 0);
    UnitIndex = ::UnitIndex(JSONUtils::ToJSONInt(json, "unit_index", -1));
    FoilID = JSONUtils::ToJSONInt(json, "foil_id", 0);
    IsFoil = JSONUtils::ToJSONBool(json, "is_foil", false);
    Level = JSONUtils::ToJSONInt(json, "level", 1);
    MasteryLevel = JSONUtils::ToJSONInt(json, "mastery_level", 0);
    JSONObjectPtr statsNode;
    if (json && json->TryGetField("stats", statsNode)) {
        _stats = std::make_shared<ServiceCardStatsData>(statsNode);
        _stats->CardID = CardID;
        // The card's own mastery level wins; the stats node's value counts only when that is 0 or
        // missing.
        if (MasteryLevel == 0) MasteryLevel = _stats->MasteryLevel;
    } else {
        // Drops stats from an earlier mapping, so that Stats() computes them again for the new id
        // and level.
        _stats.reset();
    }
}

void ServiceCardData::CopyData(const ServiceCardData& other) {
    CardID = other.CardID;
    CardUID = other.CardUID;
    UnitIndex = other.UnitIndex;
    FoilID = other.FoilID;
    IsFoil = other.IsFoil;
    Level = other.Level;
    MasteryLevel = other.MasteryLevel;
    // If the source held no stats yet, this call computes and stores them there too, although the
    // source is const.
    _stats = std::make_shared<ServiceCardStatsData>(other.Stats());
    IsUncrafted = false;
    Fragments = 0;
    ComboMasteryTokens = 0;
}

std::shared_ptr<const Quobbly::Data::Card> ServiceCardData::BaseCard() const {
    // A failed lookup leaves the cache null, so an unknown id is looked up again on the next call.
    if (!_BaseCard || _BaseCard->ID != CardID) _BaseCard = CardCatalog::GetCardByID(CardID);
    return _BaseCard;
}

int ServiceCardData::MaxLevel() const {
    const auto definition = BaseCard();
    return definition ? definition->MaxLevel() : 0;
}

ServiceCardStatsData& ServiceCardData::Stats() const {
    if (!_stats)
        _stats = std::make_shared<ServiceCardStatsData>(ServiceCardStatsData::FromCatalog(CardID, Level));
    return *_stats;
}

bool ServiceCardData::IsUpgradeBoost() const {
    const auto definition = BaseCard();
    return definition && definition->CardSet == 9000;
}
