#include "guild/GuildWarManager.h"

#include <string>

#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "records/ServiceEventData.h"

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

void GuildWarManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (response.TryGetField("guild_war_next_start", node) && node)
        _nextGuildWarStartTime = JSONUtils::OwnToJSONLong(node, 0);
    if (response.TryGetField("guild_war_active", node) && node)
        _guildWarActive = JSONUtils::OwnToJSONBool(node, false);
    if (!_guildWarActive || !response.TryGetField("guild_war_event_data", node) || !node) return;
    _currentGuildWar = std::make_shared<ServiceEventData>(node);
    Messenger::Broadcast("GUILD_WAR_STATUS_UPDATED");
    Messenger::Broadcast("EVENTS_UPDATED");
}

bool GuildWarManager::HasSeenGuildWar(int eventID) const {
    return engine::PlayerPrefs::GetInt("guildWar." + std::to_string(eventID), 0) > 0;
}
