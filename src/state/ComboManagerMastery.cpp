// Combo mastery: the level table, the player's mastery records and levels, the running mastery
// task and the mastery requests.
#include <algorithm>
#include <charconv>
#include <limits>

#include "core/Managers.h"
#include "core/VyxDebug.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "records/ServiceItemData.h"
#include "records/ServiceUserTaskData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/DeckManager.h"
#include "state/ItemManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectExtension_ServiceData;
using VyxCore::Data::JSONObjectPtr;

namespace {

// A member name that is a whole decimal integer.
std::optional<int> IntKey(std::string_view key) {
    // Accepts only a name that parses in full: "12" gives 12, while "12a", an empty name or a
    // number too large for int gives nullopt. A leading minus is read, a leading plus or blank is
    // not.
    int value = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (error != std::errc() || end != key.data() + key.size() || key.empty()) return std::nullopt;
    return value;
}

}  // namespace

// Merges into the held records: a combo the reply doesn't mention keeps its old one. A replaced
// record is a new object, so a pointer handed out earlier still shows the old values.
void ComboManager::ReadMasteryStats(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("user_combo_mastery_stats", node) || !node) return;
    for (ComboCardPtr& record : JSONObjectExtension_ServiceData::ToJSONList<ServiceComboCardData>(node)) {
        if (!record) continue;
        // The id is read before the record is moved from, because the order list below still needs
        // it.
        const int id = record->CardID;
        auto [at, added] = _MasteryCombos.insert_or_assign(id, std::move(record));
        // Only a first insert extends the order, so each id is listed once and a replaced record
        // keeps its place.
        if (added) _masteryOrder.push_back(id);
    }
}

// Returns whether the reply carried the field, even if it was empty. The levels are rebuilt from
// scratch, while the cards and records are only touched for the ids listed. Within one reply
// ReadMasteryStats has to run first, or ApplyMasteryLevel finds no record for a new combo and
// reports a failure.
bool ComboManager::ReadUserComboMastery(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("user_combo_mastery", node) || !node) return false;
    _userComboMastery.clear();
    const auto keys = node->keys();
    const auto values = node->list();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const std::optional<int> comboCardID = IntKey(keys[i]);
        if (!comboCardID) continue;
        const int level = JSONUtils::ToJSONInt(values[i], "level", 0);
        if (level < 1) continue;
        ApplyMasteryLevel(*comboCardID, level);
        // Kept even when ApplyMasteryLevel found no record, so this map can know a combo that
        // _MasteryCombos doesn't.
        _userComboMastery[*comboCardID] = level;
    }
    return true;
}

// Adds or overwrites single levels; a level that the reply leaves out stays. The map is sorted by
// level, so its last key is the highest: levels 1, 2 and 5 give a maximum of 5.
void ComboManager::ReadMasteryLevels(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("combo_mastery_levels", node) || !node) return;
    const auto keys = node->keys();
    const auto values = node->list();
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) {
        const std::optional<int> level = IntKey(keys[i]);
        if (!level) continue;
        _comboMasteryLevelsData[*level] = ServiceComboMasteryData(values[i]);
    }
    // An empty table keeps the highest level at 0: nothing can be mastered.
    _maxComboMasteryLevel = _comboMasteryLevelsData.empty() ? 0 : _comboMasteryLevelsData.rbegin()->first;
}

// Writes the level into the shared card objects, so whoever holds one sees it at once. The owned
// cards come first and are updated even when the mastery record turns out to be missing.
void ComboManager::ApplyMasteryLevel(int comboCardID, int level) {
    for (const ComboCardPtr& card : GetComboInventoryByCardID(comboCardID)) card->MasteryLevel = level;
    auto record = _MasteryCombos.find(comboCardID);
    if (record == _MasteryCombos.end()) {
        VyxDebug::Fail("Failed to update mastery level for {0} to {1}, combo not found in mastery inventory",
                       comboCardID, level);
        return;
    }
    record->second->MasteryLevel = level;
}

// The pointer refers into the level map and stays valid while the entry exists, but a later
// ReadMasteryLevels may overwrite what it points to.
const ServiceComboMasteryData* ComboManager::MasteryLevel(int level) const {
    auto found = _comboMasteryLevelsData.find(level);
    return found != _comboMasteryLevelsData.end() ? &found->second : nullptr;
}

// Unlike the other level getters, this one asserts on an unknown level, so callers check the range
// first, as MasteryAvailable does.
int ComboManager::GetMasteryCost(int level) const {
    const ServiceComboMasteryData* data = MasteryLevel(level);
    VyxDebug::Assert(data != nullptr, "The requested combo mastery level is invalid: {0}", level);
    return data ? data->Cost : 0;
}

float ComboManager::GetMasteryTime(int level) const {
    const ServiceComboMasteryData* data = MasteryLevel(level);
    // The table holds days and callers get seconds: 0.5 becomes 43200.
    return data ? data->Time * 86400.0f : 0.0f;
}

float ComboManager::GetMasteryBoost(int level) const {
    const ServiceComboMasteryData* data = MasteryLevel(level);
    return data ? data->Boost : 0.0f;
}

bool ComboManager::LevelCanBeUpgradedWithItem(int level) const {
    const ServiceComboMasteryData* data = MasteryLevel(level);
    return data && data->ItemCost > 0 && data->ItemCostId > 0;
}

int ComboManager::GetItemCostToUpgradeLevel(int level) const {
    const ServiceComboMasteryData* data = MasteryLevel(level);
    return data ? data->ItemCost : 0;
}

// Here 0 means that no level has an item price. Prices of 0 are skipped, so costs of 0, 5 and 3
// give 3.
int ComboManager::GetMinimumCostToUpgradeWithItem() const {
    int lowest = 0;
    for (const auto& [level, data] : _comboMasteryLevelsData)
        if (data.ItemCost > 0 && (lowest == 0 || data.ItemCost < lowest)) lowest = data.ItemCost;
    return lowest;
}

ComboManager::ComboCardPtr ComboManager::GetComboMasteryCard(int comboCardID) const {
    auto found = _MasteryCombos.find(comboCardID);
    return found != _MasteryCombos.end() ? found->second : nullptr;
}

// Works on a copy because the records are shared; setting the stats on the held one would change
// it for every other holder.
ComboManager::ComboCardPtr ComboManager::GetNextMasteryStats(int comboCardID) const {
    const ComboCardPtr record = GetComboMasteryCard(comboCardID);
    if (!record) return nullptr;
    auto copy = std::make_shared<ServiceComboCardData>(*record);
    copy->SetStats(record->NextMaxStats);
    return copy;
}

// Changes the shared record itself, so the switch to the highest stats remains visible to later
// GetComboMasteryCard callers.
ComboManager::ComboCardPtr ComboManager::GetMaxStatsForCombo(int comboCardID) {
    const ComboCardPtr record = GetComboMasteryCard(comboCardID);
    if (record) record->SetStats(record->MaxStats);
    return record;
}

// Returns the held records as they are, in the order they were first stored, without switching
// their stats. Ids unknown to the card catalogue are left out, and without a catalogue the list is
// empty.
std::vector<ComboManager::ComboCardPtr> ComboManager::GetMaxMasteryStatsInDeckAndInventory() const {
    std::vector<ComboCardPtr> records;
    const CardManager* catalogue = Managers::Card();
    for (int id : _masteryOrder) {
        if (!catalogue || !catalogue->GetCardByID(id)) continue;
        // The lookup relies on every id in _masteryOrder having an entry in _MasteryCombos, so the
        // two have to be changed together.
        records.push_back(_MasteryCombos.at(id));
    }
    return records;
}

// Tries each pair of positions once, so four cards make six lookups. A card is not paired with
// itself, but two copies of it in the list are.
std::vector<ComboManager::ComboCardPtr> ComboManager::GetPossibleCombosForCards(
    const std::vector<InventoryCard>& cards) const {
    std::vector<ComboCardPtr> records;
    const CardManager* catalogue = Managers::Card();
    if (!catalogue) return records;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const ComboPtr recipe = GetComboResult(cards[i].UnitId, cards[j].UnitId);
            if (!recipe) continue;
            const ComboCardPtr record = GetComboMasteryCard(recipe->resultCardID);
            if (!record || !catalogue->GetCardByID(recipe->resultCardID)) continue;
            // Different recipes can produce the same card; only the first hit is listed, which
            // keeps the result free of duplicates.
            const bool listed =
                std::any_of(records.begin(), records.end(),
                            [&record](const ComboCardPtr& held) { return held->CardID == record->CardID; });
            if (!listed) records.push_back(record);
        }
    }
    return records;
}

std::vector<ComboManager::ComboCardPtr> ComboManager::GetMaxMasteryStatsInDeck() const {
    const DeckManager* decks = Managers::Deck();
    return decks ? GetPossibleCombosForCards(decks->GetCardsInDeck(decks->CurrentDeckID()))
                 : std::vector<ComboCardPtr>{};
}

// Both ingredients come from outside the current deck, so a pair that mixes a deck card with
// another one is not tried here.
std::vector<ComboManager::ComboCardPtr> ComboManager::GetMaxMasteryStatsNotInDeck() const {
    const DeckManager* decks = Managers::Deck();
    return decks ? GetPossibleCombosForCards(decks->GetCardsNotInDeck(decks->CurrentDeckID()))
                 : std::vector<ComboCardPtr>{};
}

// Tasks drops null entries, so the front task can be used without a further check.
std::shared_ptr<ServiceUserTaskData> ComboManager::MasteryTask() const {
    const auto tasks = Tasks(ServiceUserTaskData::TYPE_MASTERY);
    return tasks.empty() ? nullptr : tasks.front();
}

// A mastery task carries the combo card id in TaskID1. The result is null without a task, and also
// when no record is held for that id.
ComboManager::ComboCardPtr ComboManager::GetMasteredCombo() const {
    const auto task = MasteryTask();
    return task ? GetComboMasteryCard(task->TaskID1) : nullptr;
}

// An overdue task is clamped to 0, the same answer as no task at all; IsMasteringCombo tells the
// two apart.
std::int64_t ComboManager::GetMasteryTimeLeft() const {
    const auto task = MasteryTask();
    return task ? std::max<std::int64_t>(0, task->TimeLeft(Now())) : 0;
}

// Tells whether the player holds enough shards for the next level of an owned combo. With a shard
// id of offset + 512, the card is 512; if it is owned at level 2, the price of level 3 is compared
// with the shard count. A mastery that is already running is not considered.
bool ComboManager::MasteryAvailable() const {
    const ItemManager* items = Managers::Items();
    if (!items) return false;
    for (const auto& item : items->UserItems()) {
        if (!item || !item->IsMasteryShard) continue;
        const int comboCardID = item->ItemID - ItemManager::MASTERY_TOKEN_ID_OFFSET;
        for (const ComboPtr& recipe : GetCombosByResultCardID(comboCardID)) {
            const ComboCardPtr owned = GetComboResultCard(*recipe);
            if (!owned) continue;
            const int next = owned->MasteryLevel + 1;
            // Has to come before GetMasteryCost, which asserts on levels outside the table.
            if (next > _maxComboMasteryLevel) continue;
            const int price = GetMasteryCost(next);
            // A price of 0 would be met by any shard count, so such a level doesn't count as
            // available.
            if (price <= 0) continue;
            if (items->GetNumItem(item->ItemID) >= price) return true;
        }
    }
    return false;
}

// Sent without a local check of price or running task, unlike the two requests below.
void ComboManager::StartComboMastery(int comboCardID, bool payWithStones,
                                     Callback<MasterComboResponse> callback) {
    Send(CardMessages::StartComboMastery(comboCardID, payWithStones), std::move(callback));
}

void ComboManager::UpdateComboMastery(Callback<UpdateComboMasteryResponse> callback) {
    const auto task = MasteryTask();
    // An Index of -1 counts as no live task. Nothing is sent then, and the callback is dropped
    // without being called.
    if (!task || task->Index == -1) return;
    Send(CardMessages::UpdateComboMastery(), std::move(callback));
}

void ComboManager::SpeedUpComboMastery(Callback<SpeedUpComboMasteryResponse> callback) {
    const auto task = MasteryTask();
    if (!task || task->Index == -1) return;
    Send(CardMessages::SpeedUpComboMastery(), std::move(callback));
}
