// The siege status the guild's siege replies carry; the battle's next-battle rule reads it.
#include "core/Messenger.h"
#include "guild/GuildSiegeManager.h"
#include "net/JSONObject.h"
#include "records/ServiceSiegeStatusData.h"

void GuildSiegeManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    if (!response.TryGetField("guild_siege_status", node)) return;
    // A null status ends the one held.
    _siegeStatus = node && node->type() == VyxCore::Data::JSONObject::Type::OBJECT
                       ? std::make_shared<ServiceSiegeStatusData>(node)
                       : nullptr;
    Messenger::Broadcast("GUILD_SIEGE_STATUS_UPDATED");
}
