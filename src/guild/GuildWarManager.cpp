/*
 * Keeps the guild war state read from server replies, plus a small memory in the player
 * preferences. A reply updates the start time and the active flag first; for an active war it then
 * replaces the record and broadcasts two messages, after which listeners can read the new state
 * through the getters. The memory methods build their keys from the held record's event id, so
 * without a record they return fallbacks and drop writes. Startup publishes the object behind
 * three interfaces, and Shutdown or OnDestroy withdraws it.
 */
#include "guild/GuildWarManager.h"

#include <string>

#include "core/Messenger.h"
#include "core/SLog.h"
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

// Runs from both Shutdown and OnDestroy, so it must bear being called twice. A slot is cleared
// only while it still points to this object; an implementation that took the slot over later stays
// registered.
void GuildWarManager::Unregister() {
    if (IGuildWarBadges::Current() == this) IGuildWarBadges::SetCurrent(nullptr, {});
    if (IGuildWarNextBattle::Current() == this) IGuildWarNextBattle::SetCurrent(nullptr, {});
    if (INextBattleGuildWar::Current() == this) INextBattleGuildWar::SetCurrent(nullptr, {});
}

void GuildWarManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    VyxCore::Data::JSONObjectPtr node;
    // A field the reply does not carry leaves the stored value alone, so a partial reply neither
    // resets the start time nor ends the war.
    if (response.TryGetField("guild_war_next_start", node)) _nextGuildWarStartTime = JSONUtils::OwnToJSONLong(node, 0);
    if (response.TryGetField("guild_war_active", node)) _guildWarActive = JSONUtils::OwnToJSONBool(node, false);
    // An inactive war keeps its last record and tells nobody.
    if (!_guildWarActive || !response.TryGetField("guild_war_event_data", node)) return;
    if (!node || node->type() != VyxCore::Data::JSONObject::Type::OBJECT) {
        SLog::Manager::Warn("GuildWarManager | \"guild_war_event_data\" is not an event record");
        return;
    }
    // A new record replaces the held one, so a pointer handed out earlier by CurrentGuildWar keeps
    // the old war's data.
    _currentGuildWar = std::make_shared<ServiceEventData>(node);
    // The reply's own match list and current match replace the war's, with the war's rank.
    if (ServiceGuildWarData* war = _currentGuildWar->GuildWarData.get()) {
        for (const char* key : {"guild_war_matches", "guild_war_current_match"}) {
            VyxCore::Data::JSONObjectPtr field;
            if (!response.TryGetField(key, field)) continue;
            // The value is wrapped again under its own key for the readers. A null pointer becomes
            // a JSON null, so the key is still present for them; a key missing from the reply was
            // skipped above.
            const VyxCore::Data::JSONObjectPtr holder = VyxCore::Data::JSONObject::obj();
            holder->AddField(key, field ? field : VyxCore::Data::JSONObject::FromType(VyxCore::Data::JSONObject::Type::NULL_));
            if (std::string_view(key) == "guild_war_matches") {
                war->ReadMatches(holder);
            } else {
                war->ReadCurrentMatch(holder);
            }
        }
    }
    // Sent last, so that a listener asking for the current war finds the matches already replaced.
    Messenger::Broadcast("GUILD_WAR_STATUS_UPDATED");
    Messenger::Broadcast("EVENTS_UPDATED");
}

// For event 42, "guild_war_last_match" becomes "guild_war_last_match.42". A war with another id
// therefore starts from the fallbacks.
std::string GuildWarManager::EventKey(const char* key) const {
    if (!_currentGuildWar) return {};
    return std::string(key) + "." + std::to_string(_currentGuildWar->EventID);
}

namespace {

int ReadMemory(const std::string& key, int fallback) {
    return key.empty() ? fallback : engine::PlayerPrefs::GetInt(key, fallback);
}

void WriteMemory(const std::string& key, int value) {
    if (!key.empty()) engine::PlayerPrefs::SetInt(key, value);
}

}  // namespace

int GuildWarManager::LastMatchID() const {
    return ReadMemory(EventKey("guild_war_last_match"), -1);
}

// Storing the same id again also resets the viewed flag, which lets its result be returned once
// more.
void GuildWarManager::SetLastMatchID(int matchID) {
    WriteMemory(EventKey("guild_war_last_match"), matchID);
    WriteMemory(EventKey("guild_war_last_match_results_viewed"), 0);
}

int GuildWarManager::LastPlayerGuildPoints() const {
    return ReadMemory(EventKey("guild_war_last_player_guild_points"), 0);
}

void GuildWarManager::SetLastPlayerGuildPoints(int points) {
    WriteMemory(EventKey("guild_war_last_player_guild_points"), points);
}

int GuildWarManager::LastOpponentGuildPoints() const {
    return ReadMemory(EventKey("guild_war_last_opponent_guild_points"), 0);
}

void GuildWarManager::SetLastOpponentGuildPoints(int points) {
    WriteMemory(EventKey("guild_war_last_opponent_guild_points"), points);
}

std::shared_ptr<const ServiceGuildWarMatchData> GuildWarManager::GetLastUnviewedMatchResult() {
    const std::string viewed = EventKey("guild_war_last_match_results_viewed");
    // An empty key means no record is held, so this test also protects the dereference on the next
    // line.
    if (viewed.empty() || engine::PlayerPrefs::GetInt(viewed, 0) != 0) return nullptr;
    const ServiceGuildWarData* war = _currentGuildWar->GuildWarData.get();
    if (!war || !war->Matches || war->Matches->empty()) return nullptr;
    // Set only once there are matches to search, so an empty list does not use up the viewing. An
    // id that is not found does use it up.
    engine::PlayerPrefs::SetInt(viewed, 1);
    const int last = LastMatchID();
    for (const auto& match : *war->Matches)
        if (match && match->MatchID == last) return match;
    return nullptr;
}

void GuildWarManager::MarkGuildWarAsSeen(int eventID) {
    engine::PlayerPrefs::SetInt("guildWar." + std::to_string(eventID), 1);
}

bool GuildWarManager::HasSeenGuildWar(int eventID) const {
    return engine::PlayerPrefs::GetInt("guildWar." + std::to_string(eventID), 0) > 0;
}
