#include "battle/BoardView.h"

#include <algorithm>
#include <utility>

#include "battle/BoardAnimationScope.h"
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
#include "state/PlayerManager.h"
#include "engine/UiDragItem.h"
#include "ui/PopupManager.h"

void BoardView::onAnimationStarted() {
    ++_animationCount;
}

void BoardView::onAnimationComplete() {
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

engine::Routine BoardView::BoardDrop() {
    BoardAnimationScope scope(*this);
    co_return;
}

engine::Routine BoardView::ShowPlayerTurnPrompt() {
    BoardAnimationScope scope(*this);
    ShowTurnArrows(PlayerTurnPromt.get(), OpponentTurnPrompt.get());
    co_return;
}

engine::Routine BoardView::ShowOpponentTurnPrompt() {
    BoardAnimationScope scope(*this);
    ShowTurnArrows(OpponentTurnPrompt.get(), PlayerTurnPromt.get());
    co_return;
}

void BoardView::UpdateCardStatus(const std::vector<ServiceCombatStatusData>& statuses, int uid) {
    for (const ServiceCombatStatusData& status : statuses) {
        if (uid != 0 && status.CardUID != uid) continue;
        engine::GameObject* object = GetObjectByUID(status.CardUID);
        ICombatEntity* entity = object ? object->GetComponent<ICombatEntity>() : nullptr;
        if (entity) entity->SetCombatStatus(status.StatusFlag, status.StatusValue, status.StatusString.value_or(""));
    }
}

void BoardView::updateBGEffects(
    const std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>>& effects) {
    if (!BgeStrip) return;
    BgeStrip->BgeClicked.RemoveListeners(*this);
    BgeStrip->BgeClicked.AddListener(*this,
                                     [this](std::shared_ptr<ServiceCombatBattlegroundEffectData> effect) {
                                         if (Controller)
                                             Controller->touchBattlegroundEffect(std::move(effect));
                                     });
    BgeStrip->Init(effects, BattlegroundEffectStripView::Anchor::Center, false);
}

void BoardView::SetButtonDisabled(engine::Button* button, bool isDisabled) {
    if (button) button->SetInteractable(!isDisabled);
}

void BoardView::DisableSkipButton(bool isDisabled) {
    SetButtonDisabled(SkipButton.get(), isDisabled);
}

void BoardView::DisableSpeedButton(bool isDisabled) {
    SetButtonDisabled(SpeedButton.get(), isDisabled);
}

void BoardView::DisableSurrenderButton(bool isDisabled) {
    SetButtonDisabled(SurrenderButton.get(), isDisabled);
}

void BoardView::DisableAutoPlayButton(bool isDisabled) {
    SetButtonDisabled(AutoPlayButton.get(), isDisabled);
}

void BoardView::DisableTurboBattleButton(bool isDisabled) {
    SetButtonDisabled(TurboBattleButton.get(), isDisabled);
}

void BoardView::DisableHeroSquadButton(bool isDisabled) {
    if (HeroSquadButton) HeroSquadButton->SetActive(!isDisabled);
}

bool BoardView::SurrenderDisabled() const {
    const PopupManager* popups = Managers::Popup();
    const PlayerManager* player = Managers::Player();
    const bool slotCombos = comboUIActive && !(player && player->UsingBattlefieldCombos());
    return slotCombos || (popups && popups->popupIsOpen());
}

void BoardView::ShowTurnArrows(engine::SpriteView* on, engine::SpriteView* off) {
    if (on) on->SetSpriteName("turn_arrow_on");
    if (off) off->SetSpriteName("turn_arrow_off");
}

void BoardView::ForgetCardObject(const engine::GameObject& object) {
    // A card leaving the hand leaves its slot and can no longer be dragged.
    for (ObjectHandle* held : {&card1, &card2, &firstSelectedCard, &selectedCard})
        if (held->get() == &object) held->Reset();
    if (draggedCard && &draggedCard->gameObject() == &object) draggedCard.Reset();
    if (auto* drag = object.GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    if (const auto* view = object.GetComponent<CardView>()) draggableCards_.erase(view->CardUID());
    std::erase_if(hand, [&object](const ObjectHandle& held) { return !held || held.get() == &object; });
    for (auto* row : {&playerBoard, &oppBoard})
        std::erase_if(*row, [&object](const auto& slot) { return slot.second.get() == &object; });
}
