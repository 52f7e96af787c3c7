// Combo research: the research tasks of the player's task list, the slots' research times and the
// research requests.
#include <algorithm>
#include <cmath>

#include "core/AbstractManagers.h"
#include "core/Managers.h"
#include "responses/CardMessages.h"
#include "responses/CardResponses.h"
#include "responses/HeaderResponses.h"
#include "records/ServiceUserTaskData.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"
#include "state/PlayerNeighbours.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

// A missing, null or unreadable field keeps the times already held; a readable one replaces the
// whole list.
void ComboManager::ReadResearchTimes(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("research_times_slot", node) || !node) return;
    if (auto slots = ReplyReads::Read<std::vector<ServiceResearchSlotData>>(node))
        slotsResearchTimes = std::move(*slots);
}

// Shared by the research and mastery queries. It keeps the order of the player's task list, which
// decides what "first task" means to callers, and leaves out null entries so that they can
// dereference freely. Without a player manager the list is empty.
std::vector<std::shared_ptr<ServiceUserTaskData>> ComboManager::Tasks(int type) const {
    std::vector<std::shared_ptr<ServiceUserTaskData>> tasks;
    const PlayerManager* player = Managers::Player();
    if (!player) return tasks;
    for (const auto& task : player->TaskData())
        if (task && task->Type == type) tasks.push_back(task);
    return tasks;
}

std::shared_ptr<ServiceUserTaskData> ComboManager::ResearchTask(int slotIndex) const {
    for (const auto& task : Tasks(ServiceUserTaskData::TYPE_RESEARCH))
        if (task->Slot == slotIndex) return task;
    return nullptr;
}

bool ComboManager::IsResearchingCombo(const Combo& recipe) const {
    // ComboRecipe sorts its two ids, so a task stored as 7 and 3 matches a recipe of 3 and 7.
    const ComboRecipe key(recipe.comboCard1ID(), recipe.comboCard2ID());
    for (const auto& task : Tasks(ServiceUserTaskData::TYPE_RESEARCH))
        if (ComboRecipe(task->TaskID1, task->TaskID2) == key) return true;
    return false;
}

// Maps slot to combo. The combo is null when the book has no recipe for the task's pair, so
// callers have to check the value as well as the key.
std::map<int, ComboManager::ComboPtr> ComboManager::GetResearchedCombos() const {
    std::map<int, ComboPtr> combos;
    if (!VyxCore::AbstractManagers::IsReady()) return combos;
    for (const auto& task : Tasks(ServiceUserTaskData::TYPE_RESEARCH)) {
        // One task per slot is the server's rule; a second one in a slot is reported and left out.
        auto [at, added] = combos.emplace(task->Slot, GetComboResult(task->TaskID1, task->TaskID2));
        // emplace leaves the existing entry alone, so the first task of a slot wins here just as
        // it does in ResearchTask.
        if (!added) SLog::Manager::Warn("Research slot {0} holds more than one research task", task->Slot);
    }
    return combos;
}

// Null means either an empty slot or a pair that has no recipe.
ComboManager::ComboPtr ComboManager::GetResearchedCombo(int slotIndex) const {
    const auto task = ResearchTask(slotIndex);
    return task ? GetComboResult(task->TaskID1, task->TaskID2) : nullptr;
}

std::int64_t ComboManager::GetResearchTimeLeft(int slotIndex) const {
    const auto task = ResearchTask(slotIndex);
    // A finished task would give a negative time and is clamped to 0, which is also the answer for
    // an empty slot.
    return task ? std::max<std::int64_t>(0, task->TimeLeft(Now())) : 0;
}

// Counts tasks rather than distinct slots and isn't clamped: two slots with three tasks give -1.
// Without a player manager both parts are 0.
int ComboManager::ResearchSlotsAvailable() const {
    const PlayerManager* player = Managers::Player();
    const int slots = player ? player->MaxResearchSlots() : 0;
    return slots - static_cast<int>(Tasks(ServiceUserTaskData::TYPE_RESEARCH).size());
}

// Looks only at the result being owned or in research; free slots and owned ingredients are not
// checked.
bool ComboManager::IsResearchAvailable(const Combo& recipe) const {
    return !IsComboInInventory(recipe) && !IsResearchingCombo(recipe);
}

// True when one of the given cards completes an open recipe with cardID. For card 5 and a recipe
// of 5 and 9, the list has to contain 9.
bool ComboManager::IsResearchAvailable(int cardID, const std::vector<ServiceCardData>& cards) const {
    for (const ComboPtr& recipe : GetCombosByComboCardID(cardID)) {
        if (!IsResearchAvailable(*recipe)) continue;
        const int other = cardID == recipe->comboCard1ID() ? recipe->comboCard2ID() : recipe->comboCard1ID();
        if (std::any_of(cards.begin(), cards.end(),
                        [other](const ServiceCardData& card) { return card.CardID == other; }))
            return true;
    }
    return false;
}

// Covers the whole recipe book whether or not the player has the ingredients; an empty book gives
// false.
bool ComboManager::IsResearchAvailable() const {
    return std::any_of(_Combos.begin(), _Combos.end(),
                       [this](const ComboPtr& recipe) { return IsResearchAvailable(*recipe); });
}

// There are two different fallbacks: without any times, or without an entry for the slot, the
// default time is returned, but a known slot that lacks the rarity returns 0.
float ComboManager::GetResearchTime(const Combo& recipe, int slotIndex) const {
    if (!slotsResearchTimes) return kDefaultResearchTime;
    auto slot = std::find_if(
        slotsResearchTimes->begin(), slotsResearchTimes->end(),
        [slotIndex](const ServiceResearchSlotData& entry) { return entry.slotIndex == slotIndex; });
    if (slot == slotsResearchTimes->end()) return kDefaultResearchTime;
    const CardManager* catalogue = Managers::Card();
    // Without a card catalogue both ingredients count as rarity 1, so a time can still be looked
    // up.
    const int rarity1 = catalogue ? catalogue->getCardRarity(recipe.comboCard1ID()) : 1;
    const int rarity2 = catalogue ? catalogue->getCardRarity(recipe.comboCard2ID()) : 1;
    auto time = slot->researchTimes.find(ComboRarity(rarity1, rarity2));
    return time != slot->researchTimes.end() ? static_cast<float>(time->second) : 0.0f;
}

void ComboManager::StartResearch(int card1, int card2, int slotIndex,
                                 Callback<ResearchComboResponse> callback) {
    Send(CardMessages::ResearchCombo(card1, card2, slotIndex), std::move(callback));
    // The event follows the handover of the call and doesn't wait for the reply, so it says
    // nothing about the server's answer.
    if (IAttributionEvents* events = IAttributionEvents::Current())
        events->SendAdjustEvent(kResearchStartedToken);
}

// Needs no existing task in the slot and passes the caller's expected cost on to the server. No
// attribution event is sent from here.
void ComboManager::InstantResearch(int card1, int card2, int slotIndex, int expectedCost,
                                   Callback<CompleteResearchResponse> callback) {
    Send(CardMessages::InstantResearchCombo(card1, card2, slotIndex, expectedCost), std::move(callback));
}

void ComboManager::CompleteResearch(int slotIndex, Callback<CompleteResearchResponse> callback) {
    const auto task = ResearchTask(slotIndex);
    // The server is given the task's Index, not the slot. This is a condition rather than an early
    // return so that the event below is still reached.
    if (task && task->Index != -1) Send(CardMessages::CompleteResearch(task->Index), std::move(callback));
    if (IAttributionEvents* events = IAttributionEvents::Current())
        events->SendAdjustEvent(kResearchCompletedToken);
}

void ComboManager::RushResearch(int slotIndex, Callback<RushComboResearchResponse> callback) {
    const auto task = ResearchTask(slotIndex);
    // Without a live task the callback is dropped uncalled, so callers shouldn't wait for it.
    if (!task || task->Index == -1) return;
    Send(CardMessages::RushResearch(task->Index), std::move(callback));
}

void ComboManager::TutorialRushResearch(int slotIndex, Callback<RushComboResearchResponse> callback) {
    const auto task = ResearchTask(slotIndex);
    // Same guard as RushResearch; only the message differs.
    if (!task || task->Index == -1) return;
    Send(CardMessages::TutorialRushResearch(task->Index), std::move(callback));
}

// Neither ad request names a slot or looks at the task list, so both are sent whatever research is
// running.
void ComboManager::TriggerResearchAd(Callback<RecordAdBoostResponse> callback) {
    Send(CardMessages::TriggerResearchAd(), std::move(callback));
}

void ComboManager::UseAdLockedResearchSlot(Callback<RecordAdBoostResponse> callback) {
    Send(CardMessages::UseAdLockedResearchSlot(), std::move(callback));
}
