/*
 * Decides whether its object is active by testing one challenge, or by scanning the challenge
 * events until one passes the same test. SetChallengeID keeps the record it looks up, and later
 * refreshes test that kept record against the current time and dialog state without another
 * lookup.
 */
#include "ui/NewChallengeNotification.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "records/ServiceEventData.h"
#include "ui/BadgeClock.h"
#include "ui/BadgeNeighbours.h"

void NewChallengeNotification::SetChallengeID(int challengeID) {
    _challengeID = challengeID;
    const IChallengeBadges* challenges = IChallengeBadges::Current();
    _challengeData = challenges ? challenges->GetChallenge(challengeID) : nullptr;
    Refresh();
}

void NewChallengeNotification::Start() {
    Messenger::AddListener("EVENTS_UPDATED", this, &NewChallengeNotification::Refresh);
    Refresh();
}

void NewChallengeNotification::OnDestroy() {
    Messenger::RemoveListener("EVENTS_UPDATED", this, &NewChallengeNotification::Refresh);
}

bool NewChallengeNotification::IsNew(const ServiceEventData& challenge) {
    const IChallengeBadges* challenges = IChallengeBadges::Current();
    const int id = challenge.ChallengeData ? challenge.ChallengeData->ChallengeID : 0;
    const std::int64_t now = BadgeClock::Now();
    // With a StartTime of 100 and an EndTime of 200, the time test holds from 101 up to and
    // including 200.
    return challenges && !challenges->HasDisplayedDialog(id) && challenge.StartTime < now &&
           now <= challenge.EndTime;
}

void NewChallengeNotification::Refresh() {
    // Hidden first, so that a path which finds nothing new can simply return.
    gameObject().SetActive(false);
    if (_challengeID != 0 && _challengeData) {
        if (IsNew(*_challengeData)) gameObject().SetActive(true);
        return;
    }
    const IChallengeBadges* challenges = IChallengeBadges::Current();
    if (!challenges) return;
    for (const auto& challenge : challenges->GetChallengeEvents()) {
        if (challenge && IsNew(*challenge)) {
            gameObject().SetActive(true);
            return;
        }
    }
}
