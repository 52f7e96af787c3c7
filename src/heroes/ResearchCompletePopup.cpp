/*
 * Plays the reveal of a finished combo. Init prepares hidden cards, the rarity effect and the
 * skeleton animation; OnAfterShow blocks touch and starts ShowCombo, which turns the cards, waits
 * for the combo card to grow, lights the rarity and hides the popup. ResearchRevealGrowth supplies
 * the scale that tells the routine how far the growth has come, so the two work together through a
 * transform rather than a call.
 */
#include "heroes/ResearchCompletePopup.h"

#include <algorithm>
#include <cmath>

#include "core/Managers.h"
#include "core/SLog.h"
#include "engine/Templates.h"
#include "engine/TweenTo.h"
#include "state/CardManager.h"

namespace {

CardView* MakeCard(const engine::Handle<engine::GameObject>& proxy) {
    return proxy ? CardView::instantiateCard(nullptr, CardView::CardStatus::offScreen, 0, proxy.get()) : nullptr;
}

void ShowLevelOne(CardView* view, int cardID) {
    const CardManager* cards = Managers::Card();
    const auto card = cards ? cards->GetCardByID(cardID) : nullptr;
    // The view is checked before the card, so a missing view returns without a warning about the
    // catalogue.
    if (!view) return;
    if (card)
        view->Initialize(card, 1);
    else
        SLog::Manager::Warn("The research reveal has no card {0}", cardID);
    view->Status(CardView::CardStatus::offScreen);
}

float Length(const engine::Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

void ResearchRevealGrowth::Update() {
    if (!Skeleton) return;
    const auto entry = Skeleton->state().GetCurrent(0);
    const double time = entry ? entry->trackTime() : 0;
    // With the defaults, track time 0.5 gives scale 0, 1.0 gives 0.5 and 1.5 or later gives 1. No
    // running entry counts as time 0, and the tiny minimum keeps a zero GrowSeconds from dividing
    // by zero.
    const float grown =
        static_cast<float>(std::clamp((time - GrowStart) / std::max(GrowSeconds, 1e-6), 0.0, 1.0));
    transform().SetLocalScale({grown, grown, grown});
}

ResearchCompletePopup& ResearchCompletePopup::Init(const ServiceComboCardData& combo, int index) {
    Popup::Init();
    // Card views are made once and reused when Init runs again for another combo.
    if (!ComboCard) ComboCard = MakeCard(ComboCardProxy);
    if (!Card1) Card1 = MakeCard(Card1Proxy);
    if (!Card2) Card2 = MakeCard(Card2Proxy);
    PopAnimation = TPopAnimation::None;
    ShowSound = kShowSound;
    HideSound.clear();
    _index = index;
    if (Skeleton) Skeleton->gameObject().SetActive(false);
    ShowLevelOne(Card1.get(), combo.ComboCard1ID);
    ShowLevelOne(Card2.get(), combo.ComboCard2ID);
    if (Card1) Card1->gameObject().SetActive(false);
    if (Card2) Card2->gameObject().SetActive(false);
    if (ComboCard) ComboCard->Initialize(std::make_shared<ServiceComboCardData>(combo), CardView::CardStatus::offScreen, 0);
    if (RarityEffect) {
        RarityEffect->SetActive(false);
        // Effects left by an earlier combo are removed before the new one is added.
        for (engine::GameObject* child : RarityEffect->Children()) engine::Destroy(child);
        const CardManager* cards = Managers::Card();
        const int rarity = cards ? cards->getCardRarity(combo.CardID) : 0;
        if (rarity >= 0 && rarity < static_cast<int>(RarityPrefabs.size()) && !RarityPrefabs[rarity].empty())
            engine::Templates::Instantiate(RarityPrefabs[rarity], RarityEffect.get());
    }
    if (Skeleton) {
        // The track is cleared first so that a reused skeleton starts the reveal from its
        // beginning.
        Skeleton->state().ClearTrack(0);
        Skeleton->state().SetAnimation(0, index == 1 || index == 3 ? kRevealLeft : kRevealRight, false);
    }
    if (index == 3)
        _offset = {-1.4f, 0, 0};
    else if (index == 2)
        _offset = {0, 0, 0};
    else if (index == 1)
        _offset = {1.05f, 0, 0};
    return *this;
}

void ResearchCompletePopup::OnAfterShow() {
    Popup::OnAfterShow();
    IsTouchEnabled(false);
    StartCoroutine(ShowCombo());
}

engine::Routine ResearchCompletePopup::ShowCombo() {
    _revealing = true;
    transform().SetLocalPosition(_offset);
    engine::TweenTo::LocalPosition(transform(), engine::Vector3{0, 0, 0}, 0.2, engine::Ease::InOutQuad)->Play();
    if (Skeleton) Skeleton->gameObject().SetActive(true);
    co_yield nullptr;
    for (CardView* card : {Card1.get(), Card2.get()}) {
        if (!card) continue;
        card->gameObject().SetActive(true);
        card->showCardBack();
        if (card->CardBack) {
            engine::Vector3 scale = card->CardBack->transform().localScale();
            // The back's z scale is mirrored while its width and height stay as they are.
            card->CardBack->transform().SetLocalScale({scale.x, scale.y, -scale.z});
        }
    }
    engine::WaitForSeconds faceDown(0.5);
    co_yield faceDown;
    for (CardView* card : {Card1.get(), Card2.get()})
        if (card) card->showCardFront();
    // The length covers three axes, so an even scale g gives about 1.73 times g and the wait ends
    // near g = 0.58, before full size. With the default growth times that is about 1.08 s into the
    // track.
    while (_comboCardSpineTransform && Length(_comboCardSpineTransform->transform().localScale()) < 1.0f)
        co_yield nullptr;
    if (ComboCard) ComboCard->SetRarityGlowActive(true);
    if (RarityEffect) RarityEffect->SetActive(true);
    // Init chose None for the appearance; the change here affects the Hide at the end.
    PopAnimation = TPopAnimation::PopSettle;
    IsTouchEnabled(true);
    engine::WaitForSeconds shown(COMBO_RESULT_DISPLAY_DURATION);
    co_yield shown;
    _revealing = false;
    Hide();
}
