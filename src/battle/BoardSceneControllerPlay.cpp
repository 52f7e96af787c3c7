// The player's selection in the hand, the play and the extended record of its reply.
#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "core/Managers.h"
#include "core/SLog.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "records/ServiceComboCardData.h"
#include "responses/BattleResponses.h"
#include "state/ComboManager.h"
#include "state/PlayerManager.h"

// Sorts the other cards in the hand by what they give with the selected one: no recipe, a recipe
// whose card is available for combat, or a recipe that is not. An unknown uid gives three empty
// lists.
BoardSceneController::Selection BoardSceneController::ClassifyHand(int cardUID) const {
    Selection selection;
    const EntityPtr selected = Entity(cardUID);
    const ComboManager* combos = Managers::Combo();
    if (!selected) return selection;
    for (const EntityPtr& card : PlayerHand) {
        // Compared by uid, so a second copy of the same card is still sorted.
        if (!card || card->CardUID == cardUID) continue;
        const auto recipe = combos ? combos->GetComboResult(selected->CardID, card->CardID) : nullptr;
        if (!recipe) {
            selection.invalid.push_back(card->CardUID);
        } else if (combos->GetComboCardForCombat(*recipe)) {
            selection.combinable.push_back(card->CardUID);
        } else {
            selection.unlearned.push_back(card->CardUID);
        }
    }
    return selection;
}

void BoardSceneController::OnCardSelected(int cardUID) {
    if (cardUID == 0) {
        // Uid 0 means the selection was cleared; forgetting the partner lets the next selection
        // pick one automatically again.
        AutoPlayCardUID = 0;
        return;
    }
    if (!boardView) return;
    const Selection selection = ClassifyHand(cardUID);
    boardView->DisplayComboResult(nullptr);
    boardView->EnableCardsInHand(selection.combinable);
    boardView->ShowComboStatusBannerForCardsInHand(cardUID, selection.combinable, selection.unlearned,
                                                   selection.invalid);
    const PlayerManager* player = Managers::Player();
    // A partner that is already set stops the automatic choice, so selecting the partner does not
    // start another search if it leads back here.
    if (AutoPlayCardUID != 0 || !player || !player->AutoComboSetting() || !_combatData) return;
    const auto best = CombatManager::BestComboFor(_combatData->AvailableCombos, cardUID);
    // For a best combo of cards 11 and 14, selecting 14 gives 11 and selecting 11 gives 14.
    // Without a combo it is 0, and the choice stays with the player.
    const int partner = !best                            ? 0
                        : best->ComboCard1UID == cardUID ? best->ComboCard2UID
                                                         : best->ComboCard1UID;
    if (partner <= 0) return;
    // Set before the routine starts, as the guard above depends on it.
    AutoPlayCardUID = partner;
    boardView->StartCoroutine(boardView->SelectCard(partner, 0));
}

void BoardSceneController::OnCardPicked(int cardUID) {
    if (!boardView) return;
    Selection selection = ClassifyHand(cardUID);
    // Unlike OnCardSelected, the picked card joins the list and so stays enabled itself; no
    // partner is chosen here.
    selection.combinable.insert(selection.combinable.begin(), cardUID);
    boardView->EnableCardsInHand(selection.combinable);
    boardView->ShowComboStatusBannerForCardsInHand(cardUID, selection.combinable, selection.unlearned,
                                                   selection.invalid);
}

void BoardSceneController::OnComboSelected(int uid1, int uid2) {
    const CombatManager* combat = Managers::Combat();
    if (boardView) boardView->DisplayComboResult(combat ? combat->GetComboResult(uid1, uid2) : nullptr);
}

// Plays one card or a pair; a uid of 0 marks the unused place. The hand is disabled first so that
// no second play starts while this one is pending.
void BoardSceneController::OnCardPlay(int uid1, int uid2, bool) {
    AutoPlayCardUID = 0;
    CombatManager* combat = Managers::Combat();
    if (!boardView || !combat) return;
    boardView->SetHandEnabled(false);
    std::shared_ptr<ServiceCardData> shown;
    if (uid1 != 0 && uid2 != 0) {
        shown = combat->GetComboResult(uid1, uid2);
    } else {
        shown = Entity(uid1 != 0 ? uid1 : uid2);
    }
    boardView->StartCoroutine(boardView->PlayComboResultCard(shown, uid1, uid2, false));
    const engine::LifetimeWatch alive = Watch();
    // Set before the request, so that a reply arriving during PlayCard clears the flag and is not
    // overwritten. While it is set, DoPhasePlay keeps the loop paused and leaves the hand alone.
    playAwaitingReply_ = true;
    combat->PlayCard(uid1, uid2, [this, alive](PlayCardResponse& response) {
        if (!alive.Alive()) return;
        // Cleared for refused plays too; otherwise DoPhasePlay would go on waiting for a reply
        // that has already come.
        playAwaitingReply_ = false;
        // A refused play (the transport showed its message): its cards go back to the hand once
        // they have been shown flying, and the player plays again.
        if (!response.BattleData) StartCoroutine(TakeBackRefusedPlay());
        OnPlayCardResponse(response);
    });
}

// Plays what the record suggests: the first id, with the second as its partner or 0 for a single
// card. Without a suggestion the player gets the hand back, so the battle does not stall.
void BoardSceneController::AutoPlay() {
    const std::vector<int> ids = _combatData ? _combatData->AutoplayCardIds : std::vector<int>{};
    if (ids.empty()) {
        SLog::Combat::Warn("BoardSceneController | AutoPlay | the record suggests no play");
        EnableHandForPlay();
        return;
    }
    OnCardPlay(ids[0], ids.size() > 1 ? ids[1] : 0, true);
}

void BoardSceneController::EnableHandForPlay() {
    if (!boardView) return;
    boardView->SetHandEnabled(true);
    boardView->DisableAutoPlayButton(false);
    boardView->ExpandHand();
}

void BoardSceneController::OnPlayCardResponse(PlayCardResponse& response) {
    if (!response.BattleData) {
        SLog::Combat::Warn("BoardSceneController | OnPlayCardResponse | the reply has no battle record");
        return;
    }
    OnUpdateCombat(response.BattleData);
}

// Replaces the record and resumes the loop. A null record changes nothing, and the loop stays
// paused.
void BoardSceneController::OnUpdateCombat(std::shared_ptr<ServiceCombatData> combatData) {
    if (!combatData) return;
    _combatData = std::move(combatData);
    for (const auto& card : _combatData->CardMap) {
        const EntityPtr held = card ? Entity(card->CardUID) : nullptr;
        if (!held) continue;
        // Held entities are updated in place, because the hand and the boards share them. Only
        // attack, health and skills are copied; the statuses, with the remaining wait, stay as
        // they are.
        ServiceCardStatsData& stats = held->Stats();
        stats.Attack = card->Stats().Attack;
        stats.Health = card->Stats().Health;
        stats.Skills = card->Stats().Skills;
    }
    // Comes last, when the record and the stats are already in place for the phase that runs next.
    _paused = false;
}
