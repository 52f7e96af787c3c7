/*
 * Keeps the lookups and the animation count through which the board's routines and its controller
 * work together. Status changes arrive by uid, are resolved through allCards and end at the
 * object's ICombatEntity, while clicks on the effect strip travel the other way, to the
 * controller. Each animation start needs its matching completion, since the board counts as ready
 * only at zero. Forgetting a card object clears the hand, rows and held handles but leaves
 * allCards to the caller.
 */
#include "battle/BoardView.h"

#include <algorithm>
#include <utility>

#include "battle/BoardBadges.h"
#include "battle/BoardSceneController.h"
#include "battle/CombatAnimator.h"
#include "cardviews/CardView.h"
#include "cardviews/ICombatEntity.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatStatusData.h"
#include "records/ServiceCombatTurnData.h"
#include "engine/UiDragItem.h"

void BoardView::onAnimationStarted() {
    ++_animationCount;
}

void BoardView::onAnimationComplete() {
    // Only the drop from 1 to 0 broadcasts: 2 becomes 1 silently, and a surplus completion at 0
    // stays at 0 without a second message. The count is lowered first, so listeners already find
    // isReady() true.
    const int before = _animationCount;
    _animationCount = std::max(0, _animationCount - 1);
    if (before == 1) Messenger::Broadcast<BoardView*>("VIEW_READY", this);
}

engine::GameObject* BoardView::GetObjectByUID(int uid) const {
    const auto it = allCards.find(uid);
    return it != allCards.end() ? it->second.get() : nullptr;
}

bool BoardView::IsOpponent(const engine::GameObject& object) const {
    if (&object == OpponentPortrait.get()) return true;
    return std::any_of(oppBoard.begin(), oppBoard.end(),
                       [&object](const auto& slot) { return slot.second.get() == &object; });
}

bool BoardView::IsLeader(const engine::GameObject& object) const {
    return &object == PlayerPortrait.get() || &object == OpponentPortrait.get();
}

void BoardView::UpdateCardStatus(const std::vector<ServiceCombatStatusData>& statuses, int uid) {
    for (const ServiceCombatStatusData& status : statuses) {
        // With uid 0 every entry is applied; with uid 5 only those whose CardUID is 5.
        if (uid != 0 && status.CardUID != uid) continue;
        engine::GameObject* object = GetObjectByUID(status.CardUID);
        ICombatEntity* entity = object ? object->GetComponent<ICombatEntity>() : nullptr;
        if (entity) entity->SetCombatStatus(status.StatusFlag, status.StatusValue, status.StatusString.value_or(""));
    }
}

void BoardView::updateBGEffects(
    const std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>>& effects) {
    if (!BgeStrip) return;
    // Removing this view's listener first keeps repeated updates from stacking up several calls
    // per click.
    BgeStrip->BgeClicked.RemoveListeners(*this);
    BgeStrip->BgeClicked.AddListener(*this,
                                     [this](std::shared_ptr<ServiceCombatBattlegroundEffectData> effect) {
                                         // Tested at click time, because the controller may have
                                         // gone since the listener was added.
                                         if (Controller)
                                             Controller->touchBattlegroundEffect(std::move(effect));
                                     });
    BgeStrip->Init(effects, BattlegroundEffectStripView::Anchor::Center, false);
}

void BoardView::ForgetCardObject(const engine::GameObject& object) {
    // A card leaving the hand leaves its slot and can no longer be dragged.
    for (ObjectHandle* held : {&card1, &card2, &firstSelectedCard, &selectedCard})
        if (held->get() == &object) held->Reset();
    if (draggedCard && &draggedCard->gameObject() == &object) draggedCard.Reset();
    if (auto* drag = object.GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    if (const auto* view = object.GetComponent<CardView>()) draggableCards_.erase(view->CardUID());
    // Handles whose object no longer exists are dropped from the hand too.
    std::erase_if(hand, [&object](const ObjectHandle& held) { return !held || held.get() == &object; });
    for (auto* row : {&playerBoard, &oppBoard})
        std::erase_if(*row, [&object](const auto& slot) { return slot.second.get() == &object; });
}
