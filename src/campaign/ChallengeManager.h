#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "battle/LeaveNeighbours.h"
#include "battle/AutoBattleNeighbours.h"
#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Challenges.
// Starts at once; the running challenges are the events manager's challenge events.
class StartChallengeResponse;

class ChallengeManager : public GameManager,
                          public IChallengeBadges,
                          public IChallengeNextBattle,
                          public IAutoBattleChallenges {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // The events manager's active challenge events whose claim period has not ended.
    std::vector<std::shared_ptr<const ServiceEventData>> GetChallengeEvents() const override;
    std::shared_ptr<const ServiceEventData> GetChallenge(int challengeID) const override;
    // The preference "challengeDialog.<id>" is above 0.
    bool HasDisplayedDialog(int challengeID) const override;
    // Sets that preference to 1; it survives restarts.
    void SetDisplayedDialog(int challengeID);

    // A challenge battle (ChallengeManagerBattles.cpp); the first form sends no level.
    bool StartChallenge(int challengeID, std::function<void(StartChallengeResponse&)> callback);
    // Sends "startChallenge" with the level unless it is 0; without a server nothing is sent and
    // the answer is false. The reply's battle record goes to the battle manager.
    bool StartChallenge(int challengeID, int level, std::function<void(StartChallengeResponse&)> callback);
    // IChallengeNextBattle.
    bool StartChallenge(int challengeID, int level, NextBattleCallback callback) override;
    // Auto-battles (ChallengeManagerAutoBattle.cpp): "startChallenge" with "auto_battle"; the handle
    // ends with the request (empty when there is no server to tell).
    engine::RoutineHandle StartAutoChallenge(int challengeID, int level, int battles,
                                             AutoBattleCallback callback) override;

  private:
    void Unregister();
};
