/*
 * Picks the rating through the level's record; with no ladder or no record found, PVPPoints is the
 * answer.
 */
#include "records/PvpRankData.h"

#include "records/IArenaRanks.h"
#include "records/ServicePVPLevelData.h"

int PvpRankData::Points() const {
    const IArenaRanks* ranks = IArenaRanks::Current();
    const auto level = ranks != nullptr ? ranks->GetRankData(Level) : nullptr;
    return level && level->IsPlatinum ? PlatinumPoints : PVPPoints;
}
