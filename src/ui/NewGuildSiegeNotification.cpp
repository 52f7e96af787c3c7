/*
 * Sets its object's active state from a static test that needs no instance. The clock is read only
 * when the test runs, so the marker changes at a refresh and not at the moment the siege ends.
 */
#include "ui/NewGuildSiegeNotification.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "records/ServiceEventData.h"
#include "ui/BadgeClock.h"
#include "ui/BadgeNeighbours.h"

bool NewGuildSiegeNotification::IsNewGuildSiege() {
    const IGuildSiegeBadges* sieges = IGuildSiegeBadges::Current();
    const auto siege = sieges ? sieges->SiegeEvent() : nullptr;
    // A non-null siege also proves that sieges is set, so the calls after it need no check.
    return siege && !sieges->HasSeenGuildSiege(siege->EventID) && BadgeClock::Now() < siege->EndTime;
}

void NewGuildSiegeNotification::Start() {
    Messenger::AddListener("GUILD_SIEGE_STATUS_UPDATED", this, &NewGuildSiegeNotification::Refresh);
    Refresh();
}

void NewGuildSiegeNotification::OnDestroy() {
    Messenger::RemoveListener("GUILD_SIEGE_STATUS_UPDATED", this, &NewGuildSiegeNotification::Refresh);
}

void NewGuildSiegeNotification::Refresh() {
    gameObject().SetActive(IsNewGuildSiege());
}
