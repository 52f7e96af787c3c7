/*
 * Holds the card catalogue the server sends and answers lookups, filters, and level and price
 * arithmetic from it. OnAPIResponse fills the tables field by field as replies arrive; the level
 * table is what moves the status to Started, and until then GetCardByID, which the single-card
 * getters go through, finds nothing. The list getters read their tables without that check.
 * Between Register and Unregister the object also serves as the current ICardCatalog and
 * ICardContentCatalog. Getters that return raw pointers point into the tables, so such a pointer
 * must not be kept past a reply that replaces its table.
 */
#include "state/CardManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/Messenger.h"
#include "core/ResourceCache.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Narrow.h"
#include "net/JSONObject.h"
#include "net/JsonConverter.h"
#include "records/ServiceCardData.h"
#include "records/ServiceCombatBattlegroundEffectData.h"
#include "records/ServiceStoreFeatureData.h"
#include "state/CardNeighbours.h"
#include "state/ReplyReads.h"

using Quobbly::Data::Card;
using Quobbly::Data::CardLevel;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

namespace {
// 14 days of 86400 seconds; GetAllCardsByFeature sorts cards released more recently than this
// ahead of older ones.
constexpr std::int64_t kNewCardSeconds = 1209600;

// Rows keyed by rarity; Costs[0] (sent as "999") is the craft price.
std::map<int, ServiceCardUpgradeCostData> ReadCostTable(const JSONObjectPtr& rows) {
    std::map<int, ServiceCardUpgradeCostData> table;
    for (const JSONObjectPtr& entry : rows->list()) {
        ServiceCardUpgradeCostData row(entry);
        // A later row of the same rarity replaces an earlier one.
        table[row.Rarity] = std::move(row);
    }
    return table;
}
}  // namespace

// The whole text must be a number that fits an int: "12" gives 12, while "", "12a", " 12" and
// "+12" give nothing.
std::optional<int> CardManager::ParseWholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void CardManager::Awake() {
    // "init" comes with an earlier stage than this one, and the records it carries look their
    // cards up as they are read: the catalogue answers from the moment it exists.
    Register();
}

// Registering a second time after Awake changes nothing, but it puts the catalogue back when a
// Shutdown has withdrawn it.
void CardManager::Startup() {
    Register();
    Messenger::Broadcast<std::string>("LOADING_EVENT", "Loading cards...");
    // The level table may already have come with an earlier stage's reply.
    if (_cardLevels) _status = TManagerStatus::Started;
}

// The tables stay filled; it is the status that makes GetCardByID refuse from here on.
void CardManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void CardManager::OnDestroy() {
    // A registry destroyed without a shutdown must not leave the records a dangling catalogue.
    Unregister();
}

void CardManager::Register() {
    ICardCatalog::SetCurrent(this);
    ICardContentCatalog::SetCurrent(this);
}

// Each slot is cleared only while it still points here, so a manager that registered later keeps
// its place.
void CardManager::Unregister() {
    if (ICardCatalog::Current() == this) ICardCatalog::SetCurrent(nullptr);
    if (ICardContentCatalog::Current() == this) ICardContentCatalog::SetCurrent(nullptr);
}

// Each field is handled on its own, and one that is absent or null leaves its table as it was. A
// field that is present but can't be read differs by table: cards, levels and foils keep their old
// content, while skills, sets, IPs, traits and the buyback list become empty.
void CardManager::OnAPIResponse(JSONObject& response) {
    ReadCards(response);
    if (JSONObjectPtr node; response.TryGetField("data_foils", node) && node) {
        if (auto foils = ReplyReads::Read<std::map<int, Quobbly::Data::ServiceFoilDefinitionData>>(node)) {
            _foils = std::move(*foils);
        }
        // Counted from the table rather than the reply, so it stays right when the read failed and
        // the old foils remain.
        FoilCount = static_cast<int>(_foils.size());
    }
    ReadLevels(response);
    if (JSONObjectPtr node; response.TryGetField("skill_data", node) && node) {
        _skillTypes = ReplyReads::Read<std::map<std::string, Quobbly::Data::SkillType>>(node).value_or(
            std::map<std::string, Quobbly::Data::SkillType>{});
    }
    if (JSONObjectPtr node; response.TryGetField("card_set_data", node) && node) {
        _sets = ReplyReads::Read<std::map<int, Quobbly::Data::CardSet>>(node).value_or(
            std::map<int, Quobbly::Data::CardSet>{});
    }
    if (JSONObjectPtr node; response.TryGetField("card_type_data", node) && node) {
        _ips = ReplyReads::Read<std::map<int, Quobbly::Data::UnitIP>>(node).value_or(
            std::map<int, Quobbly::Data::UnitIP>{});
    }
    if (JSONObjectPtr node; response.TryGetField("card_trait_data", node) && node) {
        _traits = ReplyReads::Read<std::map<std::string, Quobbly::Data::UnitTrait>>(node).value_or(
            std::map<std::string, Quobbly::Data::UnitTrait>{});
    }
    if (JSONObjectPtr node; response.TryGetField("buyback_list", node) && node) {
        _buyback = ReplyReads::Read<std::vector<Quobbly::Data::RecycledCardData>>(node).value_or(
            std::vector<Quobbly::Data::RecycledCardData>{});
    }
    if (JSONObjectPtr node; response.TryGetField("hero_store", node) && node) {
        // Built aside and moved in whole, so commanders missing from the new reply disappear. For
        // a repeated ID the later entry wins.
        std::map<int, ServiceCommanderUnlockData> store;
        for (const JSONObjectPtr& entry : node->list()) {
            ServiceCommanderUnlockData unlock(entry);
            store[unlock.ID] = std::move(unlock);
        }
        _commanderStore = std::move(store);
    }
    if (JSONObjectPtr node; response.TryGetField("card_upgrade_costs", node) && node) {
        _upgradeCosts = ReadCostTable(node);
    }
    if (JSONObjectPtr node; response.TryGetField("card_upgrade_sc_costs", node) && node) {
        _upgradeScCosts = ReadCostTable(node);
    }
    if (JSONObjectPtr node; response.TryGetField("card_recycle_values", node) && node) {
        _recycleValues = ReadCostTable(node);
    }
    if (JSONObjectPtr node; response.TryGetField("hero_token_requirements", node) && node) {
        std::map<int, int> tokens;
        const auto& keys = node->keys();
        auto children = node->list();
        // Keys and children are matched by position, and the loop stops at the shorter of the two.
        // Keys that are not whole numbers are skipped.
        for (std::size_t i = 0; i < keys.size() && i < children.size(); ++i) {
            if (const std::optional<int> level = ParseWholeNumber(keys[i]))
                tokens[*level] = children[i]->IntValue();
        }
        _heroTokenRequirements = std::move(tokens);
    }
}

// Nothing is cleared until the new cards have been read, so a failed read keeps the old catalogue
// and its counts. Cards are held by shared pointer: those handed out earlier outlive the clear,
// but still carry the old data.
void CardManager::ReadCards(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("card_data", node) || !node) return;
    auto cards = ReplyReads::Read<std::map<int, Card>>(node);
    if (!cards) return;
    _cards.clear();
    ComboCardCount = 0;
    RegularCardCount = 0;
    for (auto& [id, card] : *cards) {
        // Hidden cards are in neither count, and commanders are left out of both, yet all of them
        // are stored.
        if (card.CardType() == CardType::Combo) {
            if (!card.IsHidden()) ++ComboCardCount;
        } else if (card.CardType() != CardType::Commander && !card.IsHidden()) {
            ++RegularCardCount;
        }
        // The cards come in id order: each goes at the end.
        _cards.emplace_hint(_cards.end(), id, std::make_shared<const Card>(std::move(card)));
    }
}

// Besides the table itself this builds the index behind the fusion getters: for each rarity, the
// lowest level of each fusion tier. With levels 1 and 2 in tier 1 and levels 3 and 4 in tier 2,
// the index is 1 to 1 and 2 to 3.
void CardManager::ReadLevels(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("card_level_data", node) || !node) return;
    auto levels = ReplyReads::Read<LevelTable>(node);
    if (!levels) return;
    std::map<int, std::map<int, int>> fusion;
    for (const auto& [rarity, byLevel] : *levels) {
        std::map<int, int>& tiers = fusion[rarity];
        for (const auto& [level, row] : byLevel) {
            auto [it, added] = tiers.emplace(row.FusionLevel, level);
            // Taking the minimum makes the result independent of the order in which the levels are
            // visited.
            if (!added) it->second = std::min(it->second, level);
        }
    }
    // Table and index are replaced together, after the index is complete, because the fusion
    // getters use both and they must describe the same reply.
    _cardLevels = std::move(*levels);
    _fusionLevels = std::move(fusion);
    // A reply that comes after the shut-down does not start the catalogue again.
    if (_status != TManagerStatus::Shutdown) _status = TManagerStatus::Started;
}

// Null means either that the level table has not arrived (or the manager was shut down) or that
// the id is unknown. Both cases are logged, so callers need only handle the null.
CardManager::CardPtr CardManager::GetCardByID(int cardID) const {
    if (_status != TManagerStatus::Started) {
        SLog::Data::Error("CardManager is not yet initialized");
        return nullptr;
    }
    const auto it = _cards.find(cardID);
    if (it == _cards.end()) {
        SLog::Data::Error("No card found with ID \"{0}\"", cardID);
        return nullptr;
    }
    return it->second;
}

std::string CardManager::getCardName(int cardID) const {
    const CardPtr card = GetCardByID(cardID);
    return card ? card->Name() : std::string();
}

// An unknown skill gives -1.
int CardManager::getSkillOrder(const std::string& skillID) const {
    const Quobbly::Data::SkillType* type = GetSkillTypeByID(skillID);
    return type ? type->Order : -1;
}

// In id order, hidden cards included.
std::vector<CardManager::CardPtr> CardManager::GetAllCards() const {
    std::vector<CardPtr> out;
    out.reserve(_cards.size());
    for (const auto& [id, card] : _cards) out.push_back(card);
    return out;
}

// Leaves out hidden cards and the four types listed here; combos and commanders have getters of
// their own below.
std::vector<CardManager::CardPtr> CardManager::GetAttainableCards() const {
    std::vector<CardPtr> out;
    for (const auto& [id, card] : _cards) {
        const CardType type = card->CardType();
        if (card->IsHidden() || type == CardType::Commander || type == CardType::Combo ||
            type == CardType::UpgradeBoost || type == CardType::Defense) {
            continue;
        }
        out.push_back(card);
    }
    return out;
}

std::vector<CardManager::CardPtr> CardManager::GetComboCards() const {
    std::vector<CardPtr> out;
    for (const auto& [id, card] : _cards) {
        if (card->CardType() == CardType::Combo && !card->IsHidden()) out.push_back(card);
    }
    return out;
}

// A commander counts as attainable when the commander store has a row for it; the hidden flag
// plays no part. Before a store has arrived the list is empty.
std::vector<CardManager::CardPtr> CardManager::GetAttainableCommanderCards() const {
    std::vector<CardPtr> out;
    for (const auto& [id, card] : _cards) {
        if (card->CardType() == CardType::Commander && GetCommanderUnlockData(id) != nullptr)
            out.push_back(card);
    }
    return out;
}

std::vector<Quobbly::Data::RecycledCardData> CardManager::GetRecycledCards() const {
    std::vector<Quobbly::Data::RecycledCardData> out;
    for (const auto& entry : _buyback) {
        // Entries with nothing left to buy back stay in the table but are not listed.
        if (entry.Count > 0) out.push_back(entry);
    }
    return out;
}

// Filters the catalogue by the feature's criteria, then orders it by a text key of group, inverted
// rarity and name. A criterion that is 0 or an empty list does not restrict anything.
std::vector<CardManager::CardPtr> CardManager::GetAllCardsByFeature(const ServiceStoreFeatureData& feature,
                                                                    std::int64_t now) const {
    std::vector<std::pair<std::string, CardPtr>> keyed;
    for (const auto& [id, card] : _cards) {
        if (feature.RarityMin != 0 && card->Rarity < feature.RarityMin) continue;
        if (feature.RarityMax != 0 && card->Rarity > feature.RarityMax) continue;
        const auto has = [](const auto& list, const auto& value) {
            return std::find(list.begin(), list.end(), value) != list.end();
        };
        if (!feature.Sets.empty() && !has(feature.Sets, card->CardSet)) continue;
        if (!feature.IPs.empty() && !has(feature.IPs, card->IP)) continue;
        // The position of the first of the feature's traits that the card has; it later serves as
        // the group, so cards follow the order in which the feature lists its traits.
        std::optional<std::size_t> firstTrait;
        for (std::size_t i = 0; i < feature.Traits.size() && !firstTrait; ++i) {
            if (has(card->Traits, feature.Traits[i])) firstTrait = i;
        }
        if (!feature.Traits.empty() && !firstTrait) continue;
        std::string group;
        // IPs take precedence over traits for grouping; with neither, cards are grouped by age,
        // and "new-" sorts before "old-" as text.
        if (!feature.IPs.empty()) {
            group = std::to_string(card->IP);
        } else if (!feature.Traits.empty()) {
            // Holds a value here, since cards without a matching trait were skipped above.
            group = std::to_string(*firstTrait);
        } else {
            group = now - card->ReleaseTime < kNewCardSeconds ? "new-" : "old-";
        }
        // Subtracting from 99 puts the higher rarity first in an ascending sort: rarity 5 gives
        // "94" and rarity 4 gives "95". An IP of 12 and rarity 5 make the key "12-94-" followed by
        // the name.
        keyed.emplace_back(group + "-" + std::to_string(99 - card->Rarity) + "-" + card->Name(), card);
    }
    // Cards with equal keys stay in id order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<CardPtr> out;
    out.reserve(keyed.size());
    for (auto& [key, card] : keyed) out.push_back(std::move(card));
    return out;
}

// Takes the cards of the active challenge, or those of the upcoming one if the active one lists
// none.
std::vector<int> CardManager::GetClashCardsIDs() const {
    const IChallengeEffects* events = IChallengeEffects::Current();
    if (!events) return {};
    const auto affected = [](const IChallengeEffects::Effects& effects) {
        std::vector<int> ids;
        for (const auto& effect : effects) {
            if (effect && effect->AffectedCards)
                ids.insert(ids.end(), effect->AffectedCards->begin(), effect->AffectedCards->end());
        }
        return ids;
    };
    std::vector<int> listed = affected(events->ActiveChallengeBGE());
    if (listed.empty()) listed = affected(events->UpcomingChallengeBGE());
    std::vector<int> out;
    // Walking the catalogue instead of the list yields each id once, in id order, and drops ids
    // that have no card.
    for (const auto& [id, card] : _cards) {
        if (std::find(listed.begin(), listed.end(), id) != listed.end()) out.push_back(id);
    }
    return out;
}

std::vector<CardManager::CardPtr> CardManager::GetClashCards() const {
    std::vector<CardPtr> out;
    // The ids were just taken from _cards, so at() finds each of them.
    for (int id : GetClashCardsIDs()) out.push_back(_cards.at(id));
    return out;
}

// Order and duplicates of the input are kept. Cards without a definition are dropped, with the
// error logged by GetCardByID. The bool has no effect.
std::vector<CardManager::CardPtr> CardManager::BuildFromCardData(const std::vector<ServiceCardData>& cards,
                                                                 bool) const {
    std::vector<CardPtr> out;
    for (const ServiceCardData& owned : cards) {
        if (CardPtr card = GetCardByID(owned.CardID)) out.push_back(std::move(card));
    }
    return out;
}

std::optional<Quobbly::Data::CardLevelStats> CardManager::GetCardStats(int cardID, int level) const {
    const CardPtr card = GetCardByID(cardID);
    if (!card) return std::nullopt;
    return card->getLevel(level);
}

// A 0 can also mean that the card or its stats were not found; GetCardStats tells the two apart.
int CardManager::getCardAttack(int cardID, int level) const {
    const auto stats = GetCardStats(cardID, level);
    return stats ? stats->Attack : 0;
}

int CardManager::getCardHealth(int cardID, int level) const {
    const auto stats = GetCardStats(cardID, level);
    return stats ? stats->Health() : 0;
}

int CardManager::getCardRarity(int cardID) const {
    const CardPtr card = GetCardByID(cardID);
    // An unknown card passes for rarity 1, which getRarityString names "Common".
    return card ? card->Rarity : 1;
}

int CardManager::GetMaxLevel(int cardID) const {
    const CardPtr card = GetCardByID(cardID);
    return card ? card->MaxLevel() : 0;
}

bool CardManager::IsUpgradeBoost(int cardID) const {
    const CardPtr card = GetCardByID(cardID);
    return card && card->CardType() == CardType::UpgradeBoost;
}

// An unknown trait is reported as a failure, whereas GetUnitIPByID returns null without a report.
const Quobbly::Data::UnitTrait* CardManager::GetTraitByID(const std::string& traitID) const {
    const auto it = _traits.find(traitID);
    if (it == _traits.end()) {
        VyxDebug::Fail("No data found for trait ID " + traitID);
        return nullptr;
    }
    return &it->second;
}

const Quobbly::Data::UnitIP* CardManager::GetUnitIPByID(int ipID) const {
    const auto it = _ips.find(ipID);
    return it != _ips.end() ? &it->second : nullptr;
}

bool CardManager::IsVisibleSet(int setID) const {
    // Zero and negative ids are answered without a log entry; only an unknown positive id is an
    // error.
    if (setID <= 0) return false;
    const auto it = _sets.find(setID);
    if (it == _sets.end()) {
        SLog::Data::Error("Unknown card set {0}", setID);
        return false;
    }
    return it->second.Visible();
}

std::vector<int> CardManager::GetAllTypeIDs() const {
    std::vector<int> out;
    for (const auto& [id, ip] : _ips) out.push_back(id);
    return out;
}

std::vector<std::string> CardManager::GetAllTraitIDs(bool includeHidden) const {
    std::vector<std::string> out;
    for (const auto& [id, trait] : _traits) {
        if (includeHidden || !trait.Hidden) out.push_back(id);
    }
    return out;
}

std::vector<std::string> CardManager::getAllSkillIDs(bool includeHidden) const {
    std::vector<std::string> out;
    for (const auto& [id, type] : _skillTypes) {
        if (includeHidden || !type.Hidden()) out.push_back(id);
    }
    return out;
}

const Quobbly::Data::ServiceFoilDefinitionData* CardManager::GetFoil(int foilID) const {
    const auto it = _foils.find(foilID);
    return it != _foils.end() ? &it->second : nullptr;
}

// Null both when no commander store has arrived and when the store has no row for the card.
const ServiceCommanderUnlockData* CardManager::GetCommanderUnlockData(int cardID) const {
    if (!_commanderStore) return nullptr;
    const auto it = _commanderStore->find(cardID);
    return it != _commanderStore->end() ? &it->second : nullptr;
}

bool CardManager::IsCommanderUnlocked(int cardID) const {
    const ServiceCommanderUnlockData* unlock = GetCommanderUnlockData(cardID);
    if (!unlock) return false;
    const IArenaStanding* arena = IArenaStanding::Current();
    // Without an arena standing the player counts as level 0, so only commanders that require no
    // level are unlocked.
    return (arena ? arena->PlayerArenaLevel() : 0) >= unlock->PVPLevelReq;
}

int CardManager::CommanderLevelMaxXP(int level) const {
    if (!_heroTokenRequirements) return 0;
    // The table is keyed by the level to be reached: at level 3 the row of level 4 applies.
    // Without such a row, as at the top level, the result is 0.
    const auto it = _heroTokenRequirements->find(level + 1);
    return it != _heroTokenRequirements->end() ? it->second : 0;
}

std::string CardManager::getRarityString(int rarity) {
    static constexpr const char* kNames[] = {"Common", "Rare", "Epic", "Legendary", "Mythic"};
    return rarity >= 1 && rarity <= 5 ? kNames[rarity - 1] : "???";
}

// A rarity outside the list takes the first colour, so the list must have at least one entry.
engine::Color CardManager::getRarityColor(int rarity) const {
    return rarity >= 1 && rarity <= static_cast<int>(RarityColors.size()) ? RarityColors[rarity - 1]
                                                                          : RarityColors[0];
}

std::shared_ptr<const engine::TemplateBuilder> CardManager::GetFoilEffectPrefab(int foilID) const {
    const Quobbly::Data::ServiceFoilDefinitionData* foil = GetFoil(foilID);
    // An unknown foil and a foil without an asset name both end up empty here and get the default
    // effect.
    std::string asset = foil ? foil->AssetName.value_or(std::string()) : std::string();
    if (asset.empty()) {
        SLog::Manager::Error("Foil {0} has no valid foil asset assigned, using default", foilID);
        asset = "FoilEffect";
    }
    return Quobbly::Utils::ResourceCache::Load<engine::TemplateBuilder>("Prefabs/" + asset);
}

// The result points into the level table and is null, with a logged error, when there is no table,
// rarity or level to match.
const CardLevel* CardManager::FindLevel(int rarity, int level) const {
    if (_cardLevels) {
        const auto byRarity = _cardLevels->find(rarity);
        if (byRarity != _cardLevels->end()) {
            const auto row = byRarity->second.find(level);
            if (row != byRarity->second.end()) return &row->second;
        }
    }
    SLog::Data::Error("No level {0} of rarity {1} in the level table", level, rarity);
    return nullptr;
}

// 0 stands for a missing row; GetPrevFusionLevel treats such a tier as none.
int CardManager::GetFusionLevel(int rarity, int level) const {
    const CardLevel* row = FindLevel(rarity, level);
    return row ? row->FusionLevel : 0;
}

int CardManager::GetMaxFusionLevel(int rarity, int maxLevel) const {
    return GetFusionLevel(rarity, maxLevel);
}

// Returns the first level of the next higher tier, or 0 if there is none. With levels 1 and 2 in
// tier 1 and levels 3 and 4 in tier 2, level 2 gives 3 and level 4 gives 0.
int CardManager::GetNextFusionLevel(int rarity, int level, int maxLevel) const {
    if (level >= maxLevel) return 0;
    const int tier = GetFusionLevel(rarity, level);
    if (!_fusionLevels) return 0;
    const auto tiers = _fusionLevels->find(rarity);
    if (tiers == _fusionLevels->end()) return 0;
    // upper_bound finds the next tier present even if the tier numbers have gaps.
    const auto next = tiers->second.upper_bound(tier);
    return next != tiers->second.end() ? next->second : 0;
}

// Returns the level at which the current tier begins, not one from the tier before: with levels 3
// and 4 in tier 2, both give 3. Whenever the tier can't be determined the answer is 1, so the
// display arithmetic counts from the first level.
int CardManager::GetPrevFusionLevel(int rarity, int level) const {
    if (level <= 1) return 1;
    const int tier = GetFusionLevel(rarity, level);
    if (tier <= 0 || !_fusionLevels) return 1;
    const auto tiers = _fusionLevels->find(rarity);
    if (tiers == _fusionLevels->end()) return 1;
    const auto first = tiers->second.find(tier);
    return first != tiers->second.end() ? first->second : 1;
}

// Counts the level within its own tier, starting at 1: level 4 in a tier that begins at 3 shows as
// 4 - 3 + 1 = 2.
int CardManager::GetDisplayLevel(int rarity, int level) const {
    return level - GetPrevFusionLevel(rarity, level) + 1;
}

// The number of levels in the current tier. With tiers beginning at 1 and 3 and a maximum of 4,
// level 1 gives 3 - 1 = 2. Level 4 has no next tier, so one past the maximum stands in for its
// start: 5 - 3 = 2.
int CardManager::GetDisplayMaxLevel(int rarity, int level, int maxLevel) const {
    const int next = GetNextFusionLevel(rarity, level, maxLevel);
    return (next == 0 ? maxLevel + 1 : next) - GetPrevFusionLevel(rarity, level);
}

// Ready means that the very next level opens a new tier: if tier 2 begins at level 3, a card at
// level 2 is ready and one at level 1 is not. At the maximum level the next tier is 0, which never
// matches. Mythic cards are excluded outright.
bool CardManager::IsFusionReady(const ServiceCardData& card) const {
    const CardPtr definition = GetCardByID(card.CardID);
    if (!definition || definition->Rarity == static_cast<int>(Quobbly::Data::CardRarity::Mythic))
        return false;
    return GetNextFusionLevel(definition->Rarity, card.Level, definition->MaxLevel()) == card.Level + 1;
}

bool CardManager::IsFusionReady(const InventoryCard& card) const {
    return IsFusionReady(ServiceCardData(card));
}

// Costs[i] is the price of the step from level i to i + 1, and the target level's own entry is not
// included. With costs 10, 20, 30, 40, going from 1 to 3 adds 20 + 30 = 50. Steps beyond the end
// of the list add nothing, and a missing table or rarity gives 0.
int CardManager::SumCosts(const std::optional<std::map<int, ServiceCardUpgradeCostData>>& table, int rarity,
                          int currentLevel, int targetLevel) {
    if (!table) return 0;
    const auto row = table->find(rarity);
    if (row == table->end()) return 0;
    // A target of 0 asks for a single step: from level 1 in that example, 20.
    if (targetLevel == 0) targetLevel = currentLevel + 1;
    std::int64_t sum = 0;  // the server's costs may add up beyond an int
    const std::vector<int>& costs = row->second.Costs;
    // A negative level starts at entry 0, which keeps the index within the list.
    for (int i = std::max(currentLevel, 0); i < targetLevel && i < static_cast<int>(costs.size()); ++i) {
        sum += costs[i];
    }
    const std::optional<int> total = engine::Narrow<int>(sum);
    if (!total)
        SLog::Manager::Error("CardManager: upgrade costs of rarity " + std::to_string(rarity) +
                             " add up beyond an int");
    // A sum that does not fit gives 0, the same value as no cost; only the log tells them apart.
    return total.value_or(0);
}

int CardManager::GetCardUpgradeCost(int rarity, int currentLevel, int targetLevel) const {
    return SumCosts(_upgradeCosts, rarity, currentLevel, targetLevel);
}

int CardManager::GetCardUpgradeSoftCurrencyCost(int rarity, int currentLevel, int targetLevel) const {
    return SumCosts(_upgradeScCosts, rarity, currentLevel, targetLevel);
}

// Converts the upgrade cost at the given rate and rounds up, so a fraction is charged as a whole
// unit: 0.5 times 101 is 50.5 and becomes 51. If the upgrade cost is 0 because its row is missing,
// so is this price.
int CardManager::GetInstantCardUpgradeCost(int rarity, int currentLevel, int targetLevel,
                                           float scPerWatt) const {
    const double price =
        static_cast<double>(scPerWatt) * GetCardUpgradeCost(rarity, currentLevel, targetLevel);
    const std::optional<int> cost = engine::Narrow<int>(std::ceil(price));
    if (!cost)
        SLog::Manager::Error("CardManager: the instant upgrade cost " + std::to_string(price) +
                             " does not fit an int");
    return cost.value_or(0);
}

// The level itself is the index into the row, and nothing is summed. A level outside the row, or
// an unknown rarity, is worth 0.
int CardManager::GetCardRecycleValue(int rarity, int level) const {
    if (!_recycleValues) return 0;
    const auto row = _recycleValues->find(rarity);
    if (row == _recycleValues->end() || level < 0 || level >= static_cast<int>(row->second.Costs.size())) {
        return 0;
    }
    return row->second.Costs[level];
}

// Rarity comes from the catalogue, not from the owned card, so a card without a definition is
// worth 0.
int CardManager::GetCardRecycleValue(const ServiceCardData& card) const {
    const CardPtr definition = GetCardByID(card.CardID);
    return definition ? GetCardRecycleValue(definition->Rarity, card.Level) : 0;
}

int CardManager::GetCardRecycleValue(const InventoryCard& card) const {
    const CardPtr definition = GetCardByID(card.UnitId);
    return definition ? GetCardRecycleValue(definition->Rarity, card.Level) : 0;
}
