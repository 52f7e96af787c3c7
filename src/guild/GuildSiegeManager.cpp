/*
 * Registers the siege manager as the current provider of three interfaces on startup, withdraws it
 * on shutdown or destruction, and remembers per event whether the siege was seen.
 */
#include "guild/GuildSiegeManager.h"

#include <string>

#include "engine/PlayerPrefs.h"
#include "records/ILimitedTimeEvents.h"
#include "records/ServiceEventData.h"

void GuildSiegeManager::Startup() {
    IGuildSiegeBadges::SetCurrent(this, Watch());
    IGuildSiegeNextBattle::SetCurrent(this, Watch());
    INextBattleSiege::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void GuildSiegeManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void GuildSiegeManager::OnDestroy() {
    Unregister();
}

// Clears only the entries that still point to this manager, so a successor's registration survives
// and a second call, from OnDestroy after Shutdown, changes nothing.
void GuildSiegeManager::Unregister() {
    if (IGuildSiegeBadges::Current() == this) IGuildSiegeBadges::SetCurrent(nullptr, {});
    if (IGuildSiegeNextBattle::Current() == this) IGuildSiegeNextBattle::SetCurrent(nullptr, {});
    if (INextBattleSiege::Current() == this) INextBattleSiege::SetCurrent(nullptr, {});
}

std::shared_ptr<const ServiceEventData> GuildSiegeManager::SiegeEvent() const {
    const ILimitedTimeEvents* events = ILimitedTimeEvents::Current();
    return events ? events->GetGuildSiegeEvent() : nullptr;
}

bool GuildSiegeManager::HasSeenGuildSiege(int eventID) const {
    return engine::PlayerPrefs::GetInt("guildSiege." + std::to_string(eventID), 0) > 0;
}

// The key must match the one in HasSeenGuildSiege; event 12 is stored under "guildSiege.12".
void GuildSiegeManager::MarkGuildSiegeAsSeen(int eventID) {
    engine::PlayerPrefs::SetInt("guildSiege." + std::to_string(eventID), 1);
}
