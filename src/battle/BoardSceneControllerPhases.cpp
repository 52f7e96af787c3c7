// The phases of the board scene's loop, from Init to End.
#include <algorithm>
#include <array>
#include <string_view>

#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "battle/CombatNeighbours.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "core/VyxDebug.h"
#include "engine/Log.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceCombatTurnData.h"
#include "records/ServiceConfigData.h"
#include "state/CardManager.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"

namespace {

using ActionPtr = std::shared_ptr<const ServiceCombatActionData>;

// An action of a turn, keeping the turn alive while a board routine shows it.
ActionPtr ActionOf(const BoardSceneController::TurnPtr& turn, std::size_t index) {
    // The aliasing constructor of shared_ptr: the pointer shares ownership of the whole turn but
    // points at one action. A routine that outlives the phase can still read it, even after
    // OnUpdateCombat has replaced the record.
    return ActionPtr(turn, &turn->Actions[index]);
}

// Tells the upkeep skills that are shown as a card action of their own from those whose statuses
// are only collected and applied together.
bool IsUpkeepBoost(std::string_view skill) {
    static constexpr std::array<std::string_view, 3> kBoosts = {"healthboost", "attackboost", "skill_boost"};
    return std::find(kBoosts.begin(), kBoosts.end(), skill) != kBoosts.end();
}

bool AutoPilotOn() {
    const PlayerManager* player = Managers::Player();
    return player && player->AutoPilotSetting();
}

bool Holds(const std::vector<BoardSceneController::EntityPtr>& cards, int uid) {
    return std::any_of(cards.begin(), cards.end(),
                       [uid](const auto& card) { return card && card->CardUID == uid; });
}

}  // namespace

// Prefers the entity already held, because it carries state such as the remaining wait, and falls
// back to the card map. A new one is registered at once, so later lookups by uid find the same
// object. Null means the card is unknown; callers skip it.
BoardSceneController::EntityPtr BoardSceneController::HeldOrNewEntity(int uid, const char* phase) {
    if (EntityPtr held = Entity(uid)) return held;
    const CombatManager* combat = Managers::Combat();
    EntityPtr card = combat ? combat->GetCombatCardData(uid) : nullptr;
    if (!card) {
        SLog::Combat::Warn(std::string("BoardSceneController | ") + phase + " | no card " +
                           std::to_string(uid) + " in the card map");
        return nullptr;
    }
    AddEntity(card);
    return card;
}

// Drops the board in and, for a resumed battle, puts back the cards already in play. The surrender
// button stays disabled until both are done.
engine::Routine BoardSceneController::DoPhaseInit() {
    ICombatTutorial* tutorial = ICombatTutorial::Current();
    const ICombatMissions* missions = ICombatMissions::Current();
    const std::string missionID = std::to_string(missions ? missions->LastMissionID() : 0);
    // Returning without NextPhase keeps the phase at Init, which is what makes it run again after
    // the pause.
    if (tutorial && tutorial->EventTriggered(TutorialEvents::MISSION_STARTED, missionID)) {
        // The tutorial resumes the loop ("resumeCombat"); Init then runs again.
        _paused = true;
        co_yield nullptr;
        co_return;
    }
    boardView->DisableSurrenderButton(true);
    co_yield boardView->BoardDrop();
    if (isResumeBattle) co_yield ResumeBattleAddCards();
    boardView->DisableSurrenderButton(false);
    NextPhase();
}

// Starts the next turn: preloads, applies the begin and upkeep statuses and counts down the waits
// of the side to move.
engine::Routine BoardSceneController::DoPhaseBegin() {
    // The only place among the phases where the turn advances, so it must happen before the turn
    // is fetched; the later phases read the same number.
    _currentTurn += 1;
    const TurnPtr turn = TurnOrLeave();
    // Without a turn the phase ends and does not move on. The other phases that fetch a turn
    // return in the same way.
    if (!turn) co_return;
    co_yield Preload();
    if (turn->HasBeginData()) boardView->UpdateCardStatus(turn->BeginData, BoardView::kBattlegroundUID);
    if (turn->HasUpkeepData()) {
        std::vector<ServiceCombatStatusData> statuses;
        for (std::size_t i = 0; i < turn->UpkeepData.size(); ++i) {
            const ServiceCombatUpkeepData& upkeep = turn->UpkeepData[i];
            if (IsUpkeepBoost(upkeep.SkillID)) {
                // The same aliasing as in ActionOf, with an upkeep entry in place of an action.
                // Boosts are awaited one by one, while other statuses gather and are applied once
                // after the loop.
                co_yield boardView->CardAction(ActionPtr(turn, &turn->UpkeepData[i]), nullptr);
            } else {
                statuses.insert(statuses.end(), upkeep.Status.begin(), upkeep.Status.end());
            }
        }
        boardView->UpdateCardStatus(statuses, BoardView::kBattlegroundUID);
    }
    std::vector<int> ready;
    for (const EntityPtr& card : CurrentPlayerBoard()) {
        auto& statuses = card->Status();
        const auto wait = statuses.find(std::string(ServiceCombatStatusData::STATUS_WAIT));
        if (wait == statuses.end()) {
            VyxDebug::Fail(
                "BoardSceneController | DoPhaseBegin | Attempting to get a card from entity.Status with key "
                "ServiceCombatStatusData.STATUS_WAIT, which is not on the dictionary");
            continue;
        }
        // Cards that already reached 0 are left alone, so a card is activated here only on the
        // step from 1 to 0. A wait of 2 becomes 1 and stays inactive; the next countdown brings it
        // to 0 and into the ready list.
        if (wait->second.StatusValue <= 0) continue;
        wait->second.StatusValue -= 1;
        if (wait->second.StatusValue == 0) ready.push_back(card->CardUID);
    }
    if (!ready.empty()) boardView->activateCards(ready);
    NextPhase();
}

// Moves the drawn cards into the player's hand and deals them.
engine::Routine BoardSceneController::DoPhaseDraw() {
    const TurnPtr turn = TurnOrLeave();
    if (!turn) co_return;
    if (!IsPlayerTurn()) {
        // The opponent's draws show with its plays.
        NextPhase();
        co_return;
    }
    PlayerManager* player = Managers::Player();
    if (!AutoPilotOn()) {
        // Skipping lasts until the player's next draw phase. With the autopilot on it is kept, so
        // a skip carries over from turn to turn.
        boardView->skipActions = false;
        if (player) player->SkipCombatActions = false;
    }
    if (!turn->HasDraws()) {
        co_yield boardView->ShiftCardsInHand(-1);
        co_yield engine::WaitForSeconds(1.0);
        NextPhase();
        co_return;
    }
    std::vector<EntityPtr> deal;
    for (const ServiceCombatDrawData& draw : turn->Draws) {
        const EntityPtr card = HeldOrNewEntity(draw.CardUID, "DoPhaseDraw");
        if (!card) continue;
        // The hand and the deal share one entity, so a change made later through the hand is also
        // seen by whatever shows the card.
        PlayerHand.push_back(card);
        deal.push_back(card);
    }
    boardView->DisableSkipButton(true);
    co_yield boardView->DealCards(deal);
    NextPhase();
}

engine::Routine BoardSceneController::DoPhasePrompt() {
    engine::Log::Info("Turn: " + std::to_string(_currentTurn));
    const TurnPtr turn = TurnOrLeave();
    if (!turn) co_return;
    // A turn in which nothing happens passes without a prompt. The last turn of the record is
    // announced even when empty, since the player may still have to make the play.
    if (turn->HasDraws() || turn->HasPlays() || turn->HasActions() || IsLastTurn(turn)) {
        if (IsPlayerTurn()) {
            co_yield boardView->ShowPlayerTurnPrompt();
        } else {
            co_yield boardView->ShowOpponentTurnPrompt();
        }
    }
    NextPhase();
}

// Either shows the plays the record holds for this turn, for both sides, or stops the loop so that
// the player can make one. Once the reply is stored the phase runs again and finds the new play in
// the extended record.
engine::Routine BoardSceneController::DoPhasePlay() {
    const TurnPtr turn = TurnOrLeave();
    if (!turn) co_return;
    if (turn->HasPlays()) {
        const CardManager* cards = Managers::Card();
        for (const ServiceCombatPlayData& play : turn->Plays) {
            // A card from the hand keeps its entity, and so its object.
            const EntityPtr card = HeldOrNewEntity(play.CardUID, "DoPhasePlay");
            if (!card) continue;
            card->SetStatus(&play.Status);
            PlaceOnBoard(CurrentPlayerBoard(), card, play.FieldOrder);
            const int slow = cards ? cards->getCardSkillValue(*card, "slow") : 0;
            // A cooldown of 0 or more from the record wins; a negative one means the wait comes
            // from the card. With cooldown -1 and slow 1 the wait is 2, and a card without slow
            // gets 1.
            const int wait = play.Cooldown >= 0 ? play.Cooldown : slow + 1;
            // Written after SetStatus and overwriting any wait that came with the play's statuses,
            // so DoPhaseBegin finds an entry to count down.
            card->Status().insert_or_assign(std::string(ServiceCombatStatusData::STATUS_WAIT),
                                            ServiceCombatStatusData(card->CardUID, "wait", wait, ""));
            co_yield boardView->ShowCardPlay(card, !IsPlayerTurn(), play.FieldOrder);
            // A card with no wait is activated as soon as its play has been shown; DoPhaseBegin
            // passes over cards at 0 and would not do it later.
            if (card->Status()[std::string(ServiceCombatStatusData::STATUS_WAIT)].StatusValue == 0)
                boardView->activateCards({card->CardUID});
        }
        NextPhase();
        co_return;
    }
    // Any one of these means there is no play to wait for: it is the opponent's turn, the battle
    // is decided, or the record already goes on past this turn.
    if (!IsPlayerTurn() || _combatData->HasOutcome || !IsLastTurn(turn)) {
        NextPhase();
        co_return;
    }
    // The record stopped on the player's turn: the loop waits for the play.
    _paused = true;
    // The loop resumed (a popup closed) while the play waits for its reply: the reply resumes it.
    if (playAwaitingReply_) co_return;
    // A play the extended record does not carry did not land: its cards go back first.
    co_yield boardView->ReturnPlayToHand();
    if (AutoPilotOn()) {
        if (!boardView->skipActions) {
            boardView->SetHandEnabled(false);
            AutoPlay();
        }
        co_return;
    }
    EnableHandForPlay();
    ICombatTutorial* tutorial = ICombatTutorial::Current();
    if (tutorial && tutorial->IsActive()) {
        co_yield engine::WaitForSeconds(0.2);
        // Looked up again after the wait, because the tutorial may have ended in the meantime.
        if (ICombatTutorial* still = ICombatTutorial::Current())
            still->EventTriggered(TutorialEvents::PLAYER_TURN, std::nullopt);
    }
}

// Shows one action per run and stays in the phase by advancing only the index. With 3 actions it
// runs for indexes 0, 1 and 2, and the fourth run finds 3 >= 3 and moves on.
engine::Routine BoardSceneController::DoPhaseAction() {
    const TurnPtr turn = TurnOrLeave();
    if (!turn) co_return;
    const int count = static_cast<int>(turn->Actions.size());
    if (_currentPhaseIndex >= count) {
        NextPhase();
        co_return;
    }
    const bool inside = _currentPhaseIndex >= 0;
    VyxDebug::Assert(
        inside,
        "BoarSceneController | DoPhaseAction | Attempting to get an element from CurrentTurn.Actions "
        "at _currentPhaseIndex, which is out of range");
    if (_currentPhaseIndex > 0)
        VyxDebug::Assert(_currentPhaseIndex - 1 < count,
                         "BoarSceneController | DoPhaseAction | Attempting to get an element from "
                         "CurrentTurn.Actions at (_currentPhaseIndex -1), which is out of range");
    if (!inside) {
        NextPhase();
        co_return;
    }
    const auto index = static_cast<std::size_t>(_currentPhaseIndex);
    const ActionPtr action = ActionOf(turn, index);
    const ActionPtr previous = index > 0 ? ActionOf(turn, index - 1) : nullptr;
    const int actor = action->CardUID;
    VyxDebug::Assert(
        _entities.contains(actor),
        "BoardSceneController | DoPhaseAction | Attempting to get a card from Entities with key {0}, "
        "which is not on the dictionary",
        actor);
    // A slow action whose card is not on the current side's board has nothing to show; the index
    // still advances, or the phase would repeat it forever.
    if (action->SkillID == "slow" && !Holds(CurrentPlayerBoard(), actor)) {
        _currentPhaseIndex += 1;
        co_return;
    }
    if (action->SkillID == "0") {
        // The attack goes on while the actor's instant actions play with it.
        boardView->StartCoroutine(boardView->CardAction(action, previous));
        bool first = true;
        // Searches the whole turn, not only what follows the attack. The first instant action is
        // awaited and the rest run beside it, so the phase does not wait for each in turn.
        for (std::size_t i = 0; i < turn->Actions.size(); ++i) {
            const ServiceCombatActionData& other = turn->Actions[i];
            if (!other.Instant || other.CardUID != actor) continue;
            if (first) {
                first = false;
                co_yield boardView->CardAction(ActionOf(turn, i), nullptr);
            } else {
                boardView->StartCoroutine(boardView->CardAction(ActionOf(turn, i), nullptr));
            }
        }
    } else if (!(action->Instant && actor != 0)) {
        // Instant actions of a card are left out here because they play with that card's "0"
        // action. For an attack by card 7 at index 0 and its instant at index 1, run 0 shows both
        // and run 1 only advances. Instant actions with actor 0 are shown here.
        co_yield boardView->CardAction(action, previous);
    }
    _currentPhaseIndex += 1;
}

// Takes the fallen cards off the board, then either goes to the outcome or closes the turn.
engine::Routine BoardSceneController::DoPhaseEnd() {
    const TurnPtr turn = TurnOrLeave();
    if (!turn) co_return;
    const auto remove = [this](const std::vector<int>& uids, const char* list) {
        for (const int uid : uids) {
            VyxDebug::Assert(
                _entities.contains(uid),
                std::string("BoardSceneController | DoPhaseEnd() | ") + list +
                    " | Attempting to get a card from Entities with key {0}, which is not on the "
                    "dictionary",
                uid);
            const auto same = [uid](const EntityPtr& card) { return card && card->CardUID == uid; };
            // A uid not held by the opponent's board is taken from the player's; if neither holds
            // it, the erase does nothing.
            if (Holds(OpponentBoard, uid)) {
                std::erase_if(OpponentBoard, same);
            } else {
                std::erase_if(PlayerBoard, same);
            }
            LeaveBoard(uid);
            boardView->RemoveCard(uid);
        }
    };
    remove(turn->AttackRemovals, "AttackRemovals");
    remove(turn->DefendRemovals, "DefendRemovals");
    // A decided battle ends after its last turn, or at the end of any turn once the player skips.
    // The removals above come first, so the board is up to date when the hero falls.
    if ((IsLastTurn(turn) || boardView->skipActions) && _combatData->HasOutcome) {
        const int winner = _combatData->IsWinner ? PlayerUID() : OpponentUID();
        const int loser = _combatData->IsWinner ? OpponentUID() : PlayerUID();
        co_yield boardView->HeroDeath(loser);
        boardView->StartCoroutine(boardView->HeroVictory(winner));
        // Set directly instead of through NextPhase, as this leaves the turn loop. The victory
        // routine is not awaited and may still run when the outcome phase starts.
        _currentPhase = TCombatPhase::Outcome;
        co_return;
    }
    if (turn->HasEndData()) boardView->UpdateCardStatus(turn->EndData, BoardView::kBattlegroundUID);
    const PlayerManager* player = Managers::Player();
    const auto config = player ? player->ConfigData() : nullptr;
    // Without a player or configuration the board is arranged with automatic shifting off.
    co_yield boardView->ArrangeBoard(config && config->CombatAutoShift);
    NextPhase();
}
