#pragma once
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "ui/BadgeNeighbours.h"

// Challenges.
// Starts at once; the running challenges are the events manager's challenge events.
class ChallengeManager : public GameManager, public IChallengeBadges {
  public:
    void Startup() override;
    void Shutdown() override;
    void OnDestroy() override;

    // The events manager's active challenge events whose claim period has not ended.
    std::vector<std::shared_ptr<const ServiceEventData>> GetChallengeEvents() const override;
    std::shared_ptr<const ServiceEventData> GetChallenge(int challengeID) const override;
    // The preference "challengeDialog.<id>" is above 0.
    bool HasDisplayedDialog(int challengeID) const override;

  private:
    void Unregister();
};
