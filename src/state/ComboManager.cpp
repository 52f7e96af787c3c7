/*
 * Turns server replies into the combo recipe book and the player's owned combos, and works out
 * preview cards for recipes. OnAPIResponse drives the loading: new recipes replace the whole book,
 * while owned records replace the inventory or are merged into it, and both of these routes end in
 * UpdateComboInventory, which rebuilds the indexes and announces the change. Lookups by pair go
 * through a ComboRecipe key; lookups by card return lists the manager keeps. Previews read the
 * card catalogue and, when there is one, the player's configuration.
 */
#include "state/ComboManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/CrashReports.h"
#include "engine/Narrow.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/TimeManager.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "state/ReplyReads.h"

namespace {

// A number of the preview worked out from the server's stats and multipliers; one that does not fit
// an int is logged and `fallback` stands for it.
template <class From>
int Fit(From value, int fallback, const std::string& what) {
    const std::optional<int> fits = engine::Narrow<int>(value);
    if (!fits)
        SLog::Manager::Error("ComboManager: " + what + " does not fit an int; using " +
                             std::to_string(fallback));
    return fits.value_or(fallback);
}

// ceil(multiplier * base * (stat1 + stat2)), in float as the stats are scaled elsewhere.
int ScaledStat(float multiplier, float base, int stat1, int stat2, const std::string& what) {
    // Added in 64 bits, because two large stats could overflow an int before the conversion to
    // float.
    const float sum = static_cast<float>(std::int64_t{stat1} + stat2);
    return Fit(std::ceil(multiplier * (base * sum)), std::max(stat1, stat2), what);
}

}  // namespace

using Quobbly::Data::Card;
using Quobbly::Data::CardLevelStats;
using Quobbly::Data::CardUpgrade;
using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

void ComboManager::Startup() {
    Messenger::Broadcast<std::string>("LOADING_EVENT", "Loading combo data...");
    // Registration does not wait for data: until combo_data has been read the lookups find
    // nothing, although the status is already Started.
    IComboCatalog::SetCurrent(this);
    _status = TManagerStatus::Started;
}

void ComboManager::Shutdown() {
    // Clears the registration only if it is still this manager's, so a catalogue registered in the
    // meantime stays in place.
    if (IComboCatalog::Current() == this) IComboCatalog::SetCurrent(nullptr);
    _status = TManagerStatus::Shutdown;
}

void ComboManager::OnAPIResponse(JSONObject& response) {
    if (JSONObjectPtr node; response.TryGetField("combo_data", node) && node) {
        // A block that cannot be read counts as an empty list, which empties the book.
        LoadComboData(ReplyReads::Read<std::vector<Combo>>(node).value_or(std::vector<Combo>{}));
        // The largest blocks of the reply: parsed again from their text by whoever reads them next.
        node->Clear();
    }
    bool inventoryChanged = false;
    if (JSONObjectPtr node; response.TryGetField("user_combos", node) && node) {
        UpdateComboInventory(JSONObjectExtension_ServiceData::ToJSONList<ServiceComboCardData>(node));
        node->Clear();
        inventoryChanged = true;
    }
    // Read after the full list, so that a reply carrying both has its partial records merged into
    // the new inventory and not overwritten by it.
    if (JSONObjectPtr node; response.TryGetField("user_combos_partial", node) && node) {
        ApplyPartialCombos(JSONObjectExtension_ServiceData::ToJSONList<ServiceComboCardData>(node));
        node->Clear();
        inventoryChanged = true;
    }
    ReadMasteryStats(response);
    // The read stands first in the condition on purpose: with the operands swapped, a reply that
    // leaves the inventory unchanged would skip its mastery list.
    if (!ReadUserComboMastery(response) && inventoryChanged) {
        // New owned records keep the levels of the last mastery list.
        for (const auto& [comboCardID, level] : _userComboMastery) ApplyMasteryLevel(comboCardID, level);
    }
    ReadResearchTimes(response);
    ReadMasteryLevels(response);
}

// The list and the lookups share one object per recipe, so they are cleared and refilled together;
// clearing only some would leave recipes of the old book reachable.
void ComboManager::LoadComboData(std::vector<Combo> combos) {
    SLog::Manager::Info("combo data starting to load...");
    _Combos.clear();
    _comboLookup.clear();
    _comboComponentLookup.clear();
    _comboResultLookup.clear();
    _Combos.reserve(combos.size());
    for (Combo& combo : combos) {
        auto recipe = std::make_shared<Combo>(std::move(combo));
        const ComboRecipe key(recipe->comboCard1ID(), recipe->comboCard2ID());
        // When the pair is already present, emplace leaves the entry alone and points at it, so
        // the warning can name both recipes before the overwrite. The earlier recipe leaves only
        // the pair lookup; it stays in _Combos and in the component and result lists.
        auto [at, added] = _comboLookup.emplace(key, recipe);
        if (!added) {
            SLog::Manager::Warn("Recipe {0} repeats the pair of {1}; the later one is kept",
                                recipe->ToString(), at->second->ToString());
            at->second = recipe;
        }
        _comboComponentLookup[recipe->comboCard1ID()].push_back(recipe);
        // A card combined with itself is listed once: the pair (7, 7) goes under 7 a single time,
        // the pair (7, 9) under both 7 and 9.
        if (recipe->comboCard2ID() != recipe->comboCard1ID())
            _comboComponentLookup[recipe->comboCard2ID()].push_back(recipe);
        _comboResultLookup[recipe->resultCardID].push_back(recipe);
        // Has to be the last use, since the move leaves recipe null.
        _Combos.push_back(std::move(recipe));
    }
    SLog::Manager::Info(std::to_string(_Combos.size()) + " combos loaded");
}

void ComboManager::UpdateComboInventory(std::vector<ComboCardPtr> combos) {
    // The loop below and ApplyPartialCombos dereference the inventory's entries without a check,
    // so nulls are dropped before anything is stored.
    std::erase(combos, nullptr);
    _ComboInventory = std::move(combos);
    _researchedComboCount = static_cast<int>(_ComboInventory.size());
    engine::CrashReports::SetCustomKey("combo_count", std::to_string(_researchedComboCount));
    _comboInventoryByCardID.clear();
    _comboInventoryLookup.clear();
    for (const ComboCardPtr& card : _ComboInventory) {
        _comboInventoryByCardID[card->CardID].push_back(card);
        auto [at, added] =
            _comboInventoryLookup.emplace(ComboRecipe(card->ComboCard1ID, card->ComboCard2ID), card);
        // Only the pair lookup settles on the later record; the list by card id and the count keep
        // both.
        if (!added) {
            SLog::Manager::Warn("Owned combo {0} repeats the pair ({1}, {2}); the later one is kept",
                                card->CardID, card->ComboCard1ID, card->ComboCard2ID);
            at->second = card;
        }
    }
    // Sent after the indexes are rebuilt, so a listener that looks up a combo finds the new
    // inventory.
    Messenger::Broadcast("COMBO_INVENTORY_UPDATED");
}

// Merges into a copy and hands it to UpdateComboInventory, so the indexes are rebuilt once for the
// whole batch. A replaced record moves to the end: with A and B owned, a new record for A's pair
// gives B, A. Of two records for one pair in the same batch the later one stays, as the search
// also sees those just added.
void ComboManager::ApplyPartialCombos(const std::vector<ComboCardPtr>& records) {
    std::vector<ComboCardPtr> combos = _ComboInventory;
    for (const ComboCardPtr& record : records) {
        if (!record) continue;
        auto same = std::find_if(combos.begin(), combos.end(), [&record](const ComboCardPtr& owned) {
            return owned->ComboCard1ID == record->ComboCard1ID && owned->ComboCard2ID == record->ComboCard2ID;
        });
        if (same != combos.end()) combos.erase(same);
        combos.push_back(record);
    }
    UpdateComboInventory(std::move(combos));
}

ComboManager::ComboPtr ComboManager::GetComboResult(int a, int b) const {
    auto found = _comboLookup.find(ComboRecipe(a, b));
    return found != _comboLookup.end() ? found->second : nullptr;
}

// The reference stays good only until LoadComboData next clears the lookup; copy the list to keep
// it longer. An unknown card gets the shared empty list.
const ComboManager::ComboList& ComboManager::GetCombosByComboCardID(int cardID) const {
    auto found = _comboComponentLookup.find(cardID);
    return found != _comboComponentLookup.end() ? found->second : _noCombos;
}

const ComboManager::ComboList& ComboManager::GetCombosByResultCardID(int cardID) const {
    auto found = _comboResultLookup.find(cardID);
    return found != _comboResultLookup.end() ? found->second : _noCombos;
}

// As with the recipe lists, the reference does not outlive the next UpdateComboInventory, which a
// partial update also triggers.
const std::vector<ComboManager::ComboCardPtr>& ComboManager::GetComboInventoryByCardID(int cardID) const {
    auto found = _comboInventoryByCardID.find(cardID);
    return found != _comboInventoryByCardID.end() ? found->second : _noComboCards;
}

ComboManager::ComboCardPtr ComboManager::GetComboResultCard(const Combo& recipe) const {
    auto found = _comboInventoryLookup.find(ComboRecipe(recipe.comboCard1ID(), recipe.comboCard2ID()));
    return found != _comboInventoryLookup.end() ? found->second : nullptr;
}

bool ComboManager::IsComboInInventory(int a, int b) const {
    const ComboPtr recipe = GetComboResult(a, b);
    return recipe && IsComboInInventory(*recipe);
}

// Learned covers combos still in research as well as owned ones; a pair without a recipe is
// neither.
bool ComboManager::IsComboLearned(int a, int b) const {
    const ComboPtr recipe = GetComboResult(a, b);
    return recipe && (IsComboInInventory(*recipe) || IsResearchingCombo(*recipe));
}

ComboManager::ComboCardPtr ComboManager::GetComboCardForCombat(const Combo& recipe) const {
    const PlayerManager* player = Managers::Player();
    const auto user = player ? player->UserData() : nullptr;
    // An active combo pass opens the whole book: the card is built afresh from the book's recipe
    // for the pair, even when the player owns that combo. A pair the book lacks gives null here,
    // without falling back to the inventory.
    if (user && user->IsComboPassActive(Now())) {
        const ComboPtr book = GetComboResult(recipe.comboCard1ID(), recipe.comboCard2ID());
        if (!book) return nullptr;
        return std::make_shared<ServiceComboCardData>(*book);
    }
    return GetComboResultCard(recipe);
}

// The average rounded up: rarities 3 and 4 give 4, while 2 and 2 give 2.
int ComboManager::ComboRarity(int rarity1, int rarity2) {
    const float sum = static_cast<float>(std::int64_t{rarity1} + rarity2);
    return Fit(std::ceil(sum * 0.5f), std::max(rarity1, rarity2), "the combo rarity");
}

// Builds a one-level card for the recipe from its parts at the given levels. Null, after a logged
// error, when the catalogue or one of the three cards is missing.
ComboManager::CardPtr ComboManager::CalculatePreviewComboStats(const Combo& recipe, int level1,
                                                               int level2) const {
    const CardManager* catalogue = Managers::Card();
    if (!catalogue) {
        SLog::Manager::Error("ComboManager: no card catalogue for the preview of " + recipe.ToString());
        return nullptr;
    }
    const auto c1 = catalogue->GetCardByID(recipe.comboCard1ID());
    const auto c2 = catalogue->GetCardByID(recipe.comboCard2ID());
    const auto result = catalogue->GetCardByID(recipe.resultCardID);
    if (!c1 || !c2 || !result) {
        SLog::Manager::Error("ComboManager: unknown card in the preview of " + recipe.ToString());
        return nullptr;
    }
    const CardLevelStats s1 = c1->getLevel(level1);
    const CardLevelStats s2 = c2->getLevel(level2);
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    const float base = config ? config->ComboBaseMultiplier : 1.0f;
    const int rarity = ComboRarity(c1->Rarity, c2->Rarity);
    // The result card at the combo's rarity; its multipliers and level-1 skills shape the preview,
    // while the parts supply the stats.
    const Card shape = Card::CloneOf(*result, rarity);

    const int a1 = s1.Attack, a2 = s2.Attack;
    const int h1 = s1.Health(), h2 = s2.Health();
    const std::string name = recipe.ToString();
    // The outer max keeps a combo at least as strong as its stronger part: attacks 5 and 20 at a
    // total multiplier of 0.5 scale to 13, so 20 is used. Health follows the same rule.
    const int attack = std::max(
        ScaledStat(shape.ComboAttackMultiplier, base, a1, a2, "the attack of " + name), std::max(a1, a2));
    const int health = std::max(
        ScaledStat(shape.ComboHealthMultiplier, base, h1, h2, "the health of " + name), std::max(h1, h2));

    // Worked out in 64 bits: the server's stats may add up beyond an int.
    auto cardValue = [catalogue](const CardLevelStats& stats) {
        // Health 10, attack 4 and one skill of power 2 with X 5 give 10 + 12 + 10 = 32.
        std::int64_t value = std::int64_t{stats.Health()} + 3 * std::int64_t{stats.Attack};
        for (const ServiceSkillData& skill : stats.Skills)
            value += std::int64_t{catalogue->getSkillPower(skill.SkillID.value_or(""))} * skill.X;
        return value;
    };
    const int cardValues = Fit(cardValue(s1) + cardValue(s2), 0, "the card values of " + name);

    std::vector<ServiceSkillData> skills;
    for (const ServiceSkillData& skill : shape.getLevel(1).Skills) {
        ServiceSkillData copy = skill;
        // The integer division counts full steps of 100 - P above P. With card values of 260, P 20
        // and V 4, q is 240 / 80 = 3 and X becomes 1 + 3 * 3 = 10. A P of 100 would divide by
        // zero, so q is 0 there and X is 1.
        const std::int64_t q =
            skill.P == 100 ? 0 : (std::int64_t{cardValues} - skill.P) / (100 - std::int64_t{skill.P});
        // Exact in long double, where the product can pass the 64-bit range.
        copy.X = Fit(1.0L + (static_cast<long double>(skill.V) - 1) * static_cast<long double>(q), skill.X,
                     "a skill value of " + name);
        skills.push_back(std::move(copy));
    }
    // CardUpgrade takes health before attack, while GetCardPower takes attack first; a mix-up
    // between two ints would still compile.
    const std::vector<CardUpgrade> levels{
        CardUpgrade(health, attack, std::move(skills), Card::GetCardPower(attack, health))};
    return std::make_shared<Card>(Card::CloneOf(*result, rarity, &levels));
}

// Compares the recipes with both parts at level 1. Higher power wins, then higher rarity; on a
// full tie the earlier recipe stays. Null when no recipe yields a preview.
std::shared_ptr<const Card> ComboManager::GetBestComboCard(int resultCardID) const {
    CardPtr best;
    int bestPower = 0;
    for (const ComboPtr& recipe : GetCombosByResultCardID(resultCardID)) {
        CardPtr preview = CalculatePreviewComboStats(*recipe, 1, 1);
        if (!preview) continue;
        const int power = preview->getLevel(1).Power;
        // The test for a missing best lets the first preview in even if its power is 0, which
        // would not beat the starting value.
        if (!best || power > bestPower || (power == bestPower && preview->Rarity > best->Rarity)) {
            best = std::move(preview);
            bestPower = power;
        }
    }
    return best;
}

engine::Task<GameServiceResponse> ComboManager::FetchUserCombosForCard(int cardID,
                                                                       engine::CancellationToken token) {
    MessageArgs args;
    args.Set("combo_card_id", cardID);
    return SendAsyncOn<GameServiceResponse>(Server.get(), "getCombosForCard", std::move(args), token);
}

// Gives 0 while there is no game clock; GetComboCardForCombat passes the value to the combo pass
// check.
std::int64_t ComboManager::Now() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}
