/*
 * Answers questions about the player's place on the mega quest track, without changing the quest
 * itself. Milestones are found by their Number through Numbered, not by position, so the lists may
 * come in another order or with gaps. The current milestone follows the larger of the two progress
 * values, while IsClaimable checks each track against its own. The two reminder queries also
 * consult the stored preferences and the configuration.
 */
#include "records/ServiceMegaQuestData.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"
#include "records/IItemInventory.h"
#include "records/ILimitedTimeEvents.h"
#include "records/IPlayerState.h"
#include "records/ServiceCardData.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceItemData.h"

namespace {

// Starts at 0, so a missing or empty list gives 0.
int LargestNumber(const std::optional<std::vector<ServiceMegaQuestMilestoneData>>& list) {
    int largest = 0;
    if (!list) return largest;
    for (const ServiceMegaQuestMilestoneData& milestone : *list)
        largest = std::max(largest, milestone.Number);
    return largest;
}

// The configuration's mega quest settings; none before a configuration that carries them.
const ServiceMegaQuestConfigData* MegaQuestConfig(const std::shared_ptr<const ServiceConfigData>& config) {
    if (!config || !config->MegaQuest()) return nullptr;
    return &*config->MegaQuest();
}

}  // namespace

// Returns a pointer into the list, valid as long as the list is not changed, or null when no
// milestone has the number. Callers have to test for null.
const ServiceMegaQuestMilestoneData* ServiceMegaQuestData::Numbered(
    const std::optional<std::vector<Milestone>>& list, int number) {
    if (!list) return nullptr;
    auto it =
        std::find_if(list->begin(), list->end(), [number](const Milestone& m) { return m.Number == number; });
    return it != list->end() ? &*it : nullptr;
}

int ServiceMegaQuestData::MilestoneNumber() const {
    return std::max(_milestoneProgress, _premiumMilestoneProgress);
}

const ServiceMegaQuestMilestoneData* ServiceMegaQuestData::CurrentMilestone() const {
    return Numbered(_milestones, MilestoneNumber());
}

const ServiceMegaQuestMilestoneData* ServiceMegaQuestData::CurrentPremiumMilestone() const {
    return Numbered(_premiumMilestones, MilestoneNumber());
}

const ServiceMegaQuestMilestoneData* ServiceMegaQuestData::GetMilestoneData(int index) const {
    // Indexes start at 0 and milestone numbers at 1, so index 0 looks for number 1.
    return Numbered(_milestones, index + 1);
}

const ServiceMegaQuestMilestoneData* ServiceMegaQuestData::GetPremiumMilestoneData(int index) const {
    return Numbered(_premiumMilestones, index + 1);
}

int ServiceMegaQuestData::LastMilestone() const {
    return std::max(LargestNumber(_milestones), LargestNumber(_premiumMilestones));
}

int ServiceMegaQuestData::PreviousPointsRequirement() const {
    // At milestone 4 this looks for number 3. At milestone 1 it looks for number 0, which normally
    // finds nothing and gives 0.
    const int previous = MilestoneNumber() - 1;
    if (const Milestone* free = Numbered(_milestones, previous)) return free->PointsReq;
    if (const Milestone* premium = Numbered(_premiumMilestones, previous)) return premium->PointsReq;
    return 0;
}

bool ServiceMegaQuestData::IsClaimable() const {
    // Without free milestones nothing is claimable, whatever the premium list holds.
    if (!_milestones || _milestones->empty()) return false;
    // Stays 0 when there is no inventory or the player does not hold the points item.
    int owned = 0;
    if (const IItemInventory* items = IItemInventory::Current()) {
        if (std::shared_ptr<const ServiceItemData> points = items->GetUserItem(QuestPointsItemId)) {
            owned = points->Quantity;
        }
    }
    const Milestone* free = Numbered(_milestones, _milestoneProgress);
    const bool freeReached = free != nullptr && owned >= free->PointsReq;
    const Milestone* premium = Numbered(_premiumMilestones, _premiumMilestoneProgress);
    // With 250 points, a free milestone at 300 and a premium one at 200, the quest is claimable
    // with the pass and not without it.
    if (premium != nullptr && PremiumPassActive) return freeReached || owned >= premium->PointsReq;
    return freeReached;
}

bool ServiceMegaQuestData::ShouldRemindProgressComplete() const {
    // The preference holds the id of a quest, so a new quest with another id can remind again.
    // This query reads the key and does not write it.
    if (engine::PlayerPrefs::GetInt(kProgressCompleteRemindedKey) == Id) return false;
    const ServiceMegaQuestConfigData* config = MegaQuestConfig(PlayerState::ConfigData());
    if (config == nullptr) return false;
    // Single precision as the track's share; a track of one milestone divides by zero on purpose
    // (infinity passes, 0/0 does not).
    const float share = static_cast<float>(MilestoneNumber() - 1) / static_cast<float>(LastMilestone() - 1);
    // At milestone 6 of 11 the share is 5 / 10 = 0.5, which just meets the default threshold of
    // 0.5.
    return share >= config->ProgressCompleteReminder;
}

bool ServiceMegaQuestData::ShouldRemindDaysLeft() const {
    if (engine::PlayerPrefs::GetInt(kDaysLeftRemindedKey) == Id) return false;
    const ILimitedTimeEvents* events = ILimitedTimeEvents::Current();
    if (events == nullptr) return false;
    const std::optional<int> event = events->ActiveEventForMegaQuest(Id);
    if (!event) return false;
    const ServiceMegaQuestConfigData* config = MegaQuestConfig(PlayerState::ConfigData());
    if (config == nullptr) return false;
    // Days become seconds: 3 days give 259200, so 200000 seconds left bring the reminder and
    // 300000 do not.
    const float threshold = static_cast<float>(config->DaysLeftReminder) * 86400.0f;
    return threshold >= static_cast<float>(events->EventTimeLeft(*event));
}

std::map<int, std::shared_ptr<ServiceCardData>> ServiceMegaQuestData::GetChaseCards() const {
    std::map<int, std::shared_ptr<ServiceCardData>> cards;
    const int count = _milestones ? static_cast<int>(_milestones->size()) : 0;
    for (int index = 0; index < count; ++index) {
        // The free list's size sets the range: with 10 free milestones, premium numbers 1 to 10
        // are looked up and an 11th is left out.
        const Milestone* premium = Numbered(_premiumMilestones, index + 1);
        if (premium == nullptr || premium->CardID == 0) continue;
        auto held = cards.find(premium->CardID);
        if (held != cards.end()) {
            // Only the level is raised for a repeated card; its foil values stay those of the
            // first milestone that granted it.
            if (held->second->Level < premium->CardLevel) held->second->Level = premium->CardLevel;
        } else {
            cards.emplace(premium->CardID,
                          std::make_shared<ServiceCardData>(premium->CardID, premium->CardLevel, 0,
                                                            premium->FoilID, premium->IsFoil));
        }
    }
    return cards;
}
