#pragma once
// The stats a card widget is initialised with: from a card's own stats record, from the catalogue
// at a level, or from a definition and its stats at a level.
#include <vector>

#include "records/Card.h"
#include "records/ServiceSkillData.h"

class ServiceCardStatsData;

struct CardStats {
    int cardID = 0;
    int health = 0;
    int attack = 0;
    int level = 0;
    int power = 0;
    int masteryLevel = 0;
    int rarity = 0;
    int maxLevel = 0;
    std::vector<ServiceSkillData> skills;

    CardStats() = default;
    // Rarity and maximum level as the record gives them (the definition's when it holds none).
    explicit CardStats(ServiceCardStatsData& stats);
    // The catalogue's stats of the card at that level; zeros for a card it does not know.
    CardStats(int cardID, int level);
    // Rarity and maximum level from the catalogue's definition of the id where the given one has 0.
    CardStats(const Quobbly::Data::Card& definition, const Quobbly::Data::CardLevelStats& levelStats);
};
