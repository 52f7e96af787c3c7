/*
 * Shows a combo's result card above the dragged card and keeps it there. SetCard drives
 * everything: it redraws the card when the record or its source changes, and places, activates and
 * pops it when it was closed. Update then repeats Follow each frame while the card is active, and
 * HideCard resets the state for the next opening.
 */
#include "cardviews/ComboThumbnail.h"

#include "core/ScreenUtil.h"
#include "engine/TweenTo.h"

using Quobbly::Utils::ScreenUtil;

void ComboThumbnail::Start() {
    if (thumbnailCard) thumbnailCard->showEffect("Prefabs/comboHighlightLoop", "", "comboLoop", true);
}

void ComboThumbnail::SetCard(std::shared_ptr<ServiceComboCardData> cardData, CardView* comboSource,
                             engine::GameObject* activeCard) {
    activeCard_ = activeCard ? activeCard->handle() : engine::Handle<engine::GameObject>();
    if (!cardData) {
        HideCard();
        return;
    }
    if (!thumbnailCard) return;
    const int sourceUID = comboSource ? comboSource->CardUID() : 0;
    // HideCard zeroes comboUID_, so reopening over a source with a nonzero UID draws the card
    // again even for the same record.
    if (!cardData_ || cardData_->CardID != cardData->CardID || cardData_->Level != cardData->Level ||
        sourceUID != comboUID_) {
        engine::GameObject& card = thumbnailCard->gameObject();
        // Read before Initialize and put back afterwards, so the card keeps its sorting layer
        // whatever the redraw does to it.
        const std::string layer = ScreenUtil::GetSortingLayer(&card, "Default");
        cardData_ = std::move(cardData);
        thumbnailCard->Initialize(cardData_, CardView::CardStatus::offScreen, 0, true, 0, false, false);
        thumbnailCard->SetCombatStatus(cardData_->Status);
        comboUID_ = sourceUID;
        ScreenUtil::SetSortingLayer(&card, layer, true);
        ++shown_;
    }
    if (isOpen_) return;
    Follow();
    thumbnailCard->gameObject().SetActive(true);
    isOpen_ = true;
    PopIn();
}

void ComboThumbnail::PopIn() {
    if (!thumbnailCard) return;
    engine::Transform& card = thumbnailCard->transform();
    card.SetLocalScale({kPopScale, kPopScale, kPopScale});
    auto pop = engine::TweenTo::LocalScale(card, {1, 1, 1}, kPopSeconds, engine::Ease::InOutQuad);
    pop->SetTarget(thumbnailCard->gameObject());
    pop->Play();
}

void ComboThumbnail::HideCard() {
    if (!isOpen_) return;
    if (thumbnailCard) thumbnailCard->gameObject().SetActive(false);
    isOpen_ = false;
    comboUID_ = 0;
    gameObject().SetParent(nullptr);
}

void ComboThumbnail::Follow() {
    if (!activeCard_) return;
    const engine::Transform& active = activeCard_->transform();
    engine::Vector3 at = active.position();
    // An active card at z 0 puts the thumbnail at z -1, off the card's own plane.
    at.z -= 1;
    transform().SetPosition(at);
    transform().SetLocalScale(active.localScale());
}

void ComboThumbnail::Update() {
    if (activeCard_ && thumbnailCard && thumbnailCard->gameObject().activeSelf()) Follow();
}
