/*
 * Holds a card's stats, a level-up summary and one row of a cost table, each read from JSON; stats
 * can also be computed from the catalogue. A stored rarity or maximum level of 0 means not known
 * yet: Rarity() and MaxLevel() then ask the catalogue by CardID and keep the answer. The display
 * and fusion levels build on these two, so calling them can change the record. A cost row turns
 * its keyed members into a vector indexed by level.
 */
#include "records/ServiceCardStatsData.h"

#include <algorithm>
#include <charconv>

#include "core/SLog.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "records/Card.h"
#include "records/ICardCatalog.h"
#include "records/RecordReads.h"

using VyxCore::Data::JSONObjectPtr;

namespace {
// Levels stay far below this; a larger key is a damaged row, not a table to allocate.
constexpr int kMaxLevelKey = 998;
}  // namespace

ServiceCardStatsData ServiceCardStatsData::FromCatalog(int cardID, int level) {
    ServiceCardStatsData stats;
    stats.CardID = cardID;
    stats.Level = level;
    // An unknown card keeps zero stats; the catalogue has logged it.
    const auto definition = CardCatalog::GetCardByID(cardID);
    if (!definition) return stats;
    Quobbly::Data::CardLevelStats levelStats = definition->getLevel(level);
    stats.Health = levelStats.Health();
    stats.Attack = levelStats.Attack;
    // levelStats is a local copy, so its skills can be moved out instead of copied.
    stats.Skills = std::move(levelStats.Skills);
    return stats;
}

void ServiceCardStatsData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    CardID = JSONUtils::ToJSONInt(json, "unit_id", 0);
    Health = JSONUtils::ToJSONInt(json, "health", 0);
    Attack = JSONUtils::ToJSONInt(json, "attack", 0);
    Level = JSONUtils::ToJSONInt(json, "level", 1);
    Power = JSONUtils::ToJSONInt(json, "power", 0);
    MasteryLevel = JSONUtils::ToJSONInt(json, "mastery_level", 0);
    _rarity = JSONUtils::ToJSONInt(json, "rarity", 0);
    _maxLevel = JSONUtils::ToJSONInt(json, "max_level", 0);
    Skills =
        VyxCore::Data::JSONObjectExtension_ServiceData::DeserializeList<ServiceSkillData>(json, "skills");
}

int ServiceCardStatsData::Rarity() {
    // An unknown card leaves the value at 0, so the next call asks the catalogue again.
    if (_rarity == 0) {
        if (const auto definition = CardCatalog::GetCardByID(CardID)) _rarity = definition->Rarity;
    }
    return _rarity;
}

int ServiceCardStatsData::MaxLevel() {
    if (_maxLevel == 0) {
        if (const auto definition = CardCatalog::GetCardByID(CardID)) _maxLevel = definition->MaxLevel();
    }
    return _maxLevel;
}

int ServiceCardStatsData::DisplayLevel() {
    return CardCatalog::GetDisplayLevel(Rarity(), Level);
}
int ServiceCardStatsData::DisplayMaxLevel() {
    return CardCatalog::GetDisplayMaxLevel(Rarity(), Level, MaxLevel());
}
int ServiceCardStatsData::FusionLevel() {
    return CardCatalog::GetFusionLevel(Rarity(), Level);
}
int ServiceCardStatsData::MaxFusionLevel() {
    return CardCatalog::GetMaxFusionLevel(Rarity(), MaxLevel());
}

void ServiceCardStatsData::UpdateOnBattleResume(int baseAttack, int baseHealth, int baseRarity) {
    Health = baseHealth;
    Attack = baseAttack;
    // A rarity of 0 or less keeps the present one.
    if (baseRarity > 0) _rarity = baseRarity;
}

void ServiceCardLevelUpData::Map(const JSONObjectPtr& json) {
    ServiceData::Map(json);
    UnitIndex = JSONUtils::ToJSONInt(json, "unit_index", -1);
    NumLevelUps = JSONUtils::ToJSONInt(json, "level_ups", 0);
    NewSP = JSONUtils::ToJSONInt(json, "sp", 0);
    NewCost = JSONUtils::ToJSONInt(json, "next_cost", 0);
}

void ServiceCardUpgradeCostData::Map(const JSONObjectPtr& json) {
    Rarity = RecordReads::KeyAsInt(json);
    Costs.clear();
    if (!json) return;
    const auto& keys = json->keys();
    const auto& values = json->list();
    // Sized by the largest index as well as by the member count, so no key writes past the end.
    std::vector<std::pair<int, int>> entries;
    // Starts at one more than the member count, so keys 1 to 3 give 4 slots; keys 1 and 10 start
    // at 3 and grow to 11. Levels without a key cost 0.
    std::size_t size = values.size() + 1;
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        int index = 0;
        const std::string_view key = keys[i];
        const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
        // from_chars stops at the first character that is not a digit, so "12a" parses as 12;
        // comparing the end pointer rejects such keys. A bad key loses only its own entry, and the
        // rest of the row is kept.
        if (ec != std::errc() || end != key.data() + key.size() || index < 0) {
            _Log<SLog::Data>::Error("Cost table row {0} has a level key that is not a level: {1}", Rarity,
                                    std::string(key));
            continue;
        }
        // Key 999 is stored at index 0. This must come before the range check, which would
        // otherwise reject it.
        if (index == 999) index = 0;
        if (index > kMaxLevelKey) {
            _Log<SLog::Data>::Error("Cost table row {0} has a level key out of range: {1}", Rarity, index);
            continue;
        }
        entries.emplace_back(index, JSONUtils::OwnToJSONInt(values[i], 0));
        size = std::max(size, static_cast<std::size_t>(index) + 1);
    }
    Costs.assign(size, 0);
    // Written in reading order, so when two keys share an index, such as 0 and 999, the later one
    // stands.
    for (const auto& [index, cost] : entries) Costs[static_cast<std::size_t>(index)] = cost;
}
