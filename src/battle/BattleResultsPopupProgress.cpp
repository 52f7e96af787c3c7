// What the results count and offer after a battle: the wins counter read by the rate prompts, the
// platform achievements of a won battle, and the first ad crate of a batch of auto-battles.
#include <memory>

#include "battle/BattleResultsNeighbours.h"
#include "battle/BattleResultsPopup.h"
#include "core/Managers.h"
#include "engine/PlayerPrefs.h"
#include "records/IArenaLeague.h"
#include "records/PvpRankData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceItemData.h"
#include "records/ServiceRewardData.h"
#include "records/ServiceUserData.h"
#include "state/ItemManager.h"
#include "state/PlayerManager.h"

// The counter holds wins in a row, since a loss sets it back to 0: win, win, loss, win stores 1,
// 2, 0, 1. A loss reports nothing to the platform.
void BattleResultsPopup::TrackProgress(const ServiceCombatData& combatData) {
    if (!combatData.IsWinner) {
        engine::PlayerPrefs::SetInt(ReviewWinsPref, 0);
        return;
    }
    engine::PlayerPrefs::SetInt(ReviewWinsPref, engine::PlayerPrefs::GetInt(ReviewWinsPref, 0) + 1);

    IBattleAchievements* achievements = IBattleAchievements::Current();
    // The counter is already stored at this point, so it does not depend on the achievements being
    // available.
    if (!achievements) return;
    const PlayerManager* player = Managers::Player();
    if (combatData.BattleType == ServiceCombatData::BATTLE_MISSION) {
        const IBattleCampaigns* campaigns = IBattleCampaigns::Current();
        achievements->recordChapterComplete(campaigns ? campaigns->CompleteCampaignCount() : 0);
        const auto user = player ? player->UserData() : nullptr;
        achievements->recordPveLeaderboard(user ? user->PvEWins : 0);
        // Mission wins end here and do not touch the arena scores below.
        return;
    }
    // A win that is neither a mission nor a PvP battle has only raised the counter.
    if (!combatData.IsPVPBattle()) return;
    const IArenaLeague* arena = IArenaLeague::Current();
    // Without an arena record the rank is reported as 0, while the other two arena reports are
    // still made.
    const bool hasArenaRecord = arena && arena->PlayerPvPData().has_value();
    achievements->recordPvPRank(hasArenaRecord ? arena->PlayerPvPData()->Level : 0);
    achievements->recordPvPRankLeaderboard();
    achievements->recordPvpLeaderboard(player ? player->ArenaWins() : 0);
}

engine::Routine BattleResultsPopup::PromptAdCrate(
    std::vector<std::shared_ptr<const ServiceCombatData>> combatDataList) {
    const ItemManager* items = Managers::Items();
    std::shared_ptr<const ServiceItemData> crate;
    // Searches the battles in order and stops at the first ad crate, so a batch with crates in its
    // second and fourth battle offers only the second one's.
    for (const auto& combatData : combatDataList) {
        // The break in the inner loop leaves only the item list; this one ends the search through
        // the battles.
        if (crate) break;
        if (!combatData || !combatData->HasRewards || combatData->Rewards.empty() ||
            !combatData->Rewards.front())
            continue;
        // Only the first reward of each battle is searched, the same one that the batch's reward
        // popup presents.
        for (const ServiceUserItemData& entry : combatData->Rewards.front()->Items) {
            // An id the catalogue does not know is skipped.
            auto item = items ? items->GetItem(entry.ItemID) : nullptr;
            if (item && item->IsAdCrate()) {
                crate = std::move(item);
                break;
            }
        }
    }
    if (!crate) co_return;
    IBattleAdCrates* crates = IBattleAdCrates::Current();
    if (!crates) co_return;
    engine::Routine offer = crates->OfferAdCrate(std::move(crate));
    // Yielding the offer keeps this routine running until the crate popup is finished, so a caller
    // that waits for it does not go on too early.
    co_yield std::move(offer);
}
