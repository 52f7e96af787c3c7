/*
 * Fills the milestone's texts from a quest record, and keeps a running point total that drives a
 * progress bar. Init sets that total outright, while AnimateRoutine and SetPoints both add to it,
 * so using both for the same gain would count it twice.
 */
#include "ui/MegaQuestMilestone.h"

#include <string>

void MegaQuestMilestone::Populate(const ServiceMegaQuestData* megaQuest) {
    const ServiceMegaQuestMilestoneData* milestone = megaQuest ? megaQuest->CurrentMilestone() : nullptr;
    _milestoneNumber = megaQuest ? megaQuest->MilestoneNumber() : 0;
    if (TitleText) TitleText->SetText(megaQuest ? megaQuest->Name.value_or("") : "");
    if (MilestoneText) MilestoneText->SetText(milestone ? std::to_string(milestone->Number) : "");
    if (RewardText) RewardText->SetText(milestone ? milestone->RewardName.value_or("") : "");
}

void MegaQuestMilestoneProgressBar::Init(int points, int maximum) {
    _points = points;
    _maximum = maximum;
    if (!Progress) return;
    Progress->MaxValue(static_cast<float>(maximum));
    Progress->Value(static_cast<float>(points));
}

engine::Routine MegaQuestMilestoneProgressBar::AnimateRoutine(int points) {
    // Raised before the wait, so ProgressBarFull answers for the new total while the bar still
    // moves: Init(30, 100) and then 80 gives 110, which is full.
    _points += points;
    if (!Progress) co_return;
    co_yield Progress->ValueTo(static_cast<float>(_points), 0.5f, 0.1f);
}

void MegaQuestMilestoneProgressBar::SetPoints(int points) {
    _points += points;
    if (Progress) Progress->Value(static_cast<float>(_points));
}

bool MegaQuestMilestoneProgressBar::ProgressBarFull() const {
    return _maximum > 0 && _points >= _maximum;
}
