// What the adventure, event and arena runs send per batch and do around the batches.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "battle/BattleResultsPopup.h"
#include "battle/CombatNeighbours.h"
#include "battle/MultiAutoBattleNeighbours.h"
#include "battle/MultiAutoBattlePopup.h"
#include "core/Managers.h"
#include "records/ServiceChallengeData.h"
#include "records/ServiceEventData.h"
#include "responses/BattleResponses.h"
#include "ui/ScreenManager.h"
#include "ui/home/HomeSceneNeighbours.h"

namespace {

// Holds back completed quests for the run; the answer is the setting to put back afterwards.
bool HoldBackQuests() {
    ICombatQuests* quests = ICombatQuests::Current();
    // With no quest service the answer is true, so if one exists by the end of the run,
    // PutBackQuests turns automatic showing on.
    if (!quests) return true;
    // Read before the switch-off below; the other way round the answer would be the held-back
    // state and the old setting would be lost.
    const bool before = quests->AutoShowCompleted();
    quests->SetAutoShowCompleted(false);
    return before;
}

// Looks the service up again instead of keeping a pointer from HoldBackQuests, because the whole
// run lies between the two calls.
void PutBackQuests(bool before) {
    if (ICombatQuests* quests = ICombatQuests::Current()) quests->SetAutoShowCompleted(before);
}

void ScreenTouch(bool enabled) {
    if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(enabled);
}

engine::Routine CompletedQuests() {
    IHomeQuests* quests = IHomeQuests::Current();
    if (!quests) co_return;
    engine::Routine shown = quests->ShowCompletedAchievements();
    co_yield std::move(shown);
}

}  // namespace

// --- Adventure ---

AdventureMultiAutoBattlePopup& AdventureMultiAutoBattlePopup::Init(int missionID,
                                                                   const std::string& iconSpriteName,
                                                                   int energyAmount, int maximum,
                                                                   Popup* parentPopup) {
    missionID_ = missionID;
    // May be null; Battle tests the handle before it hides the parent.
    parentPopup_ = parentPopup;
    MultiAutoBattlePopup::Init(iconSpriteName, energyAmount, maximum);
    return *this;
}

engine::Routine AdventureMultiAutoBattlePopup::StartBattling() {
    const bool autoShowBefore = HoldBackQuests();
    const IMultiAutoBattleMissions* missions = IMultiAutoBattleMissions::Current();
    // Has to be read before the first batch, as AfterBattling compares it with the value after the
    // run. Zero stands for no unlock or no mission service.
    unlockedBeforeRun_ = missions ? missions->UnlockedMissionID() : 0;
    engine::Routine batches = ProcessBattles();
    co_yield std::move(batches);
    // Also when the first batch failed: quests were held back for this run only.
    PutBackQuests(autoShowBefore);
}

engine::Routine AdventureMultiAutoBattlePopup::Battle(int batchSize, int played,
                                                      AutoBattleCallback callback) {
    // Happens on the first batch only: Reset empties the handle, so later batches skip this. A run
    // whose loop sends nothing leaves the parent popup open.
    if (parentPopup_) {
        parentPopup_->Hide();
        parentPopup_.Reset();
    }
    IAutoBattleMissions* missions = IAutoBattleMissions::Current();
    engine::RoutineHandle request;
    if (missions)
        request = missions->AutoBattle(missionID_, BatchBattles(batchSize, played), std::move(callback));
    // Without a mission service the handle stays empty and counts as not running, so the routine
    // ends at once and the callback is not called from here.
    if (request.IsRunning()) co_yield request;
}

engine::Routine AdventureMultiAutoBattlePopup::AfterBattling(CombatDataList combatDataList) {
    if (IMultiAutoBattleMissions* missions = IMultiAutoBattleMissions::Current()) {
        // Must come before the lines below, which may replace missionID_: the manager is told the
        // mission that was fought, not the one unlocked.
        missions->SetAutoBattleMission(missionID_);
        // News the map had not shown before the run is not this run's unlock.
        const int unlocked = missions->UnlockedMissionID();
        // With 12 held before the run and 13 after it, missionID_ becomes 13 and OnFinished
        // reports 13. With 12 both times, or 0 afterwards, the fought mission stays.
        if (unlocked != 0 && unlocked != unlockedBeforeRun_) missionID_ = unlocked;
    }
    // The list is copied here because the crate prompt further down needs it again; that last use
    // moves it.
    engine::Routine results =
        BattleResultsPopup::ShowAutoBattleResults(combatDataList, std::nullopt, nullptr);
    co_yield std::move(results);
    // A copy: a handler may change the list while it runs.
    const auto beforeAchievements = OnBeforeAchievements;
    for (const auto& handler : beforeAchievements) {
        if (!handler) continue;
        engine::Routine routine = handler();
        co_yield std::move(routine);
    }
    engine::Routine quests = CompletedQuests();
    co_yield std::move(quests);
    // Makes sure automatic showing is off during the crate prompt, whatever the steps before did
    // to it. StartBattling puts the earlier setting back once the batches routine has ended.
    if (ICombatQuests* held = ICombatQuests::Current()) held->SetAutoShowCompleted(false);
    engine::Routine crate = BattleResultsPopup::PromptAdCrate(std::move(combatDataList));
    co_yield std::move(crate);
    // Comes last, so listeners hear of the mission only after the results, the quests and the
    // crate prompt are done.
    OnFinished.Invoke(missionID_);
}

// --- Event ---

EventMultiAutoBattlePopup& EventMultiAutoBattlePopup::Init(std::shared_ptr<const ServiceEventData> event,
                                                           int challengeLevel,
                                                           const std::optional<ServiceAssetPrefabData>& icon,
                                                           int energyAmount, int maximum) {
    event_ = std::move(event);
    challengeLevel_ = challengeLevel;
    MultiAutoBattlePopup::Init(icon, energyAmount, maximum);
    return *this;
}

EventMultiAutoBattlePopup& EventMultiAutoBattlePopup::Init(std::shared_ptr<const ServiceEventData> event,
                                                           int challengeLevel,
                                                           const std::string& iconSpriteName,
                                                           int energyAmount, int maximum) {
    event_ = std::move(event);
    challengeLevel_ = challengeLevel;
    MultiAutoBattlePopup::Init(iconSpriteName, energyAmount, maximum);
    return *this;
}

engine::Routine EventMultiAutoBattlePopup::StartBattling() {
    levelSent_ = challengeLevel_;
    // Decided once, against the event's level at the start, and kept for the whole run. For an
    // event at level 7, choosing 7 sets the flag and choosing 5 does not. AfterABattle relies on
    // it.
    levelIsMaxed_ = event_ && event_->ChallengeData && challengeLevel_ == event_->ChallengeData->Level;
    // Touch stays off through all batches and their results, and comes back only after the
    // milestone call below.
    ScreenTouch(false);
    engine::Routine batches = ProcessBattles();
    co_yield std::move(batches);
    if (IMultiAutoBattleEvents* events = IMultiAutoBattleEvents::Current())
        events->InstantShowCompleteMilestone(0);
    ScreenTouch(true);
}

engine::Routine EventMultiAutoBattlePopup::Battle(int batchSize, int played, AutoBattleCallback callback) {
    IAutoBattleChallenges* challenges = IAutoBattleChallenges::Current();
    engine::RoutineHandle request;
    // An event without challenge data sends nothing. The level is levelSent_, not challengeLevel_,
    // so that a level up reported by the previous batch counts for this one.
    if (challenges && event_ && event_->ChallengeData)
        request = challenges->StartAutoChallenge(event_->ChallengeData->ChallengeID, levelSent_,
                                                 BatchBattles(batchSize, played), std::move(callback));
    if (request.IsRunning()) co_yield request;
}

engine::Routine EventMultiAutoBattlePopup::AfterABattle(std::shared_ptr<AutoBattleResponse> response) {
    // Fighting at the top level follows the level up; a lower chosen level stays. A reply that no
    // longer lists the event keeps the level.
    if (levelIsMaxed_ && event_ && response) {
        for (const auto& event : response->ActiveEvents) {
            if (event && event->EventID == event_->EventID && event->ChallengeData) {
                // If a run started at level 7 and the reply lists the event at 8, the next batch
                // is sent at 8. Only levelSent_ moves; event_ keeps the record given to Init.
                levelSent_ = event->ChallengeData->Level;
                break;
            }
        }
    }
    co_yield nullptr;
}

engine::Routine EventMultiAutoBattlePopup::AfterBattling(CombatDataList combatDataList) {
    // Both stay empty when there is no event, which is what the adventure and arena runs pass for
    // their results.
    std::optional<ServiceAssetPrefabData> pointsIcon;
    std::shared_ptr<const ServiceChallengeData> challenge;
    if (event_) {
        pointsIcon = event_->PointsAsset;
        challenge = event_->ChallengeData;
    }
    engine::Routine results = BattleResultsPopup::ShowAutoBattleResults(
        std::move(combatDataList), std::move(pointsIcon), std::move(challenge));
    co_yield std::move(results);
}

// --- Arena ---

engine::Routine PVPMultiAutoBattlePopup::StartBattling() {
    const bool autoShowBefore = HoldBackQuests();
    engine::Routine batches = ProcessBattles();
    co_yield std::move(batches);
    // Raised here rather than in AfterBattling, which is skipped when no batch was accepted.
    // Quests are still held back while the listeners run.
    OnAfterBattling.Invoke();
    PutBackQuests(autoShowBefore);
}

engine::Routine PVPMultiAutoBattlePopup::Battle(int batchSize, int played, AutoBattleCallback callback) {
    IAutoBattleArena* arena = IAutoBattleArena::Current();
    engine::RoutineHandle request;
    if (arena) request = arena->StartAutoBattle(BatchBattles(batchSize, played), std::move(callback));
    if (request.IsRunning()) co_yield request;
}

engine::Routine PVPMultiAutoBattlePopup::AfterBattling(CombatDataList combatDataList) {
    engine::Routine results =
        BattleResultsPopup::ShowAutoBattleResults(combatDataList, std::nullopt, nullptr);
    co_yield std::move(results);
    engine::Routine crate = BattleResultsPopup::PromptAdCrate(std::move(combatDataList));
    co_yield std::move(crate);
}
