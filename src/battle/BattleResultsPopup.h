#pragma once
// The end of a battle played on the board: the victory or defeat popup, the battle's rewards with
// the choice to leave or fight on, the coins-cap warning once per run and the progress counters.
// The server credited every reward already; this flow only presents and counts.
#include "battle/RewardPopupNormalBattle.h"
#include "engine/Routine.h"
#include "engine/Task.h"

class ServiceCombatData;

class BattleResultsPopup {
  public:
    static constexpr const char* CoinsCapMarker = "COINS_CAP_WARNING";
    static constexpr const char* ReviewWinsPref = "review_wins";

    // Never ends faulted: an error on the way is logged and the flow answers Exit, so the board
    // cannot freeze after its outcome.
    static engine::Task<PostBattleAction> Show(std::shared_ptr<const ServiceCombatData> combatData);
    // Completes at once when the coins are below the cap or the warning was shown in this run.
    static engine::Task<void> ShowCoinsCapWarning();
    // The wins counter, and on a win the achievement reports of the battle's kind.
    static void TrackProgress(const ServiceCombatData& combatData);
    // Offers the first ad crate among the item rewards of the batch; ends at once without one.
    static engine::Routine PromptAdCrate(
        std::vector<std::shared_ptr<const ServiceCombatData>> combatDataList);

  private:
    static engine::Task<PostBattleAction> ShowSteps(std::shared_ptr<const ServiceCombatData> combatData);
    static bool CoinsCapWarningDue();
};
