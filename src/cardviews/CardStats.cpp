/*
 * Fills a card's stats by one of three routes: copied from a stats record, looked up in the
 * catalogue through Managers::Card(), or taken from a given definition and its level stats, with
 * the catalogue only filling gaps. Without a card manager the lookups are skipped.
 */
#include "cardviews/CardStats.h"

#include "core/Managers.h"
#include "records/ServiceCardStatsData.h"
#include "state/CardManager.h"

CardStats::CardStats(ServiceCardStatsData& stats)
    : cardID(stats.CardID),
      health(stats.Health),
      attack(stats.Attack),
      level(stats.Level),
      power(stats.Power),
      masteryLevel(stats.MasteryLevel),
      rarity(stats.Rarity()),
      maxLevel(stats.MaxLevel()),
      skills(stats.Skills) {}

CardStats::CardStats(int cardID_, int level_) : cardID(cardID_), level(level_) {
    const CardManager* cards = Managers::Card();
    const auto definition = cards ? cards->GetCardByID(cardID_) : nullptr;
    // cardID and level are already set, so an unknown card still keeps those two.
    if (!definition) return;
    const Quobbly::Data::CardLevelStats stats = definition->getLevel(level_);
    health = stats.Health();
    attack = stats.Attack;
    skills = stats.Skills;
    rarity = definition->Rarity;
    maxLevel = definition->MaxLevel();
}

CardStats::CardStats(const Quobbly::Data::Card& definition, const Quobbly::Data::CardLevelStats& levelStats)
    : cardID(definition.ID),
      health(levelStats.Health()),
      attack(levelStats.Attack),
      level(levelStats.Level),
      power(levelStats.Power),
      skills(levelStats.Skills) {
    rarity = definition.Rarity;
    maxLevel = definition.MaxLevel();
    if (rarity != 0 && maxLevel != 0) return;
    const CardManager* cards = Managers::Card();
    const auto known = cards ? cards->GetCardByID(definition.ID) : nullptr;
    if (!known) return;
    // Each value is filled on its own: rarity 3 with maximum level 0 keeps the 3.
    if (rarity == 0) rarity = known->Rarity;
    if (maxLevel == 0) maxLevel = known->MaxLevel();
}
