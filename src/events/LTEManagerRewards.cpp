// End rewards of events: what is claimable, the claim requests, and the start-up routine that
// presents each claimable event's claim popup in turn.
#include <memory>

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Routine.h"
#include "events/ClaimRefusal.h"
#include "events/EventClaimPopups.h"
#include "events/LTEManager.h"
#include "net/JSONObject.h"
#include "net/TimeManager.h"
#include "records/ServiceConfigData.h"
#include "records/ServiceEventData.h"
#include "records/ServiceEventRewardData.h"
#include "responses/DrovakMobileService.h"
#include "responses/StoreResponses.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// Without a clock the time is 0, so a claim window that starts at 0 or later counts as not open.
std::int64_t Now() {
    const TimeManager* clock = Managers::GameTime();
    return clock ? clock->seconds() : 0;
}

}  // namespace

// Answers a claim that cannot be sent with a reply whose result is false, so a caller waiting on
// its callback still hears back. An empty callback is allowed.
engine::Routine eventclaims::Refused(LTEManager::ClaimCallback callback) {
    SLog::Manager::Error("LTEManager | claim | no server to send the claim to");
    ClaimEventRewardsResponse reply(VyxCore::Data::JSONObject::FromText(R"({"result":false})"));
    if (callback) callback(reply);
    co_return;
}

bool LTEManager::IsChallengeEvent(int eventID) const {
    const EventPtr event = GetEvent(eventID);
    return event && event->Type == 6 && event->ChallengeData != nullptr;
}

int LTEManager::StandingPoints(const ServiceEventData& event) {
    if (event.Type == ServiceEventData::EVENT_TYPE_GUILD_WAR) return event.GuildWarData ? event.GuildWarData->PersonalPoints : 0;
    return event.Points;
}

// For a guild war the rank is the guild's, while StandingPoints gives the personal points. Without
// GuildWarData both are 0.
int LTEManager::StandingRank(const ServiceEventData& event) {
    if (event.Type == ServiceEventData::EVENT_TYPE_GUILD_WAR) return event.GuildWarData ? event.GuildWarData->GuildRank : 0;
    return event.Rank;
}

// Rank 1 is the best and 0 means no rank, so MinRank is the worst rank that still earns the tier;
// a MinRank of 0 sets no rank condition. With MinRank 10 and MinPoints 500, rank 3 with 600 points
// earns it; rank 11, rank 0 or only 499 points do not.
bool LTEManager::TierEarned(const ServiceEventRewardData& tier, int rank, int points) {
    const bool rankMet = tier.MinRank == 0 || (rank >= 1 && rank <= tier.MinRank);
    return rankMet && points >= tier.MinPoints;
}

bool LTEManager::HasUnclaimedEventRewards(const ServiceEventData* event) const {
    if (!event || event->HasClaimed || event->EventRewards.empty()) return false;
    const std::int64_t now = Now();
    // The start is exclusive, the end inclusive: for a window from 1000 to 2000, 1001 and 2000 are
    // inside, 1000 and 2001 are not.
    if (!(event->ClaimStartTime < now && now <= event->ClaimEndTime)) return false;
    const int points = StandingPoints(*event);
    const int rank = StandingRank(*event);
    // Without this, a tier with MinRank 0 and MinPoints 0 would be earned with no standing at all.
    if (points == 0 && rank == 0) return false;
    for (const auto& tier : event->EventRewards)
        if (tier && TierEarned(*tier, rank, points)) return true;
    return false;
}

bool LTEManager::HasUnclaimedEventRewards(int eventID) const {
    return HasUnclaimedEventRewards(GetEvent(eventID).get());
}

// At most one pair per list entry: the previous cycle is looked at only when the current one has
// nothing to claim. Its pair joins the outer event's EventID to the older CycleID.
std::vector<LTEManager::ClaimPair> LTEManager::EventsWithUnclaimedRewards() const {
    std::vector<ClaimPair> pairs;
    for (const EventPtr& event : _activeEvents) {
        if (HasUnclaimedEventRewards(event.get()))
            pairs.push_back({event->EventID, event->CycleID});
        else if (event->PreviousCycle && HasUnclaimedEventRewards(event->PreviousCycle.get()))
            pairs.push_back({event->EventID, event->PreviousCycle->CycleID});
    }
    return pairs;
}

// Previous cycles are not looked at, so this can return 0 while EventsWithUnclaimedRewards still
// has a pair.
int LTEManager::EventWithUnclaimedRewards() const {
    for (const EventPtr& event : _activeEvents)
        if (HasUnclaimedEventRewards(event.get())) return event->EventID;
    return 0;
}

engine::Routine LTEManager::ClaimEventRewards(int eventID, ClaimCallback callback) {
    if (!Server) return eventclaims::Refused(std::move(callback));
    return DrovakMobileService::ClaimEventRewards(*Server, eventID, std::move(callback));
}

engine::Routine LTEManager::ClaimCyclingEventRewards(int eventID, int cycleID, ClaimCallback callback) {
    if (!Server) return eventclaims::Refused(std::move(callback));
    return DrovakMobileService::ClaimCyclingEventRewards(*Server, eventID, cycleID, std::move(callback));
}

engine::Routine LTEManager::ShowCompleteEventRewards() {
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // With rewards going to the mailbox there is nothing to claim here.
    if (config && config->MailClaimEnabled) co_return;
    // The list is fixed before the first wait, so _activeEvents may change while the routine is
    // suspended without disturbing the loop.
    const std::vector<ClaimPair> pairs = EventsWithUnclaimedRewards();
    for (const ClaimPair& pair : pairs) {
        co_yield engine::WaitForSeconds(0.5);
        PopupManager* popups = Managers::Popup();
        EventClaimRewardsPopup* popup = popups ? popups->Load<EventClaimRewardsPopup>() : nullptr;
        if (!popup) continue;
        // Shared because the popup's callback and the wait below both use it. The callback is set
        // before Show, so it is in place for the first claim.
        auto claimed = std::make_shared<bool>(false);
        popup->Init(pair.EventID, pair.CycleID);
        popup->setOnClaimed([claimed] { *claimed = true; });
        popup->Show();
        engine::WaitUntil done([claimed] { return *claimed; });
        // Goes on once the claim is reported, not once the popup is closed.
        co_yield done;
    }
}
