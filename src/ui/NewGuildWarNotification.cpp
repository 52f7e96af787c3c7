/*
 * Sets its object's active state from a static test that reads the war source and the clock afresh
 * at each call, and keeps no result between refreshes.
 */
#include "ui/NewGuildWarNotification.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "records/ServiceEventData.h"
#include "ui/BadgeClock.h"
#include "ui/BadgeNeighbours.h"

bool NewGuildWarNotification::IsNewGuildWar() {
    const IGuildWarBadges* wars = IGuildWarBadges::Current();
    if (!wars || !wars->GuildWarActive()) return false;
    const auto war = wars->CurrentGuildWar();
    // With an EndTime of 500, an unseen war still counts at 499 and no longer at 500.
    return war && !wars->HasSeenGuildWar(war->EventID) && BadgeClock::Now() < war->EndTime;
}

void NewGuildWarNotification::Start() {
    Messenger::AddListener("EVENTS_UPDATED", this, &NewGuildWarNotification::Refresh);
    Refresh();
}

void NewGuildWarNotification::OnDestroy() {
    Messenger::RemoveListener("EVENTS_UPDATED", this, &NewGuildWarNotification::Refresh);
}

void NewGuildWarNotification::Refresh() {
    gameObject().SetActive(IsNewGuildWar());
}
