// The milestone popups shown at once after an event's multi auto-battle run.
#include "events/LTEManager.h"

void LTEManager::InstantShowCompleteMilestone(int eventType) {
    // On the manager: the popups outlive whichever popup asked for them.
    StartCoroutine(ShowCompleteMilestoneRewards(eventType, true));
}
