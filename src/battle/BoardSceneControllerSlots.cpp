// Where the cards of the board sit, so that a card a play replaces leaves its side, and the
// player's play that the server did not take.
#include <algorithm>

#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "records/ServiceCombatCardMapData.h"

void BoardSceneController::PlaceOnBoard(std::vector<EntityPtr>& side, const EntityPtr& card, int position) {
    if (!card) return;
    const auto slotOf = [this](const EntityPtr& held) {
        const auto at = held ? _boardSlots.find(held->CardUID) : _boardSlots.end();
        return at != _boardSlots.end() ? at->second : -1;
    };
    int slot = position;
    if (slot < 0) {
        slot = 0;
        while (std::any_of(side.begin(), side.end(), [&](const EntityPtr& held) { return slotOf(held) == slot; }))
            ++slot;
    }
    std::erase_if(side, [&](const EntityPtr& held) {
        if (!held || held->CardUID == card->CardUID || slotOf(held) != slot) return false;
        LeaveBoard(held->CardUID);
        return true;
    });
    side.push_back(card);
    _boardSlots[card->CardUID] = slot;
}

engine::Routine BoardSceneController::TakeBackRefusedPlay() {
    if (boardView) co_yield boardView->ReturnPlayToHand();
    EnableHandForPlay();
}
