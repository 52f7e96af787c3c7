#pragma once
// The end of a battle played on the board: the victory or defeat popup, the battle's rewards with
// the choice to leave or fight on, the coins-cap warning once per run and the progress counters.
// The server credited every reward already; this flow only presents and counts.
#include "battle/RewardPopupNormalBattle.h"
#include "engine/Task.h"

class ServiceCombatData;

// --- Auto-battle batches ---
#include <functional>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "records/ServiceAssetPrefabData.h"

class ResultsPopup;
class ServiceChallengeData;
// --- end of auto-battle batches ---

class BattleResultsPopup {
  public:
    static constexpr const char* CoinsCapMarker = "COINS_CAP_WARNING";
    static constexpr const char* ReviewWinsPref = "review_wins";

    // Never ends faulted: an error on the way is logged and the flow answers Exit, so the board
    // cannot freeze after its outcome.
    static engine::Task<PostBattleAction> Show(std::shared_ptr<const ServiceCombatData> combatData);
    // Completes at once when the coins are below the cap or the warning was shown in this run.
    static engine::Task<void> ShowCoinsCapWarning();
    static void TrackProgress(const ServiceCombatData& combatData);

    // --- Auto-battle batches ---
    using CombatDataList = std::vector<std::shared_ptr<const ServiceCombatData>>;
    // The batch's battle history and its rewards with the victories and defeats; the routine ends
    // once the reward popup is dismissed or hidden any other way (only the history when the batch
    // has no rewards: once it hides). The icon and challenge are given for challenge batches.
    static engine::Routine ShowAutoBattleResults(CombatDataList combatDataList,
                                                 std::optional<ServiceAssetPrefabData> pointsIconPrefabData,
                                                 std::shared_ptr<const ServiceChallengeData> challengeData);
    // The history popup that fits the batch's first record, initialised with the rows and unshown;
    // none for a kind without one.
    static ResultsPopup* LoadHistoryPopup(const CombatDataList& combatDataList,
                                          const std::optional<ServiceAssetPrefabData>& pointsIconPrefabData,
                                          const ServiceChallengeData* challengeData);
    // Filled by the composition root with the events manager's test of a PvP challenge.
    static void SetPvPChallengeTest(std::function<bool(const ServiceChallengeData*)> test);
    // --- end of auto-battle batches ---

  private:
    static engine::Task<PostBattleAction> ShowSteps(std::shared_ptr<const ServiceCombatData> combatData);
    static bool CoinsCapWarningDue();
};
