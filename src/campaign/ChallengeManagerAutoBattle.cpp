/*
 * Starts a challenge auto-battle by running the server request as a coroutine on the manager;
 * without a server it logs an error and returns an empty handle.
 */
#include "campaign/ChallengeManager.h"
#include "core/SLog.h"
#include "responses/DrovakMobileService.h"

engine::RoutineHandle ChallengeManager::StartAutoChallenge(int challengeID, int level, int battles,
                                                           AutoBattleCallback callback) {
    if (!Server) {
        SLog::Manager::Error("ChallengeManager | StartAutoChallenge | no server to tell");
        return {};
    }
    return StartCoroutine(
        DrovakMobileService::StartAutoChallenge(*Server, challengeID, level, battles, std::move(callback)));
}
