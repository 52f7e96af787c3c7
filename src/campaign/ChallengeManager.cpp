/*
 * Makes the challenge manager reachable through three interfaces and answers lookups about running
 * challenges. Startup registers the object with each interface, and both shutdown and destruction
 * withdraw it. Challenge data is not stored here: each lookup asks the current limited-time events
 * source again, while the record of shown dialogs lives in the player preferences.
 */
#include "campaign/ChallengeManager.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceEventData.h"

void ChallengeManager::Startup() {
    IChallengeBadges::SetCurrent(this, Watch());
    IChallengeNextBattle::SetCurrent(this, Watch());
    IAutoBattleChallenges::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void ChallengeManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void ChallengeManager::OnDestroy() {
    Unregister();
}

void ChallengeManager::Unregister() {
    // Each slot is cleared only while it still holds this object, so a manager registered later is
    // not removed. That also lets Shutdown and OnDestroy both come here.
    if (IChallengeBadges::Current() == this) IChallengeBadges::SetCurrent(nullptr, {});
    if (IChallengeNextBattle::Current() == this) IChallengeNextBattle::SetCurrent(nullptr, {});
    if (IAutoBattleChallenges::Current() == this) IAutoBattleChallenges::SetCurrent(nullptr, {});
}

std::vector<std::shared_ptr<const ServiceEventData>> ChallengeManager::GetChallengeEvents() const {
    const ILimitedTimeEvents* events = ILimitedTimeEvents::Current();
    return events ? events->GetChallenges() : std::vector<std::shared_ptr<const ServiceEventData>>{};
}

std::shared_ptr<const ServiceEventData> ChallengeManager::GetChallenge(int challengeID) const {
    for (auto& event : GetChallengeEvents()) {
        // Events without challenge data are skipped and the first match wins. The returned shared
        // pointer keeps the event alive after the temporary list is gone.
        if (event->ChallengeData && event->ChallengeData->ChallengeID == challengeID) return event;
    }
    return nullptr;
}

bool ChallengeManager::HasDisplayedDialog(int challengeID) const {
    // The key must match the one SetDisplayedDialog writes, "challengeDialog.12" for challenge 12;
    // a missing entry reads as 0, meaning not shown yet.
    return engine::PlayerPrefs::GetInt("challengeDialog." + std::to_string(challengeID), 0) > 0;
}

void ChallengeManager::SetDisplayedDialog(int challengeID) {
    engine::PlayerPrefs::SetInt("challengeDialog." + std::to_string(challengeID), 1);
}
