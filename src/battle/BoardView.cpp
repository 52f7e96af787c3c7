#include "battle/BoardView.h"

#include <algorithm>
#include <utility>

#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/SLog.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceCombatData.h"
#include "state/PlayerManager.h"
#include "ui/PopupManager.h"

namespace {

// Holds the board's animation counter raised while a board routine runs.
class AnimationScope {
  public:
    explicit AnimationScope(BoardView& view) : view_(&view) { view.onAnimationStarted(); }
    // A routine stopped with its scene does not reach a view that has gone first.
    ~AnimationScope() {
        if (view_) view_->onAnimationComplete();
    }
    AnimationScope(const AnimationScope&) = delete;
    AnimationScope& operator=(const AnimationScope&) = delete;

  private:
    engine::Handle<BoardView> view_;
};

engine::Vector3 CardOnBoardPosition(int position, bool isOpponent) {
    return {2.15f * static_cast<float>(position), isOpponent ? 1.65f : -1.35f, 0};
}

int FirstFreeSlot(const std::map<int, BoardView::ObjectHandle>& row) {
    int slot = 0;
    while (row.contains(slot) && row.at(slot)) ++slot;
    return slot;
}

}  // namespace

void BoardView::Initialize(EntityPtr playerModel, EntityPtr opponentModel, int playerDeckSize,
                           std::shared_ptr<const Quobbly::Data::Campaign> missionCampaign,
                           std::shared_ptr<ServiceCombatData> combatData) {
    campaign = std::move(missionCampaign);
    const int enemySize = combatData ? combatData->EnemySize : 0;
    playerNumCardsRemaining = playerDeckSize;
    opponentNumCardsRemaining = enemySize;
    if (PlayerDeckCount) PlayerDeckCount->SetText(std::to_string(playerDeckSize));
    if (OpponentDeckCount) OpponentDeckCount->SetText(std::to_string(enemySize));
    ShowTurnArrows(nullptr, PlayerTurnPromt.get());
    ShowTurnArrows(nullptr, OpponentTurnPrompt.get());

    if (playerModel) PlayerUID = playerModel->CardUID;
    if (opponentModel) OpponentUID = opponentModel->CardUID;
    allCards.erase(PlayerUID);
    allCards.erase(OpponentUID);
    allCards[OpponentUID] = OpponentPortrait;
    allCards[PlayerUID] = PlayerPortrait;
    allCards[kBattlegroundUID] = BgeStrip;
    allCards[kHeroSquadUID] = HeroSquadButton;
    for (auto [portrait, model] : {std::pair{PlayerPortrait.get(), playerModel.get()},
                                   std::pair{OpponentPortrait.get(), opponentModel.get()}}) {
        if (!portrait || !model) continue;
        if (auto* label = portrait->GetComponent<engine::Label>())
            label->SetText(model->Name() + " " + std::to_string(model->Stats().Health));
    }
}

void BoardView::SetHandEnabled(bool enabled) {
    handEnabled_ = enabled;
    DisableSkipButton(enabled);
}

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
    AnimationScope scope(*this);
    co_return;
}

engine::Routine BoardView::DealCards(std::vector<EntityPtr> cards) {
    AnimationScope scope(*this);
    for (const EntityPtr& card : cards) {
        if (!card || GetObjectByUID(card->CardUID)) continue;
        engine::GameObject& object = CardObject(*card);
        if (CardsInHandContainer) object.SetParent(CardsInHandContainer.get(), false);
        hand.push_back(object.handle());
    }
    co_return;
}

engine::Routine BoardView::ShiftCardsInHand(int) {
    co_return;
}

engine::Routine BoardView::ShowPlayerTurnPrompt() {
    AnimationScope scope(*this);
    ShowTurnArrows(PlayerTurnPromt.get(), OpponentTurnPrompt.get());
    co_return;
}

engine::Routine BoardView::ShowOpponentTurnPrompt() {
    AnimationScope scope(*this);
    ShowTurnArrows(OpponentTurnPrompt.get(), PlayerTurnPromt.get());
    co_return;
}

engine::Routine BoardView::ShowCardPlay(EntityPtr card, bool isOpponent, int position) {
    if (!card) co_return;
    engine::GameObject* object = GetObjectByUID(card->CardUID);
    if (!object) object = &CardObject(*card);
    ForgetCardObject(*object);
    std::map<int, ObjectHandle>& row = isOpponent ? oppBoard : playerBoard;
    const int slot = position >= 0 ? position : FirstFreeSlot(row);
    row[slot] = object->handle();
    allCards[card->CardUID] = object->handle();
    if (CardsOnBoardContainer) object->SetParent(CardsOnBoardContainer.get(), false);
    object->transform().SetLocalPosition(CardOnBoardPosition(slot, isOpponent));
    co_return;
}

engine::Routine BoardView::PlayComboResultCard(std::shared_ptr<ServiceCardData>, int, int, bool) {
    co_return;
}

engine::Routine BoardView::CardAction(std::shared_ptr<const ServiceCombatActionData>,
                                      std::shared_ptr<const ServiceCombatActionData>) {
    AnimationScope scope(*this);
    co_return;
}

engine::Routine BoardView::ArrangeBoard(bool) {
    co_return;
}

engine::Routine BoardView::HeroDeath(int) {
    AnimationScope scope(*this);
    co_return;
}

engine::Routine BoardView::HeroVictory(int) {
    co_return;
}

engine::Routine BoardView::SelectCard(int, int) {
    co_return;
}

engine::Routine BoardView::EndGame(bool) {
    co_return;
}

void BoardView::activateCards(const std::vector<int>&) {}

void BoardView::UpdateCardStatus(const std::vector<ServiceCombatStatusData>&, int) {}

void BoardView::RemoveCard(int uid) {
    engine::GameObject* object = GetObjectByUID(uid);
    if (!object) return;
    ForgetCardObject(*object);
    allCards.erase(uid);
    engine::Destroy(object);
}

void BoardView::ExpandHand() {
    comboUIActive = true;
}

void BoardView::EnableCardsInHand(const std::vector<int>&) {}

void BoardView::ShowComboStatusBannerForCardsInHand(int, const std::vector<int>&, const std::vector<int>&,
                                                    const std::vector<int>&) {}

void BoardView::DisplayComboResult(std::shared_ptr<ServiceCardData>) {}

void BoardView::updateBGEffects(const std::vector<std::shared_ptr<ServiceCombatBattlegroundEffectData>>&) {}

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

engine::GameObject& BoardView::CardObject(const ServiceCombatCardMapData& card) {
    engine::GameObject& object =
        engine::GameObject::Create("Card " + std::to_string(card.CardUID), &gameObject());
    object.AddComponent<engine::Label>(card.Name());
    allCards[card.CardUID] = object.handle();
    return object;
}

void BoardView::ForgetCardObject(const engine::GameObject& object) {
    std::erase_if(hand, [&object](const ObjectHandle& held) { return !held || held.get() == &object; });
    for (auto* row : {&playerBoard, &oppBoard})
        std::erase_if(*row, [&object](const auto& slot) { return slot.second.get() == &object; });
}

void BoardView::Build(BoardView& view) {
    engine::GameObject& board = view.gameObject();
    const auto child = [&board](const char* name) { return &engine::GameObject::Create(name, &board); };
    const auto label = [&child](const char* name) { return &child(name)->AddComponent<engine::Label>(); };
    view.PlayerPortrait = child("PlayerPortrait")->handle();
    view.PlayerPortrait->AddComponent<engine::Label>();
    view.OpponentPortrait = child("OpponentPortrait")->handle();
    view.OpponentPortrait->AddComponent<engine::Label>();
    view.BgeStrip = child("BgeStrip")->handle();
    view.HeroSquadButton = child("HeroSquadButton")->handle();
    view.HeroSquadButton->AddComponent<engine::Button>();
    view.CardsInHandContainer = child("CardsInHandContainer")->handle();
    view.CardsOnBoardContainer = child("CardsOnBoardContainer")->handle();
    view.PlayerDeckCount = label("PlayerDeckCount");
    view.OpponentDeckCount = label("OpponentDeckCount");
    view.PlayerTurnPromt = &child("PlayerTurnPromt")->AddComponent<engine::SpriteView>();
    view.OpponentTurnPrompt = &child("OpponentTurnPrompt")->AddComponent<engine::SpriteView>();
    view.SkipButton = &child("SkipButton")->AddComponent<engine::Button>();
    view.SpeedButton = &child("SpeedButton")->AddComponent<engine::Button>();
    view.SurrenderButton = &child("SurrenderButton")->AddComponent<engine::Button>();
    view.AutoPlayButton = &child("AutoPlayButton")->AddComponent<engine::Toggle>();
    view.TurboBattleButton = &child("TurboBattleButton")->AddComponent<engine::Toggle>();
}
