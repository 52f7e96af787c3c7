#pragma once
// The end of a battle played on the board: the victory or defeat popup, the battle's rewards with
// the choice to leave or fight on, the coins-cap warning once per run and the progress counters.
// The server credited every reward already; this flow only presents and counts.
#include "battle/RewardPopupNormalBattle.h"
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
    static void TrackProgress(const ServiceCombatData& combatData);

  private:
    static engine::Task<PostBattleAction> ShowSteps(std::shared_ptr<const ServiceCombatData> combatData);
    static bool CoinsCapWarningDue();
};
