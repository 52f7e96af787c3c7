// Milestone rewards of events: which are earned and unclaimed, their claims, and the routine that
// presents one milestone popup per event, each after the popups before it have closed.
#include "core/Managers.h"
#include "engine/Routine.h"
#include "events/ClaimRefusal.h"
#include "events/EventClaimPopups.h"
#include "events/LTEManager.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceEventRewardData.h"
#include "responses/DrovakMobileService.h"
#include "ui/PopupManager.h"

namespace {

std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

bool EarnedUnclaimedMilestone(const ServiceEventData& event, std::int64_t now) {
    if (event.MilestoneRewards.empty() || now > event.ClaimEndTime) return false;
    const int points = LTEManager::StandingPoints(event);
    const int rank = LTEManager::StandingRank(event);
    for (const auto& milestone : event.MilestoneRewards)
        if (milestone && !milestone->IsClaimed && LTEManager::TierEarned(*milestone, rank, points)) return true;
    return false;
}

}  // namespace

bool LTEManager::HasUnclaimedEventMilestoneRewards(int eventID) const {
    const EventPtr event = GetEvent(eventID);
    return event && EarnedUnclaimedMilestone(*event, Now());
}

int LTEManager::EventWithUnclaimedMilestoneRewards(int eventType) const {
    const std::int64_t now = Now();
    for (const EventPtr& event : _activeEvents) {
        if (eventType > 0 && event->Type != eventType) continue;
        if (EarnedUnclaimedMilestone(*event, now)) return event->EventID;
    }
    return 0;
}

engine::Routine LTEManager::ClaimMilestoneRewards(int eventID, ClaimCallback callback) {
    if (!Server) return eventclaims::Refused(std::move(callback));
    return DrovakMobileService::ClaimEventMilestoneRewards(*Server, eventID, std::move(callback));
}

engine::Routine LTEManager::ClaimCyclingMilestoneRewards(int eventID, int cycleID, ClaimCallback callback) {
    if (!Server) return eventclaims::Refused(std::move(callback));
    return DrovakMobileService::ClaimCyclingEventMilestoneRewards(*Server, eventID, cycleID, std::move(callback));
}

// Any type for 0 and below: the home screen asks with -1 for all of them.
engine::Routine LTEManager::ShowCompleteMilestoneRewards(int eventType, bool instant) {
    int lastShown = 0;
    while (true) {
        const int eventID = EventWithUnclaimedMilestoneRewards(eventType);
        // The same event again: its claim did not clear it, so it is not presented twice.
        if (eventID == 0 || eventID == lastShown) co_return;
        lastShown = eventID;
        PopupManager* popups = Managers::Popup();
        EventMilestoneCompletePopup* popup = popups ? popups->Load<EventMilestoneCompletePopup>() : nullptr;
        if (!popup) co_return;
        popup->Init(GetEvent(eventID));
        if (instant)
            popup->Show();
        else
            popup->ShowOrQueue();
        engine::WaitWhile open([] {
            const PopupManager* shown = Managers::Popup();
            return shown && shown->popupIsOpen();
        });
        co_yield open;
    }
}

void LTEManager::InstantShowCompleteMilestone(int eventType) {
    // On the manager: the popups outlive whichever popup asked for them.
    StartCoroutine(ShowCompleteMilestoneRewards(eventType, true));
}
