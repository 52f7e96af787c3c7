#include "guild/GuildWarManager.h"

#include <string>

#include "engine/PlayerPrefs.h"

void GuildWarManager::Startup() {
    IGuildWarBadges::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void GuildWarManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void GuildWarManager::OnDestroy() {
    Unregister();
}

void GuildWarManager::Unregister() {
    if (IGuildWarBadges::Current() == this) IGuildWarBadges::SetCurrent(nullptr, {});
}

bool GuildWarManager::HasSeenGuildWar(int eventID) const {
    return engine::PlayerPrefs::GetInt("guildWar." + std::to_string(eventID), 0) > 0;
}
