// The siege status and history the guild's siege replies carry, and what is derived from them and
// the game clock: the phase, its end and the guild's rank.
#include "core/AbstractManagers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "guild/GuildSiegeManager.h"
#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "net/TimeManager.h"
#include "records/ServiceEventData.h"
#include "records/ServiceSiegeHistoryData.h"
#include "records/ServiceSiegeStatusData.h"

// A key the reply does not carry leaves the held value alone and broadcasts nothing. A key it does
// carry replaces the old value whole, and the broadcast comes last, so listeners that read the
// manager find the new data.
void GuildSiegeManager::OnAPIResponse(VyxCore::Data::JSONObject& response) {
    using VyxCore::Data::JSONObject;
    VyxCore::Data::JSONObjectPtr node;
    if (response.TryGetField("guild_siege_status", node)) {
        // A null status ends the one held.
        _siegeStatus = node && node->type() == JSONObject::Type::OBJECT ? std::make_shared<ServiceSiegeStatusData>(node)
                                                                        : nullptr;
        // Follows the status in both directions: when the status goes, the requirement goes with
        // it rather than keeping the last siege's number.
        MinimumMemberReq = _siegeStatus ? std::optional<int>(_siegeStatus->MinimumMemberReq) : std::nullopt;
        Messenger::Broadcast("GUILD_SIEGE_STATUS_UPDATED");
    }
    if (response.TryGetField("guild_siege_history", node)) {
        // Cleared before the type is looked at, so a null or a value of the wrong type leaves an
        // empty history, and the update is still broadcast.
        _siegeHistory.clear();
        if (node && node->type() == JSONObject::Type::ARRAY) {
            const auto history =
                VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceSiegeHistoryData>(node);
            _siegeHistory.assign(history.begin(), history.end());
        } else if (node && node->type() != JSONObject::Type::NULL_) {
            SLog::Manager::Warn("GuildSiegeManager | \"guild_siege_history\" is not a list");
        }
        Messenger::Broadcast("GUILD_SIEGE_HISTORY_UPDATED");
    }
}

// Walks the end times from first to last and takes the first one not yet passed, so it relies on
// their rising order. The bounds are inclusive: with an opt-in end of 100 and a matchmaking end of
// 200, second 100 is still OptIn and 101 is Matchmaking.
TSiegePhase GuildSiegeManager::GetSiegePhase(const ServiceEventData* event) const {
    // Holds the running siege for the length of the call, since the code below works on the bare
    // pointer.
    const auto running = event ? nullptr : SiegeEvent();
    if (!event) event = running.get();
    if (!event) return TSiegePhase::None;
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    const std::int64_t now = clock ? clock->seconds() : 0;
    if (now <= event->OptInEndTime) return TSiegePhase::OptIn;
    if (now <= event->MatchmakingEndTime) return TSiegePhase::Matchmaking;
    if (now <= event->PrepEndTime) return TSiegePhase::Prep;
    if (now <= event->EndTime) return TSiegePhase::Battle;
    if (now <= event->ScoringEndTime) return TSiegePhase::Scoring;
    if (now <= event->ClaimEndTime) return TSiegePhase::Ended;
    return TSiegePhase::Over;
}

// Returns 0 when there is no end to count down to: no siege, or a phase of None or Over.
std::int64_t GuildSiegeManager::GetSiegePhaseEndTime(const ServiceEventData* event) const {
    const auto running = SiegeEvent();
    if (!event) event = running.get();
    if (!event) return 0;
    // The phase is always the running siege's; only the times come from the given event.
    switch (GetSiegePhase()) {
        case TSiegePhase::OptIn: return event->OptInEndTime;
        case TSiegePhase::Matchmaking: return event->MatchmakingEndTime;
        case TSiegePhase::Prep: return event->PrepEndTime;
        case TSiegePhase::Battle: return event->EndTime;
        case TSiegePhase::Scoring:
        case TSiegePhase::Ended: return event->ClaimEndTime;
        case TSiegePhase::None:
        case TSiegePhase::Over: return 0;
    }
    return 0;
}

// Takes the first rank that is set, the final one before the current one; zero or less counts as
// unset. With EndRank 0 and PlayerGuildRank 12 the result is 12. Without either, the newest past
// siege's rank is returned as stored, and -1 means there is none.
int GuildSiegeManager::GetSiegeRank() const {
    if (_siegeStatus && _siegeStatus->EndRank > 0) return _siegeStatus->EndRank;
    if (_siegeStatus && _siegeStatus->PlayerGuildRank > 0) return _siegeStatus->PlayerGuildRank;
    if (!_siegeHistory.empty() && _siegeHistory.front()) return _siegeHistory.front()->Rank;
    return -1;
}
