/*
 * Fills the typed guild replies from the top level of the JSON. The base constructor takes the
 * reply first, then the body reads the one or two keys that belong to the type.
 */
#include "responses/GuildResponses.h"

#include "net/JSONUtils.h"
#include "responses/ResponseReads.h"

using namespace response_reads;

GetGuildFeedResponse::GetGuildFeedResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    Feed = RecordList<ServiceGuildActivityData>(json, "guild_feed");
}

GetGuildInfoResponse::GetGuildInfoResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    // Guild stays null when the reply has no "guild_info", so callers test it before use.
    Guild = BuiltWhenPresent<ServiceGuildData>(json, "guild_info");
}

GetGuildsResponse::GetGuildsResponse(const JSONObjectPtr& json) : GameServiceResponse(json) {
    if (Has(json, "recruiting_guilds")) Guilds = RecordList<ServiceGuildData>(json, "recruiting_guilds");
    // The test is for the key, not its content: an empty "guilds" list also replaces recruits read
    // above.
    if (Has(json, "guilds")) Guilds = RecordList<ServiceGuildData>(json, "guilds");
}

GetNewCharacterTokenResponse::GetNewCharacterTokenResponse(const JSONObjectPtr& json)
    : GameServiceResponse(json) {
    if (Has(json, "character_token")) CharacterToken = JSONUtils::ToJSONString(json, "character_token", "");
}
