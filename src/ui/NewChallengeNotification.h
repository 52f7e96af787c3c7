#pragma once
// The "new" marker of a challenge, or of any running challenge without an id: shown while the
// challenge runs (start strictly before now, end at or after now) and its dialog has not been
// displayed. Refreshed on "EVENTS_UPDATED" and when the id is set.
#include <memory>

#include "engine/Component.h"

class ServiceEventData;

class NewChallengeNotification : public engine::Component {
  public:
    int ChallengeID() const { return _challengeID; }
    // Looks the challenge up and refreshes.
    void SetChallengeID(int challengeID);

    void Start() override;
    void OnDestroy() override;
    void Refresh();

  private:
    static bool IsNew(const ServiceEventData& challenge);

    int _challengeID = 0;
    std::shared_ptr<const ServiceEventData> _challengeData;
};
