/*
 * Works out the standing before a battle by taking the rating change off the standing after it,
 * and places the bar there. AnimateRoutine then moves the bar to the new standing that init
 * stored, so init has to run first.
 */
#include "battle/RatingReward.h"

#include <string>

#include "records/IArenaRanks.h"
#include "records/PvpRankData.h"
#include "records/ServicePVPLevelData.h"

void RatingReward::init(int Points, const PlayerPvpData& playerPvPData) {
    _points = Points;
    if (Text) Text->SetText(Points >= 0 ? "+" + std::to_string(Points) : std::to_string(Points));
    _newLevel = playerPvPData.Level;
    _newPoints = playerPvPData.Points();
    // The points before the battle, counted within the new level.
    const int before = _newPoints - Points;
    // Below zero the battle climbed a level: +30 ending at 10 gives -20, so with a MaxPoints of
    // 100 the bar starts at 80, one level lower.
    if (before < 0) {
        _oldLevel = _newLevel - 1;
        const IArenaRanks* ranks = IArenaRanks::Current();
        const auto rank = ranks ? ranks->GetRankData(_oldLevel) : nullptr;
        _oldPoints = (rank ? rank->MaxPoints : 0) + before;
    } else if (before - playerPvPData.NextLevelPoints > 0) {
        // A drop: -30 ending at 90 with NextLevelPoints 100 gives 120, so the bar starts at 20,
        // one level higher. Exactly 100 stays in the level.
        _oldLevel = _newLevel + 1;
        _oldPoints = before - playerPvPData.NextLevelPoints;
    } else {
        _oldLevel = _newLevel;
        _oldPoints = before;
    }
    if (Progress) Progress->Init(_oldLevel, _oldPoints);
}

engine::Routine RatingReward::AnimateRoutine() {
    if (!Progress) co_return;
    co_yield Progress->ValueTo(_newLevel, _newPoints);
}
