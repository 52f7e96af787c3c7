// Two-card combos on the board: which cards combine (recipes of the combo manager, the battle's own
// combo cards), their highlights and banners, darkening the hand cards that cannot join, the slot
// controls with the result card, the preview during a drag and the card detail on a tap.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/BoardSceneController.h"
#include "battle/BoardView.h"
#include "battle/CombatManager.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "cardviews/ComboThumbnail.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "core/VyxDebug.h"
#include "engine/Animator.h"
#include "engine/TweenTo.h"
#include "engine/UiDragItem.h"
#include "engine/UiLabel.h"
#include "engine/UiSpriteView.h"
#include "records/ServiceCombatCardMapData.h"
#include "records/ServiceComboCardData.h"
#include "state/ComboManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// The effect is started and stopped by this name, so both sides must use the same one.
constexpr const char* kHighlightEffect = "comboHighlight";
constexpr const char* kHighlightTemplate = "Prefabs/comboHighlightLoop";
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

bool Holds(const std::vector<int>& uids, int uid) {
    return std::find(uids.begin(), uids.end(), uid) != uids.end();
}

void Highlight(CardView& card) {
    // Stopping first makes a repeated call restart the loop under its name.
    card.stopEffect(kHighlightEffect);
    card.showEffect(kHighlightTemplate, "", kHighlightEffect, true);
}

void TintBanners(CardView& card, engine::Color color) {
    for (const auto* banner : {&card._needsResearchBanner, &card._learnedComboBanner, &card._noComboBanner})
        if (*banner) (*banner)->SetColor(color);
}

template <class T>
T* FirstInChildren(engine::GameObject& object) {
    return object.GetComponentInChildren<T>(true);
}

}  // namespace

// --- Queries ---

bool BoardView::HasCombo(int cardID1, int cardID2) {
    const ComboManager* combos = Managers::Combo();
    return combos && combos->GetComboResult(cardID1, cardID2) != nullptr;
}

// Stricter than HasCombo: the recipe must exist and also have a card usable in this battle. The
// two together give three cases: no recipe, a recipe that still needs research, and a combo ready
// to play.
bool BoardView::IsComboAvailableForCombat(int cardID1, int cardID2) {
    const ComboManager* combos = Managers::Combo();
    const auto recipe = combos ? combos->GetComboResult(cardID1, cardID2) : nullptr;
    return recipe && combos->GetComboCardForCombat(*recipe) != nullptr;
}

// Finds the first hand card, in hand order, for which Contains accepts the button's object. The
// button's own card is skipped, so a card is not reported as its own partner.
CardView* BoardView::GetHandComboCard(const engine::Button* item) const {
    if (!item) return nullptr;
    const engine::GameObject* own = &item->gameObject();
    for (const ObjectHandle& held : hand)
        if (held && held.get() != own && Contains(held.get(), own)) return ViewOf(held.get());
    return nullptr;
}

// The same search over the player's row. The map is ordered, so the lowest position wins when
// several cards match.
CardView* BoardView::GetBattlefieldComboCard(const engine::Button* item) const {
    if (!item) return nullptr;
    const engine::GameObject* own = &item->gameObject();
    for (const auto& [position, held] : playerBoard)
        if (held && held.get() != own && Contains(held.get(), own)) return ViewOf(held.get());
    return nullptr;
}

// --- Highlights and banners ---

void BoardView::HighlightComboCards(int cardID) {
    const ComboManager* combos = Managers::Combo();
    // Starts highlights but does not stop any; UnhighlightComboCards does that for the whole row.
    for (const auto& [position, held] : playerBoard) {
        CardView* card = ViewOf(held.get());
        if (!card) continue;
        if (!HasCombo(cardID, card->CardID())) {
            card->BannerType(CardView::Banner::none);
        } else if (IsComboAvailableForCombat(cardID, card->CardID())) {
            Highlight(*card);
            // An owned combo keeps the card's banner.
            if (!(combos && combos->IsComboInInventory(cardID, card->CardID())))
                card->BannerType(CardView::Banner::comboPass);
        } else {
            card->BannerType(CardView::Banner::needsResearch);
        }
    }
}

void BoardView::UnhighlightComboCards() {
    for (const auto& [position, held] : playerBoard) {
        CardView* card = ViewOf(held.get());
        if (!card) continue;
        card->stopEffect(kHighlightEffect);
        card->BannerType(CardView::Banner::none);
    }
}

// The three lists hold CardUIDs, and the first matching branch decides: the selected card itself,
// then learned, unlearned and invalid. A learned card counts as such just in battlefield mode; in
// slot mode it falls through and, if in no other list, ends with no banner and no highlight.
void BoardView::ShowComboStatusBannerForCardsInHand(int cardUID, const std::vector<int>& learned,
                                                    const std::vector<int>& unlearned,
                                                    const std::vector<int>& invalid) {
    const bool battlefield = UsingBattlefieldCombos();
    const ComboManager* combos = Managers::Combo();
    // The inventory is asked by CardID while the caller passes a CardUID, so it is translated
    // through the controller's entities. It stays 0 when the entity is not found.
    int cardID = 0;
    if (Controller) {
        const auto& entities = Controller->Entities();
        if (const auto entity = entities.find(cardUID); entity != entities.end() && entity->second)
            cardID = entity->second->CardID;
    }
    for (const ObjectHandle& held : hand) {
        // Cards lying in the two combo slots keep whatever banner they have.
        if (!held || held.get() == card1.get() || held.get() == card2.get()) continue;
        CardView* card = ViewOf(held.get());
        if (!card) continue;
        const int uid = card->CardUID();
        if (uid == cardUID) {
            card->BannerType(CardView::Banner::none);
            card->stopEffect(kHighlightEffect);
        } else if (battlefield && Holds(learned, uid)) {
            // As on the board, an owned combo is highlighted without the comboPass banner.
            const bool owned = combos && combos->IsComboInInventory(cardID, card->CardID());
            card->BannerType(owned ? CardView::Banner::none : CardView::Banner::comboPass);
            Highlight(*card);
        } else if (Holds(unlearned, uid)) {
            card->BannerType(CardView::Banner::needsResearch);
            card->stopEffect(kHighlightEffect);
        } else if (Holds(invalid, uid)) {
            card->BannerType(battlefield ? CardView::Banner::none : CardView::Banner::noCombo);
            card->stopEffect(kHighlightEffect);
        } else {
            card->BannerType(CardView::Banner::none);
            card->stopEffect(kHighlightEffect);
        }
    }
}

// --- Enabling ---

void BoardView::EnableCardsInHand(const std::vector<int>& uids) {
    const bool battlefield = UsingBattlefieldCombos();
    for (const ObjectHandle& held : hand) {
        engine::GameObject* object = held.get();
        // The selected card and the cards in the slots are part of the current choice, so their
        // state is left alone.
        if (!object || object == selectedCard.get() || object == card1.get() || object == card2.get()) continue;
        CardView* card = ViewOf(object);
        if (!card) continue;
        // In battlefield mode the list has no effect and each remaining hand card is enabled.
        if (Holds(uids, card->CardUID()) || battlefield) {
            EnableCard(*card);
        } else {
            DisableCard(*card);
        }
    }
}

void BoardView::EnableCard(CardView& card) {
    // Black with zero alpha takes away the darkening that DisableCard puts on with an alpha of
    // 0.5.
    card.Color({0, 0, 0, 0});
    TintBanners(card, kWhite);
    SetCardDraggable(card.gameObject(), true);
}

// Changes just the look; whether the card can be dragged stays as it was.
void BoardView::DisableCard(CardView& card) {
    card.Color({0, 0, 0, 0.5f});
    TintBanners(card, kGrey);
}

// Unlike EnableCardsInHand, this makes no exception for selected or slotted cards.
void BoardView::EnableAllCardsInHand() {
    for (const ObjectHandle& held : hand)
        if (CardView* card = ViewOf(held.get())) EnableCard(*card);
}

void BoardView::RemoveAllComboStatusBanners() {
    for (const ObjectHandle& held : hand) {
        CardView* card = ViewOf(held.get());
        if (!card) continue;
        card->BannerType(CardView::Banner::none);
        card->stopEffect(kHighlightEffect);
    }
}

// --- Combo controls ---

void BoardView::ShowComboUI() {
    // The flag is set in both modes and even when there is no object to show, since
    // SurrenderDisabled reads it.
    comboUIActive = true;
    engine::GameObject* shown = UsingBattlefieldCombos() ? CardsInHandCollider.get() : ComboUI.get();
    if (shown) shown->SetActive(true);
}

void BoardView::HideComboUI() {
    comboUIActive = false;
    // The object is chosen by the mode at the time of the call, so the mode must not change
    // between ShowComboUI and this call, or the object shown earlier stays active.
    engine::GameObject* shown = UsingBattlefieldCombos() ? CardsInHandCollider.get() : ComboUI.get();
    if (shown) shown->SetActive(false);
}

// Reports the selection from what the slots hold now, so it belongs after a change to card1 or
// card2. Two cards broadcast a combo with the left uid first, one card broadcasts itself from
// either slot, and empty slots reset the controls.
void BoardView::ComboUIUpdated() {
    const CardView* left = ViewOf(card1.get());
    const CardView* right = ViewOf(card2.get());
    if (left && right) {
        Messenger::Broadcast<int, int>("COMBAT_COMBO_SELECTED", left->CardUID(), right->CardUID());
    } else if (left || right) {
        Messenger::Broadcast<int>("COMBAT_CARD_SELECTED", (left ? left : right)->CardUID());
    } else {
        ResetComboUI();
    }
}

// Empties the slots without moving any card; ClearComboUI is the one that sends cards back to the
// hand. The slots are cleared before the broadcast, so listeners already find them empty.
void BoardView::ResetComboUI() {
    card1.Reset();
    card2.Reset();
    if (ComboResultCard) ComboResultCard->gameObject().SetActive(false);
    EnableAllCardsInHand();
    RemoveAllComboStatusBanners();
    Messenger::Broadcast("COMBAT_CARD_UNSELECTED");
}

// Both moves run side by side as coroutines, and this returns without waiting for the cards to
// arrive.
void BoardView::ClearComboUI() {
    if (card1) StartCoroutine(MoveCardToHand(card1));
    if (card2) StartCoroutine(MoveCardToHand(card2));
}

// A null card hides the result, so callers can pass on a failed lookup as it is.
void BoardView::DisplayComboResult(std::shared_ptr<ServiceCardData> card) {
    if (!ComboResultCard) return;
    engine::GameObject& shown = ComboResultCard->gameObject();
    if (!card) {
        shown.SetActive(false);
        return;
    }
    ComboResultCard->Initialize(std::move(card), CardView::CardStatus::inSlot, 0, true);
    // The result card takes the sorting layer of the combo controls so that it is drawn together
    // with them.
    const std::string layer = Quobbly::Utils::ScreenUtil::GetSortingLayer(ComboUI.get(), "Default");
    Quobbly::Utils::ScreenUtil::SetSortingLayer(&shown, layer, true);
    shown.SetActive(true);
}

void BoardView::ResetPlayUI() {
    VyxDebug::Assert(PlayComboAnimator && PlayComboAnimator->HasState("Off"), "Combo animator has no controller");
    if (PlayComboAnimator) PlayComboAnimator->Play("Off");
    // The loop runs over pointers to the members because each of the three views may be
    // unassigned.
    for (const auto* card : {&PlayResultCard, &PlayLeftCard, &PlayRightCard})
        if (*card) (*card)->Color({0, 0, 0, 0});
}

// --- Preview and tooltip ---

void BoardView::UpdateComboPreview(engine::Button* dragged) {
    // Ends with the thumbnail or the tooltip or neither, and hides the other one each time, so the
    // two do not show together. The dragged card is matched against the hand first and the board
    // second.
    const CardView* card = dragged ? ViewOf(&dragged->gameObject()) : nullptr;
    CardView* source = card ? GetHandComboCard(dragged) : nullptr;
    if (card && !source) source = GetBattlefieldComboCard(dragged);
    if (!card || !source || !HasCombo(card->CardID(), source->CardID())) {
        HideComboThumbnail();
        HideComboTooltip();
        return;
    }
    engine::GameObject& node = dragged->gameObject();
    if (IsComboAvailableForCombat(card->CardID(), source->CardID())) {
        HideComboTooltip();
        const CombatManager* combat = Managers::Combat();
        // Recipes are looked up by CardID, but the combat manager is asked by CardUID, which names
        // the two individual cards in this battle. Without a combat manager the view is given a
        // null card.
        if (ComboThumbnailView)
            ComboThumbnailView->SetCard(combat ? combat->GetComboResult(card->CardUID(), source->CardUID()) : nullptr,
                                        source, &node);
    } else {
        HideComboThumbnail();
        ShowComboTooltip(LocalizationUtil::LocalizeUI("Research This Combo"), "banner_research", &node);
    }
}

void BoardView::ShowComboTooltip(const std::string& msg, const std::string& bannerImage,
                                 engine::GameObject* activeCard) {
    if (!ComboTooltip || !activeCard) return;
    engine::GameObject& tooltip = *ComboTooltip;
    auto* text = FirstInChildren<engine::Label>(tooltip);
    // Shown every frame of a drag: it pops up once per card and message.
    if (tooltip.activeSelf() && tooltip.parent() == activeCard && text && text->text() == msg) return;
    tooltip.SetParent(activeCard, false);
    const engine::Vector3 cardScale = activeCard->transform().localScale();
    // Divides out the card's own scale so that the tooltip has the same size on small and large
    // cards. On a card scaled to 0.5, over(1) gives a local scale of 2. No component of the card's
    // scale may be 0.
    const auto over = [&cardScale](float value) {
        return engine::Vector3{value / cardScale.x, value / cardScale.y, value / cardScale.z};
    };
    tooltip.transform().SetLocalPosition({0, 3.6f, -1});
    // It starts at 1.25 times its size and shrinks to normal in 0.15 seconds, which makes the pop.
    tooltip.transform().SetLocalScale(over(1.25f));
    if (text) text->SetText(msg);
    if (auto* banner = FirstInChildren<engine::SpriteView>(tooltip)) banner->SetSpriteName(bannerImage);
    tooltip.SetActive(true);
    auto pop = engine::TweenTo::LocalScale(tooltip.transform(), over(1), 0.15, engine::Ease::InOutQuad);
    pop->SetTarget(tooltip);
    pop->Play();
}

void BoardView::HideComboTooltip() {
    if (!ComboTooltip) return;
    // Being inactive is also what lets the next ShowComboTooltip pop up again for the same card
    // and message.
    ComboTooltip->SetActive(false);
    // Detached so that the tooltip does not travel with the card, for example when the card goes
    // back to the pool.
    ComboTooltip->SetParent(nullptr);
}

void BoardView::HideComboThumbnail() {
    if (ComboThumbnailView) ComboThumbnailView->HideCard();
}

// --- The card detail on a tap ---

void BoardView::OnCardClick(engine::Button& item) {
    if (TutorialActive() || _isCardBeingPlayed) return;
    engine::GameObject& object = item.gameObject();
    CardView* card = ViewOf(&object);
    if (!card) return;
    // A dead card opens no detail. Health and status are both checked, and either one is enough.
    if (card->GetCombatStatus("health", "") <= 0 || card->Status() == CardView::CardStatus::dead) return;
    // A hand card dragged away from where it was pressed was moved, not tapped.
    const engine::Vector3 moved = object.transform().position() - pressedAt_;
    // Adds the x and y distances in world units and ignores z: a shift of 0.03 on both axes gives
    // 0.06 and counts as a move, while 0.04 on one axis is still a tap. The test applies just to
    // the card that was last pressed.
    if (pressedCard_.get() == &object && std::abs(moved.x) + std::abs(moved.y) > 0.05f) return;
    // The partner named in the message is the first selected card, else the one in the left slot,
    // else the one in the right.
    const engine::GameObject* other =
        firstSelectedCard ? firstSelectedCard.get() : (card1 ? card1.get() : card2.get());
    // Both stay empty when the card carries no banner, and the popup then opens without a message.
    std::optional<std::string> message;
    std::optional<std::string> banner;
    const CardView::Banner shown = card->BannerType();
    if (shown != CardView::Banner::none) {
        const bool noCombo = shown == CardView::Banner::noCombo;
        const CardView* otherView = ViewOf(other);
        // Without a view for the partner, the text falls back to "the other card".
        message = LocalizationUtil::LocalizeUI(noCombo ? "Does not combo with" : "Requires research with") + "\n" +
                  (otherView ? ShownName(*otherView) : LocalizationUtil::LocalizeUI("the other card")) + ".";
        if (noCombo) banner = "banner_stop";
        if (shown == CardView::Banner::needsResearch) banner = "banner_research";
    }
    // Unassigned popup: the tap has no effect.
    if (!cardInfoPopup) return;
    cardInfoPopup->IsOpponentCard = IsOpponent(object);
    cardInfoPopup->Init(card->CardData(), card, message, banner, false);
    cardInfoPopup->Show();
}
