/*
 * Forwards each card lookup to the catalogue registered at the time of the call, and gives a
 * harmless default when there is none. Nothing is cached, so a catalogue registered later is used
 * from the next call on.
 */
#include "records/ICardCatalog.h"

#include "core/SLog.h"

namespace {

// Logs on each call made without a catalogue and still returns null, so callers must test the
// result.
const ICardCatalog* Require() {
    const ICardCatalog* catalog = ICardCatalog::Current();
    if (catalog == nullptr) _Log<SLog::Data>::Error("CardManager is not yet initialized");
    return catalog;
}
}  // namespace
namespace CardCatalog {
std::shared_ptr<const Quobbly::Data::Card> GetCardByID(int cardID) {
    const ICardCatalog* catalog = Require();
    return catalog != nullptr ? catalog->GetCardByID(cardID) : nullptr;
}
std::string getCardName(int cardID) {
    const ICardCatalog* catalog = Require();
    return catalog != nullptr ? catalog->getCardName(cardID) : std::string();
}
// Asks for the catalogue directly rather than through Require, so a missing one gives -1 without a
// log entry.
int getSkillOrder(const std::string& skillID) {
    const ICardCatalog* catalog = ICardCatalog::Current();
    return catalog != nullptr ? catalog->getSkillOrder(skillID) : -1;
}
// Falls back to the raw level, so level 5 stays 5 whatever the rarity.
int GetDisplayLevel(int rarity, int level) {
    const ICardCatalog* catalog = Require();
    return catalog != nullptr ? catalog->GetDisplayLevel(rarity, level) : level;
}
int GetDisplayMaxLevel(int rarity, int level, int maxLevel) {
    const ICardCatalog* catalog = Require();
    return catalog != nullptr ? catalog->GetDisplayMaxLevel(rarity, level, maxLevel) : maxLevel;
}
int GetFusionLevel(int rarity, int level) {
    const ICardCatalog* catalog = Require();
    return catalog != nullptr ? catalog->GetFusionLevel(rarity, level) : 0;
}
int GetMaxFusionLevel(int rarity, int maxLevel) {
    const ICardCatalog* catalog = Require();
    return catalog != nullptr ? catalog->GetMaxFusionLevel(rarity, maxLevel) : 0;
}
}  // namespace CardCatalog
