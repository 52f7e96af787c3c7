/*
 * Keeps the arena state that replies bring and answers questions about it. OnAPIResponse replaces
 * the player's record, the ladder and the top league's ranks independently, each only when the
 * reply carries its field, and the const queries read whatever was stored last. Startup publishes
 * the manager through five interfaces, and Unregister withdraws it on shutdown or destruction.
 * Streak queries also depend on the game clock.
 */
#include "arena/ArenaManager.h"

#include <algorithm>
#include <iterator>

#include "net/JSONObject.h"
#include "net/JSONObjectExtension_ServiceData.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceSFCRankData.h"
#include "core/AbstractManagers.h"
#include "net/TimeManager.h"
#include "state/PlayerNeighbours.h"
#include "state/ReplyReads.h"

using VyxCore::Data::JSONObject;
using VyxCore::Data::JSONObjectPtr;

// Four of the five registrations also hand over a Watch() value; IArenaRanks takes the pointer
// alone. The status turns to Started only after all of them are in place.
void ArenaManager::Startup() {
    IArenaRanks::SetCurrent(this);
    IArenaStanding::SetCurrent(this, Watch());
    IArenaLeague::SetCurrent(this, Watch());
    IArenaNextBattle::SetCurrent(this, Watch());
    IAutoBattleArena::SetCurrent(this, Watch());
    _status = TManagerStatus::Started;
}

void ArenaManager::Shutdown() {
    Unregister();
    _status = TManagerStatus::Shutdown;
}

void ArenaManager::OnDestroy() {
    Unregister();
}

// Reached from both Shutdown and OnDestroy, so it must bear being run twice. Each slot is cleared
// only while it still points here; otherwise a late destruction would wipe out another manager
// that had registered since.
void ArenaManager::Unregister() {
    if (IArenaRanks::Current() == this) IArenaRanks::SetCurrent(nullptr);
    if (IArenaStanding::Current() == this) IArenaStanding::SetCurrent(nullptr, {});
    if (IArenaLeague::Current() == this) IArenaLeague::SetCurrent(nullptr, {});
    if (IArenaNextBattle::Current() == this) IArenaNextBattle::SetCurrent(nullptr, {});
    if (IAutoBattleArena::Current() == this) IAutoBattleArena::SetCurrent(nullptr, {});
}

void ArenaManager::OnAPIResponse(JSONObject& response) {
    ReadOpponent(response);
    // Must be taken before the record is replaced below, since the level step is judged against
    // it. 0 stands for no earlier record.
    const int before = _playerPvpData ? _playerPvpData->Level : 0;
    if (JSONObjectPtr node; response.TryGetField("pvp_data", node) && node) {
        // A node that can't be read as a record leaves the old one in place and raises no event.
        if (auto record = ReplyReads::Read<PlayerPvpData>(node)) {
            _playerPvpData = std::move(*record);
            // Raised before "pvp_ranks" and "pvp_sfc_ranks" of the same reply are read, so a
            // listener sees the new record beside the previous ladder.
            PvpDataUpdated.Invoke(*_playerPvpData);
        }
    }
    SendLevelEvent(before);
    if (JSONObjectPtr node; response.TryGetField("pvp_ranks", node) && node) {
        auto levels = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServicePVPLevelData>(node);
        std::stable_sort(levels.begin(), levels.end(),
                         [](const auto& a, const auto& b) { return a->Id < b->Id; });
        _rankData.assign(std::make_move_iterator(levels.begin()), std::make_move_iterator(levels.end()));
    }
    if (JSONObjectPtr node; response.TryGetField("pvp_sfc_ranks", node) && node) {
        auto ranks = VyxCore::Data::JSONObjectExtension_ServiceData::ToJSONList<ServiceSFCRankData>(node);
        std::stable_sort(ranks.begin(), ranks.end(),
                         [](const auto& a, const auto& b) { return a->Rank < b->Rank; });
        // An empty list still sets the optional, so "no ranks" differs from "never received".
        _sfcRankData.emplace(std::make_move_iterator(ranks.begin()), std::make_move_iterator(ranks.end()));
    }
}

void ArenaManager::SendLevelEvent(int before) {
    // The first record sends nothing, because before is then 0. A step from 4 to 5 sends the level
    // 5 token, while a jump from 4 to 6 sends none: only the level landed on counts.
    if (before <= 0 || !_playerPvpData || _playerPvpData->Level <= before) return;
    std::string_view token;
    switch (_playerPvpData->Level) {
        case 5: token = kLevel5Token; break;
        case 10: token = kLevel10Token; break;
        case 15: token = kLevel15Token; break;
        default: return;
    }
    if (IAttributionEvents* events = IAttributionEvents::Current()) events->SendAdjustEvent(token);
}

// With 0 for a missing clock, any streak whose end time is above 0 counts as still running.
std::int64_t ArenaManager::GameClock() {
    const TimeManager* clock = VyxCore::AbstractManagers::GameTime();
    return clock ? clock->seconds() : 0;
}

int ArenaManager::WinStreak() const {
    if (!_playerPvpData || GameClock() >= _playerPvpData->WinStreakEndTime()) return 0;
    return _playerPvpData->WinStreakWins();
}

float ArenaManager::WinStreakBonus() const {
    if (!_playerPvpData || GameClock() >= _playerPvpData->WinStreakEndTime()) return 0;
    return _playerPvpData->WinStreakBonus();
}

bool ArenaManager::HasClaimableSFCSeasonRewards() const {
    if (!_playerPvpData || !_sfcRankData) return false;
    const int best = _playerPvpData->MaxSFCRank();
    if (best <= 0) return false;
    // With a best of 3 and ranks 1 and 2 claimed, an unclaimed rank 3 gives true; an unclaimed
    // rank 4 doesn't count.
    return std::any_of(_sfcRankData->begin(), _sfcRankData->end(),
                       [best](const auto& rank) { return rank->Rank <= best && !rank->Claimed; });
}

std::shared_ptr<const ServicePVPLevelData> ArenaManager::GetPlatinumRank() const {
    for (const auto& rank : _rankData)
        if (rank->IsPlatinum) return rank;
    return nullptr;
}

std::shared_ptr<const ServicePVPLevelData> ArenaManager::PlayerPvPLevelData() const {
    return GetRankData(_playerPvpData ? _playerPvpData->Level : 0);
}

// Gives an index into the list, not a Rank value: the last entry whose BasePoints the points
// reach. With base points 0, 100 and 250, 120 points give 1. The answer is -1 without a list or
// when no entry is reached.
int ArenaManager::GetSFCRank(int points) const {
    int position = -1;
    if (!_sfcRankData) return position;
    for (std::size_t i = 0; i < _sfcRankData->size(); ++i)
        if ((*_sfcRankData)[i]->BasePoints <= points) position = static_cast<int>(i);
    return position;
}

std::shared_ptr<const ServicePVPLevelData> ArenaManager::GetRankData(int level) const {
    if (_rankData.empty()) return nullptr;
    // Levels below 1, including the 0 used for a player without a record, are looked up as level
    // 1.
    const int wanted = level < 2 ? 1 : level;
    for (const auto& rank : _rankData) {
        if (rank->Id == wanted) return rank;
    }
    // An Id that isn't in the ladder falls back to the highest one: with levels 1 to 20, asking
    // for 25 gives level 20.
    return _rankData.back();
}
