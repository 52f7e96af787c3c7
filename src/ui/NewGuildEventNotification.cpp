/*
 * Joins the guild war and guild siege conditions into one marker through the static tests of their
 * own markers. The listener stays from Start to OnDestroy, so an event that appears after the look
 * in Start is picked up at the next update message.
 */
#include "ui/NewGuildEventNotification.h"

#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "ui/BadgeNeighbours.h"
#include "ui/NewGuildSiegeNotification.h"
#include "ui/NewGuildWarNotification.h"

void NewGuildEventNotification::Start() {
    Messenger::AddListener("EVENTS_UPDATED", this, &NewGuildEventNotification::Refresh);
    gameObject().SetActive(false);
    const IGuildWarBadges* wars = IGuildWarBadges::Current();
    const IGuildSiegeBadges* sieges = IGuildSiegeBadges::Current();
    if ((wars && wars->CurrentGuildWar()) || (sieges && sieges->SiegeEvent())) Refresh();
}

void NewGuildEventNotification::OnDestroy() {
    Messenger::RemoveListener("EVENTS_UPDATED", this, &NewGuildEventNotification::Refresh);
}

void NewGuildEventNotification::Refresh() {
    gameObject().SetActive(NewGuildWarNotification::IsNewGuildWar() ||
                           NewGuildSiegeNotification::IsNewGuildSiege());
}
