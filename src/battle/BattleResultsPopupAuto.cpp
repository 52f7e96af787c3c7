// The results of a batch of auto-resolved battles: the battle history by the batch's kind and the
// batch's rewards with its victories and defeats.
#include <memory>
#include <string>

#include "battle/BattleResultsPopup.h"
#include "battle/ResultsPopup.h"
#include "battle/RewardPopupAutoBattle.h"
#include "core/InterfaceSlots.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/IArenaLeague.h"
#include "records/IArenaRanks.h"
#include "records/PvpRankData.h"
#include "records/ServiceCombatData.h"
#include "records/ServicePVPLevelData.h"
#include "records/ServiceRewardData.h"
#include "ui/PopupManager.h"

namespace {

// While this test is unset, a challenge batch gets the PvE history.
HookSlot<bool(const ServiceChallengeData*)> pvpChallengeHook("BattleResultsPopup::SetPvPChallengeTest");

// A missing arena record counts as level 0, which is still looked up; missing ranks or an unknown
// rank count as not platinum.
bool PlatinumArenaLevel() {
    const IArenaLeague* league = IArenaLeague::Current();
    const IArenaRanks* ranks = IArenaRanks::Current();
    if (!ranks) return false;
    const int level = league && league->PlayerPvPData() ? league->PlayerPvPData()->Level : 0;
    const auto rank = ranks->GetRankData(level);
    return rank && rank->IsPlatinum;
}

// Returns the base type, so that two different popups can stand in one conditional expression.
template <class P>
ResultsPopup* Load(PopupManager& popups) {
    return popups.Load<P>();
}

// Ends the batch when the popup hides for good; a hide that queues it behind another popup (the
// history shown over the rewards) is not one.
void EndOnHide(Popup& popup, std::shared_ptr<bool> done) {
    // The listener shares ownership of the flag, so it can still write to it after the routine
    // that waits on it is gone.
    popup.OnHideEvent.push_back([done](Popup& hidden) {
        const PopupManager* popups = Managers::Popup();
        if (popups && popups->IsQueued(&hidden)) return;
        *done = true;
    });
}

}  // namespace

void BattleResultsPopup::SetPvPChallengeTest(std::function<bool(const ServiceChallengeData*)> test) {
    pvpChallengeHook.Set(std::move(test));
}

// The first record alone decides the kind of history, so a batch should hold battles of one kind.
// An empty batch or a null first record gives no popup.
ResultsPopup* BattleResultsPopup::LoadHistoryPopup(
    const CombatDataList& combatDataList, const std::optional<ServiceAssetPrefabData>& pointsIconPrefabData,
    const ServiceChallengeData* challengeData) {
    PopupManager* popups = Managers::Popup();
    if (!popups || combatDataList.empty() || !combatDataList.front()) return nullptr;
    ResultsPopup::Results results;
    // Joins the rows of all records in batch order. Records with 1, no and 2 results give a
    // history of 3 rows.
    for (const auto& combat : combatDataList)
        if (combat && combat->Results)
            results.insert(results.end(), combat->Results->begin(), combat->Results->end());
    ResultsPopup* popup = nullptr;
    std::optional<ServiceAssetPrefabData> icon;
    switch (combatDataList.front()->BattleType) {
        case ServiceCombatData::BATTLE_MISSION:
            popup = Load<AdventureResultsPopup>(*popups);
            break;
        case ServiceCombatData::BATTLE_HUNTING:
            popup = PlatinumArenaLevel() ? Load<SFCResultsPopup>(*popups) : Load<ArenaResultsPopup>(*popups);
            break;
        case ServiceCombatData::BATTLE_CHALLENGE: {
            const auto& pvp = pvpChallengeHook.Get();
            popup = pvp && pvp(challengeData) ? Load<PVPChallengeResultsPopup>(*popups)
                                              : Load<PVEChallengeResultsPopup>(*popups);
            // Only challenges pass the points icon on; the other kinds are initialised without
            // one.
            icon = pointsIconPrefabData;
            break;
        }
        default:
            SLog::Combat::Warn(
                "BattleResultsPopup | ShowAutoBattleResults | no battle history for battle type " +
                std::to_string(combatDataList.front()->BattleType));
            // The caller copes with null: rewards are still shown, just without a history to open.
            return nullptr;
    }
    if (popup) popup->Init(results, icon);
    return popup;
}

engine::Routine BattleResultsPopup::ShowAutoBattleResults(
    CombatDataList combatDataList, std::optional<ServiceAssetPrefabData> pointsIconPrefabData,
    std::shared_ptr<const ServiceChallengeData> challengeData) {
    // The first record is dereferenced at the end for the progress, so a batch without one stops
    // here.
    if (combatDataList.empty() || !combatDataList.front()) {
        SLog::Combat::Warn("BattleResultsPopup | ShowAutoBattleResults | no battle records");
        co_return;
    }
    // Copies: the reward popup rearranges the records it is given.
    RewardPopup::RewardList rewards;
    RewardPopupAutoBattle::MultiAutoBattleResult counts;
    // Rewards and counts are gathered separately: a record adds at most its first reward, but one
    // victory or defeat for each result row. A record with no reward and rows won, won, lost adds
    // 2 victories and 1 defeat.
    for (const auto& combat : combatDataList) {
        if (!combat) continue;
        if (combat->HasRewards && !combat->Rewards.empty() && combat->Rewards.front())
            rewards.push_back(std::make_shared<ServiceRewardData>(*combat->Rewards.front()));
        if (combat->Results)
            for (const ServiceResultData& row : *combat->Results)
                ++(row.Winner ? counts.victories : counts.defeats);
    }
    engine::Handle<ResultsPopup> history(
        LoadHistoryPopup(combatDataList, pointsIconPrefabData, challengeData.get()));
    // The reward popup can open the history several times, so hiding must not destroy it before
    // the end of this routine.
    if (history) history->DontDestroyOnHide = true;
    auto done = std::make_shared<bool>(false);
    // Stays empty when no popup could be shown, and the wait below is then skipped.
    engine::Handle<Popup> shown;

    // With nothing to collect, the history is shown by itself and its hiding ends the wait.
    if (rewards.empty()) {
        if (history) {
            EndOnHide(*history, done);
            history->Show();
            shown = engine::Handle<Popup>(history.get());
        }
    } else if (PopupManager* popups = Managers::Popup()) {
        RewardPopupAutoBattle* popup = popups->Load<RewardPopupAutoBattle>();
        if (popup) {
            popup->Init(std::move(rewards), counts);
            // The listener holds a handle, so a history that has been destroyed in the meantime is
            // simply not opened.
            popup->OnResuts.AddListener(*popup, [history]() {
                if (history) history->Show();
            });
            popup->OnDismiss.AddListener(*popup, [done]() { *done = true; });
            // The back key hides it without the exit button.
            EndOnHide(*popup, done);
            popup->Show();
            shown = engine::Handle<Popup>(popup);
        }
    }
    if (shown) {
        // An empty handle also ends the wait, so a popup destroyed without setting the flag cannot
        // hold up the routine.
        engine::WaitUntil finished([done, shown]() { return *done || !shown; });
        co_yield finished;
    }
    if (history) {
        // Nothing can open it again.
        if (history->IsHidden()) {
            engine::Destroy(&history->gameObject());
        } else {
            // Still on screen or queued, so it is left to be destroyed by its own next hide.
            history->DontDestroyOnHide = false;
        }
    }
    engine::Task<void> capWarning = ShowCoinsCapWarning();
    co_yield capWarning;
    // The batch counts as one battle, judged by its first record: the wins counter moves at most
    // by one.
    TrackProgress(*combatDataList.front());
}
