/*
 * Starts single challenge battles, with two overloads handing over to the one that checks for a
 * server and runs the request as a coroutine. A true result means only that the request was
 * started, not that the battle was granted.
 */
#include "campaign/ChallengeManager.h"
#include "core/SLog.h"
#include "responses/DrovakMobileService.h"
#include "responses/HeaderResponses.h"

bool ChallengeManager::StartChallenge(int challengeID, int level,
                                      std::function<void(StartChallengeResponse&)> callback) {
    if (!Server) {
        SLog::Manager::Error("ChallengeManager | StartChallenge | no server to tell");
        return false;
    }
    StartCoroutine(DrovakMobileService::StartChallenge(*Server, challengeID, std::move(callback), level));
    return true;
}

bool ChallengeManager::StartChallenge(int challengeID, std::function<void(StartChallengeResponse&)> callback) {
    return StartChallenge(challengeID, 0, std::move(callback));
}

bool ChallengeManager::StartChallenge(int challengeID, int level, NextBattleCallback callback) {
    // The explicit std::function type selects the response overload; passing the callback in its
    // own type would choose this overload again. The wrapper is never empty, so the original
    // callback is checked inside it.
    return StartChallenge(challengeID, level,
                          std::function<void(StartChallengeResponse&)>(
                              [callback = std::move(callback)](StartChallengeResponse& response) {
                                  if (callback) callback(response);
                              }));
}
