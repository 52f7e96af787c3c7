/*
 * Handles paying for a combo mastery and then showing its result. The confirmation's Init stores
 * the card and two callbacks and writes held against required amounts; a tap compares them afresh,
 * then shows a message or hides the popup and calls back. The completion's Init dresses the card
 * one level down, and OnAfterShow starts the Reveal coroutine, which raises the level and hides
 * the popup.
 */
#include "heroes/MasteryPopups.h"

#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "engine/TweenTo.h"
#include "heroes/MasteryDisplay.h"
#include "state/CardManager.h"
#include "state/ComboManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Without a card manager or a matching card the tokens are still switched on, keeping the look
// they had.
void ShowTokens(const std::vector<engine::Handle<ComboMasteryToken>>& tokens, int cardID) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    for (const auto& token : tokens) {
        if (!token) continue;
        if (card) token->initialize(card);
        token->gameObject().SetActive(true);
    }
}

}  // namespace

int MasteryConfirmationPopup::CardID() const {
    return _card ? _card->CardID() : 0;
}

int MasteryConfirmationPopup::NextLevel() const {
    // The parentheses make the +1 apply to the fallback too: level 2 gives 3, and a missing card
    // or record gives 1.
    return (_card && _card->CardData() ? _card->CardData()->MasteryLevel : 0) + 1;
}

MasteryConfirmationPopup& MasteryConfirmationPopup::Init(CardView* card, std::function<void()> withTokens,
                                                         std::function<void()> withStones) {
    Popup::Init();
    // Must be set before the calls below, because CardID() and NextLevel() read it.
    _card = card;
    OnResearchWithTokens = std::move(withTokens);
    OnResearchWithStones = std::move(withStones);
    ShowTokens(_masteryTokens, CardID());
    const ComboManager* combos = Managers::Combo();
    const int next = NextLevel();
    for (const auto& text : _masteryStonesText)
        mastery::WriteCount(text.get(), mastery::StonesHeld(), combos ? combos->GetItemCostToUpgradeLevel(next) : 0);
    for (const auto& text : _masteryTokensText)
        mastery::WriteCount(text.get(), mastery::TokensHeld(CardID()), combos ? combos->GetMasteryCost(next) : 0);
    for (const auto& icon : _masteryTokenIcons)
        if (icon) icon->SetSpriteName(mastery::kTokenIcon);
    return *this;
}

void MasteryConfirmationPopup::ResearchWithTokens() {
    const ComboManager* combos = Managers::Combo();
    // Holding exactly the cost is enough: at a cost of 5, 5 tokens pass, while 4 bring the message
    // and leave the popup open. Without a ComboManager the cost counts as 0.
    if (mastery::TokensHeld(CardID()) < (combos ? combos->GetMasteryCost(NextLevel()) : 0)) {
        mastery::ShowMessageKey("Messages/Need More Mastery Tokens Message", true);
        return;
    }
    Hide();
    if (OnResearchWithTokens) OnResearchWithTokens();
}

void MasteryConfirmationPopup::ResearchWithStones() {
    const ComboManager* combos = Managers::Combo();
    // Stones have their own price, GetItemCostToUpgradeLevel, so this must match the one Init
    // displays.
    if (mastery::StonesHeld() < (combos ? combos->GetItemCostToUpgradeLevel(NextLevel()) : 0)) {
        mastery::ShowMessageKey("Messages/Need More Mastery Stones Message", true);
        return;
    }
    // Hiding comes first, so the popup is already closing when the callback runs.
    Hide();
    if (OnResearchWithStones) OnResearchWithStones();
}

MasteryCompletePopup& MasteryCompletePopup::Init(const std::shared_ptr<ServiceCardData>& card) {
    Popup::Init();
    // The card view is made once and reused by later Init calls.
    if (!ComboCard && ComboCardProxy)
        ComboCard = CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, ComboCardProxy.get());
    // Reveal moves the popup in by itself, so the opening has no pop animation; Reveal sets one
    // before it hides the popup.
    PopAnimation = TPopAnimation::None;
    ShowSound = kShowSound;
    HideSound.clear();
    if (RevealAnimator) RevealAnimator->gameObject().SetActive(false);
    _masteryLevel = card ? card->MasteryLevel : 0;
    if (ComboCard && card) {
        ComboCard->Initialize(card, CardView::CardStatus::offScreen, 0, true);
        // Shows the level before the mastery: a record at level 3 appears as 2 until Reveal writes
        // 3.
        ComboCard->Mastery(_masteryLevel - 1);
    }
    _offset = {3.7f, -1.1f, 0};
    if (TitleText) {
        TitleText->SetText(LocalizationUtil::LocalizeUI("Combo Mastery") + " " + LocalizationUtil::LocalizeUI("Level") +
                           " " + std::to_string(_masteryLevel));
        TitleText->gameObject().SetActive(false);
    }
    if (DescriptionText) DescriptionText->gameObject().SetActive(false);
    return *this;
}

void MasteryCompletePopup::OnShow() {
    transform().SetLocalScale({1, 1, 1});
    Popup::OnShow();
}

void MasteryCompletePopup::OnAfterShow() {
    Popup::OnAfterShow();
    // Touch stays off until Reveal turns it back on, after the title is shown.
    IsTouchEnabled(false);
    StartCoroutine(Reveal());
}

// Counted from the start, the card turns at 0.4 s, the level rises at 2.4, the texts appear at
// 4.4, touch returns at 5.4 and the popup hides at 8.4.
engine::Routine MasteryCompletePopup::Reveal() {
    _revealing = true;
    transform().SetLocalPosition(_offset);
    // Lasts as long as the first wait, so the card turns face up as the popup arrives; change both
    // together.
    engine::TweenTo::LocalPosition(transform(), engine::Vector3{0, 0, 0}, 0.4, engine::Ease::InOutQuad)->Play();
    if (RevealAnimator) RevealAnimator->gameObject().SetActive(true);
    if (ComboCard) ComboCard->showCardBack();
    engine::WaitForSeconds turn(0.4);
    co_yield turn;
    if (ComboCard) ComboCard->showCardFront();
    if (RevealAnimator) RevealAnimator->Play("Reveal");
    engine::WaitForSeconds revealed(2);
    co_yield revealed;
    if (ComboCard) {
        ComboCard->Mastery(_masteryLevel);
        ComboCard->pulseCardField(CardView::CardField::mastery, 0);
    }
    engine::WaitForSeconds counted(2);
    co_yield counted;
    if (TitleText) TitleText->gameObject().SetActive(true);
    if (DescriptionText) DescriptionText->gameObject().SetActive(true);
    engine::WaitForSeconds titled(1);
    co_yield titled;
    PopAnimation = TPopAnimation::PopSettle;
    IsTouchEnabled(true);
    engine::WaitForSeconds shown(3);
    co_yield shown;
    _revealing = false;
    Hide();
}
