/*
 * Keeps the player's guild state in step with server replies and announces changes to the rest of
 * the game. OnAPIResponse picks out the keys a reply happens to carry, replaces the matching lists
 * and records whole, leaves the others as they were, then broadcasts a single guild update. The
 * character token takes its own path through the SDK and has its own broadcast. Startup publishes
 * this object in the shared interface slots, and Shutdown and OnDestroy both withdraw it.
 */
#include "guild/GuildManager.h"

#include <algorithm>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/JSONUtils.h"
#include "platform/QorvaneAPI.h"
#include "records/IPlayerIdentity.h"
#include "records/ServiceGuildIconData.h"
#include "records/ServiceGuildInviteData.h"
#include "state/PlayerManager.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;
using VyxCore::Data::JSONObjectExtension_ServiceData;

void GuildManager::Startup() {
    IGuildIconCatalog::SetCurrent(this);
    IHomeGuild::SetCurrent(this, Watch());
    IHomeGuilds::SetCurrent(this, Watch());
    // The id prevents a second listener when Startup runs twice; Unregister empties it, so a later
    // Startup subscribes again.
    if (!_tokenRequestListener)
        _tokenRequestListener =
            Messenger::AddListener<>("CHARACTER_TOKEN_REQUEST", Watch(), [this] { GetNewCharacterToken(); });
    _status = TManagerStatus::Started;
}

void GuildManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void GuildManager::OnDestroy() {
    Unregister();
}

// Runs from both Shutdown and OnDestroy, so it has to bear repeating: a second pass finds an empty
// listener id. Each slot is cleared only while it still points here, which leaves another instance
// that has taken it over in place.
void GuildManager::Unregister() {
    if (_tokenRequestListener) Messenger::RemoveListener("CHARACTER_TOKEN_REQUEST", _tokenRequestListener);
    _tokenRequestListener = {};
    if (IGuildIconCatalog::Current() == this) IGuildIconCatalog::SetCurrent(nullptr);
    if (IHomeGuild::Current() == this) IHomeGuild::SetCurrent(nullptr, {});
    if (IHomeGuilds::Current() == this) IHomeGuilds::SetCurrent(nullptr, {});
}

namespace {

template <class T>
std::vector<std::shared_ptr<const T>> ConstList(const JSONObjectPtr& node) {
    const auto list = JSONObjectExtension_ServiceData::ToJSONList<T>(node);
    return {list.begin(), list.end()};
}

// Reads from the reply's top level, beside "faction" rather than inside it; a missing key gives 0,
// which the caller takes as not yet known.
int TopLevelInt(JSONObject& response, const char* key) {
    JSONObjectPtr node;
    return response.TryGetField(key, node) ? JSONUtils::OwnToJSONInt(node, 0) : 0;
}

}  // namespace

void GuildManager::OnAPIResponse(JSONObject& response) {
    bool guildKeys = false;
    // The catalogue comes before "faction": reading a guild swaps an unknown badge for the first.
    if (JSONObjectPtr node; response.TryGetField("guild_bonus", node)) {
        GuildBonus = ConstList<ServiceGuildBonusData>(node);
        guildKeys = true;
    }
    if (JSONObjectPtr node; response.TryGetField("guild_icons", node)) {
        _guildIcons = ConstList<ServiceGuildIconData>(node);
        guildKeys = true;
    }
    if (JSONObjectPtr node; response.TryGetField("faction", node)) {
        guildKeys = true;
        // A guild id of 0 is the server's way of saying the player has none.
        auto guild = node && node->type() == JSONObject::Type::OBJECT ? std::make_shared<const ServiceGuildData>(node)
                                                                       : nullptr;
        if (!guild) SLog::Manager::Warn("GuildManager | \"faction\" is not a guild record");
        // Guild has to be set before GetMember runs, since that searches the new member list; with
        // no guild it returns none and so clears the old PlayerMemberData.
        Guild = guild && guild->GuildID != 0 ? std::move(guild) : nullptr;
        if (CreateGuildLevelReq == 0) CreateGuildLevelReq = TopLevelInt(response, "guild_level_req");
        if (CreateGuildCost == 0) CreateGuildCost = TopLevelInt(response, "guild_cost");
        // The player manager reads the same reply first; its identity slot is only filled at start.
        const PlayerManager* player = Managers::Player();
        PlayerMemberData = GetMember(player ? player->UserID() : PlayerIdentity::UserID());
        if (Guild && !PlayerMemberData)
            SLog::Manager::Warn("GuildManager | the guild's member list lacks the player");
    }
    if (JSONObjectPtr node; response.TryGetField("faction_invites", node)) {
        Invites = ConstList<ServiceGuildInviteData>(node);
        guildKeys = true;
    }
    ReadCharacterToken(response);
    if (guildKeys) Messenger::Broadcast("MY_GUILD_UPDATED");
}

// A reply without the key changes nothing. An empty token, "0" or an SDK that is not ready all end
// as an empty token, so a non-empty _characterToken has been through SetCharacterToken.
void GuildManager::ReadCharacterToken(JSONObject& response) {
    JSONObjectPtr node;
    if (!response.TryGetField("character_token", node)) return;
    std::string token = node ? JSONUtils::OwnToJSONString(node, "") : "";
    platform::QorvaneAPI* sdk = platform::QorvaneAPI::Current();
    platform::QorvaneServices* services = sdk && sdk->IsReady() ? sdk->Services() : nullptr;
    if (services && !token.empty() && token != "0") {
        services->SetCharacterToken(token);
    } else {
        token.clear();
    }
    // Compared before the move below; the same token arriving again goes to the SDK again but is
    // not broadcast.
    const bool changed = token != _characterToken;
    _characterToken = std::move(token);
    if (changed) Messenger::Broadcast("CHARACTER_TOKEN_UPDATED");
}

// Returns a copy, so a result kept by the caller does not follow later replies.
std::optional<ServiceGuildMemberData> GuildManager::GetMember(int userId) const {
    if (!Guild || !Guild->Members()) return std::nullopt;
    const auto& members = *Guild->Members();
    const auto found = std::find_if(members.begin(), members.end(),
                                    [userId](const ServiceGuildMemberData& m) { return m.UserID == userId; });
    if (found == members.end()) return std::nullopt;
    return *found;
}

std::shared_ptr<const ServiceGuildIconData> GuildManager::GetIcon(int iconId) const {
    for (const auto& icon : _guildIcons)
        if (icon && icon->IconId == iconId) return icon;
    auto none = std::make_shared<ServiceGuildIconData>();
    none->IconId = 0;
    none->Name = "guildNone";
    return none;
}
