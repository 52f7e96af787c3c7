#include "guild/GuildManager.h"

#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServiceGuildIconData.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

void GuildManager::Startup() {
    IGuildIconCatalog::SetCurrent(this);
    IHomeGuild::SetCurrent(this, Watch());
    IHomeGuilds::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void GuildManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void GuildManager::OnDestroy() {
    Unregister();
}

void GuildManager::Unregister() {
    if (IGuildIconCatalog::Current() == this) IGuildIconCatalog::SetCurrent(nullptr);
    if (IHomeGuild::Current() == this) IHomeGuild::SetCurrent(nullptr, {});
    if (IHomeGuilds::Current() == this) IHomeGuilds::SetCurrent(nullptr, {});
}

void GuildManager::OnAPIResponse(JSONObject& response) {
    if (JSONObjectPtr node; response.TryGetField("guild_icons", node) && node) {
        const auto icons =
            VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceGuildIconData>(node);
        _guildIcons.assign(icons.begin(), icons.end());
    }
    // A guild id of 0 is the server's way of saying the player has none.
    if (JSONObjectPtr node; response.TryGetField("faction", node) && node) {
        auto guild = std::make_shared<const ServiceGuildData>(node);
        Guild = guild->GuildID != 0 ? std::move(guild) : nullptr;
    }
}
