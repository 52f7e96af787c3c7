#include "guild/GuildWarManager.h"

#include <string>

#include "core/Messenger.h"
#include "engine/PlayerPrefs.h"
#include "net/JSONObject.h"
#include "net/JSONUtils.h"
#include "records/ServiceEventData.h"
#include "records/ServiceGuildWarData.h"

void GuildWarManager::Startup() {
    IGuildWarBadges::SetCurrent(this, Watch());
    IGuildWarNextBattle::SetCurrent(this, Watch());
    INextBattleGuildWar::SetCurrent(this, Watch());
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
    if (IGuildWarNextBattle::Current() == this) IGuildWarNextBattle::SetCurrent(nullptr, {});
    if (INextBattleGuildWar::Current() == this) INextBattleGuildWar::SetCurrent(nullptr, {});
}

void GuildWarManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (response.TryGetField("guild_war_next_start", node) && node)
        _nextGuildWarStartTime = JSONUtils::OwnToJSONLong(node, 0);
    if (response.TryGetField("guild_war_active", node) && node)
        _guildWarActive = JSONUtils::OwnToJSONBool(node, false);
    if (!_guildWarActive || !response.TryGetField("guild_war_event_data", node) || !node) return;
    _currentGuildWar = std::make_shared<ServiceEventData>(node);
    // The reply's own match list and current match replace the war's, with the war's rank.
    if (ServiceGuildWarData* war = _currentGuildWar->GuildWarData.get()) {
        for (const char* key : {"guild_war_matches", "guild_war_current_match"}) {
            VyxCore::Data::JSONObjectPtr field;
            if (!response.TryGetField(key, field) || !field) continue;
            const VyxCore::Data::JSONObjectPtr holder = VyxCore::Data::JSONObject::obj();
            holder->AddField(key, field);
            if (std::string_view(key) == "guild_war_matches") {
                war->ReadMatches(holder);
            } else {
                war->ReadCurrentMatch(holder);
            }
        }
    }
    Messenger::Broadcast("GUILD_WAR_STATUS_UPDATED");
    Messenger::Broadcast("EVENTS_UPDATED");
}

bool GuildWarManager::HasSeenGuildWar(int eventID) const {
    return engine::PlayerPrefs::GetInt("guildWar." + std::to_string(eventID), 0) > 0;
}
