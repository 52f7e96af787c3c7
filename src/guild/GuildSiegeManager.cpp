#include "guild/GuildSiegeManager.h"

#include <string>

#include "engine/PlayerPrefs.h"

void GuildSiegeManager::Startup() {
    IGuildSiegeBadges::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void GuildSiegeManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void GuildSiegeManager::OnDestroy() {
    Unregister();
}

void GuildSiegeManager::Unregister() {
    if (IGuildSiegeBadges::Current() == this) IGuildSiegeBadges::SetCurrent(nullptr, {});
}

bool GuildSiegeManager::HasSeenGuildSiege(int eventID) const {
    return engine::PlayerPrefs::GetInt("guildSiege." + std::to_string(eventID), 0) > 0;
}
