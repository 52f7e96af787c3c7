// The player's hand on the board: where its cards sit in the minimised fan and the expanded row,
// lowering it out of the way in battlefield-combo mode, presses, drags and releases of hand cards,
// the two combo slots and the play, and the touches a tutorial simulates.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/AudioManager.h"
#include "battle/BoardView.h"
#include "battle/CombatAnimator.h"
#include "battle/CombatNeighbours.h"
#include "cardviews/CardInfoPopup.h"
#include "cardviews/CardView.h"
#include "core/LocalizationUtil.h"
#include "core/Managers.h"
#include "core/Messenger.h"
#include "core/ScreenUtil.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/TweenTo.h"
#include "engine/UiDragItem.h"
#include "state/PlayerManager.h"
#include "state/TutorialVocabulary.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using Quobbly::Utils::LocalizationUtil;

namespace {

// Used both for the tweens and for the waits that follow them in MinimizeHand and
// HandShownAfterTweens. A separate value in either place would let the follow-up run before the
// cards arrive.
constexpr double kHandTweenSeconds = 0.1;
constexpr double kSlotTweenSeconds = 0.125;
constexpr double kPressTweenSeconds = 0.05;

// Names the object as the tween's target before starting it; ExpandHand, LowerHand and RaiseHand
// pass that same object to Tween::StopAll.
void Play(const std::shared_ptr<engine::Tween>& tween, engine::GameObject& target) {
    tween->SetTarget(target);
    tween->Play();
}

void PlaySound(const std::string& sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound);
}

void SendTutorialEvent(const char* name) {
    if (ICombatTutorial* tutorial = ICombatTutorial::Current(); tutorial && tutorial->IsActive())
        tutorial->EventTriggered(name, std::nullopt);
}

// A world point as a local point of the object's parent.
engine::Vector3 InParentSpace(const engine::GameObject& object, engine::Vector3 world) {
    const engine::GameObject* parent = object.parent();
    // An object without a parent has equal local and world positions, so the point passes through
    // unchanged.
    return parent ? parent->transform().InverseTransformPoint(world) : world;
}

}  // namespace

bool BoardView::UsingBattlefieldCombos() {
    const PlayerManager* player = Managers::Player();
    return player && player->UsingBattlefieldCombos();
}

bool BoardView::TutorialActive() {
    const ICombatTutorial* tutorial = ICombatTutorial::Current();
    return tutorial && tutorial->IsActive();
}

std::string BoardView::ShownName(const CardView& card) {
    // The model's name wins; the view's own name serves only while no model is attached.
    return card.Model() ? card.Model()->Name() : card.CardName();
}

CardView* BoardView::ViewOf(const engine::GameObject* card) {
    return card ? card->GetComponent<CardView>() : nullptr;
}

// Compares objects by identity, not by UID. A null card is never in the hand, even if the hand
// holds empty handles.
bool BoardView::InHand(const engine::GameObject* card) const {
    return card && std::any_of(hand.begin(), hand.end(),
                               [card](const ObjectHandle& held) { return held.get() == card; });
}

// Granting only records the UID; OnCardDown switches the drag component on for the pressed card.
// Revoking also switches the component off at once, so a card loses the drag in the same call.
void BoardView::SetCardDraggable(engine::GameObject& card, bool draggable) {
    const CardView* view = ViewOf(&card);
    if (!view) return;
    if (draggable) {
        draggableCards_.insert(view->CardUID());
    } else {
        draggableCards_.erase(view->CardUID());
        if (auto* drag = card.GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    }
}

bool BoardView::Contains(const engine::GameObject* container, const engine::GameObject* card) {
    const auto* box = container ? container->GetComponent<engine::BoxCollider>() : nullptr;
    // A hidden box (the slots outside slot mode, the hand area outside battlefield mode) holds nothing.
    if (!box || !card || !box->TakesPart()) return false;
    const engine::Bounds bounds = box->bounds();
    const engine::Vector3 at = card->transform().position();
    // Tests only the card's position, not its outline. Taking z from the box's centre leaves depth
    // out, so a card lifted by a press still counts as inside.
    return bounds.Contains({at.x, at.y, bounds.center.z});
}

// --- Geometry ---

std::pair<float, float> BoardView::GetEmptyZone() {
    const engine::Camera* camera = engine::Camera::main();
    // The empty zone makes GetOptimalHandPosition compute a width of -10.3, which fails its check
    // and leaves the start position as it was.
    if (!camera) return {0, 0};
    // A screen position in pixels, like the right edge below; both become world x values on
    // return.
    const float left = 3.27f;
    const auto right = static_cast<float>(camera->pixelWidth());
    return {camera->ScreenToWorldPoint({left, 0, 0}).x, camera->ScreenToWorldPoint({right, 0, 0}).x};
}

engine::Vector3 BoardView::GetOptimalHandPosition(engine::Vector3 start) {
    const auto [left, right] = GetEmptyZone();
    const float width = right - left - 10.3f;
    // 5.15 is half of the 10.3 taken off the width. With spare room the hand stays near the left:
    // a zone from -8 to 8 leaves 5.7, the shift is capped at 0.1 and x is -2.75. Slightly too
    // narrow a zone centres it: -5 to 4.9 leaves -0.4 and x is -0.05. At -0.8 or less, x is kept.
    if (width > -0.8f) start.x = left + 5.15f + std::min(0.5f * width, 0.1f);
    return start;
}

engine::Vector3 BoardView::CardInHandPosition(int position, int total) const {
    // A negative total stands for the current hand size. Zero returns early, before the fan
    // formula divides by it.
    if (total < 0) total = static_cast<int>(hand.size());
    if (total == 0) return {};
    // Signed distance from the middle of the hand: five cards give -2, -1, 0, 1, 2, and four give
    // -1.5 to 1.5.
    const float a = static_cast<float>(position) - static_cast<float>(total - 1) / 2;
    // Each card gets its own depth, 0.01 apart, so overlapping cards keep a fixed order.
    const float z = -0.01f * static_cast<float>(position);
    if (comboUIActive) return {kHandRowSpacing * a, 0, z};
    // The fan is an arc lowest at its ends. With five cards the first sits at x -0.9, y -1.8 and
    // the middle one at x 0.5, y -1.6. Dividing by the total keeps the fan's width under 3.5
    // however many cards there are.
    return {3.5f * a / static_cast<float>(total) + 0.5f, -0.05f * a * a - 1.6f, z};
}

engine::Vector3 BoardView::CardInHandRotation(int position, int total) const {
    if (total < 0) total = static_cast<int>(hand.size());
    if (total == 0) return {};
    const float a = static_cast<float>(position) - static_cast<float>(total - 1) / 2;
    // The first of five cards leans by 12 degrees and the last by -12; the expanded row stands
    // straight.
    float angle = comboUIActive ? 0 : -30 * a / static_cast<float>(total);
    // A tween from the card's angle then turns the short way.
    if (position >= 0 && position < static_cast<int>(hand.size()) &&
        hand[static_cast<std::size_t>(position)]) {
        // With a current angle of 348 and a target of -12 the difference is 360, so the target
        // becomes 348 and the card does not spin round. The index check above is needed because
        // callers may pass a total that differs from the hand.
        const float current = hand[static_cast<std::size_t>(position)]->transform().localEulerAngles().z;
        if (current - angle > 180) angle += 360;
    }
    return {0, 0, angle};
}

float BoardView::CardInHandScale(int, int) const {
    // Scale depends on the mode alone, not on the place in the hand. Position, rotation and scale
    // all read comboUIActive when called, so the mode has to be settled before a card's tweens are
    // made.
    return comboUIActive ? kHandExpandedScale : kHandMinimisedScale;
}

void BoardView::TweenToHandSlot(engine::GameObject& card, int position, bool withRotation, double seconds) {
    engine::Transform& transform = card.transform();
    // The targets are computed now from the card's index in the hand; a later change to the hand
    // or the mode does not move a tween already made.
    const float scale = CardInHandScale(position);
    Play(engine::TweenTo::LocalScale(transform, {scale, scale, scale}, seconds, engine::Ease::OutQuad), card);
    Play(engine::TweenTo::LocalPosition(transform, CardInHandPosition(position), seconds,
                                        engine::Ease::OutQuad),
         card);
    if (withRotation)
        Play(engine::TweenTo::LocalRotation(transform, CardInHandRotation(position), seconds,
                                            engine::Ease::OutQuad),
             card);
}

// --- Enabling, expanding, minimising ---

void BoardView::SetHandEnabled(bool enabled) {
    handEnabled_ = enabled;
    // The board is swiped only while the player may act.
    if (Scroller) Scroller->SetEnabled(enabled);
    DisableSkipButton(enabled);
}

void BoardView::ExpandHand() {
    // A disabled or empty hand stays as it is: no combo controls, sound or tutorial event.
    if (!HandEnabled() || hand.empty()) return;
    ResetComboUI();
    ResetHand();
    // Comes before the loop because the slots, angles and scales there depend on the mode.
    ShowComboUI();
    if (CardsInHandContainer) {
        // The container's own box and button go off while the row is open, and MinimizeHand
        // switches them back on.
        if (auto* box = CardsInHandContainer->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
        if (auto* tap = CardsInHandContainer->GetComponent<engine::Button>()) tap->SetEnabled(false);
    }
    PlaySound("Combat/quobbly_combo_menu");
    for (std::size_t i = 0; i < hand.size(); ++i) {
        engine::GameObject* card = hand[i].get();
        if (!card) continue;
        // Ends tweens still running on the card, such as a press or an unfinished minimise, which
        // would otherwise compete with the new ones for the same transform.
        engine::Tween::StopAll(*card);
        TweenToHandSlot(*card, static_cast<int>(i), true, kHandTweenSeconds);
        SetCardDraggable(*card, true);
    }
    if (TutorialActive()) StartCoroutine(HandShownAfterTweens());
}

engine::Routine BoardView::HandShownAfterTweens() {
    // Holds the event back until the cards have reached the row, so the tutorial does not react to
    // a hand still moving.
    co_yield engine::WaitForSeconds(kHandTweenSeconds);
    SendTutorialEvent(TutorialEvents::HAND_SHOWN);
}

engine::Routine BoardView::MinimizeHand() {
    ResetComboUI();
    // The combo controls go first so that the loop below computes fan places rather than row
    // places.
    HideComboUI();
    for (std::size_t i = 0; i < hand.size(); ++i) {
        engine::GameObject* card = hand[i].get();
        if (!card) continue;
        TweenToHandSlot(*card, static_cast<int>(i), true, kHandTweenSeconds);
        SetCardDraggable(*card, false);
    }
    // The container's box and button return only after the cards have settled, so a tap on the fan
    // cannot arrive through them mid-move.
    co_yield engine::WaitForSeconds(kHandTweenSeconds);
    if (CardsInHandContainer) {
        if (auto* box = CardsInHandContainer->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
        if (auto* tap = CardsInHandContainer->GetComponent<engine::Button>()) tap->SetEnabled(true);
    }
}

void BoardView::ResetHand() {
    for (const ObjectHandle& held : hand) {
        engine::GameObject* card = held.get();
        if (!card) continue;
        // Undoes per-card changes to visibility, collider, face and layer before the row is shown,
        // so each card held is visible, can be touched and shows its front.
        card->SetActive(true);
        if (auto* box = card->GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
        if (CardView* view = ViewOf(card)) view->showCardFront();
        Quobbly::Utils::ScreenUtil::SetLayer(card, "Default", true);
    }
}

// --- Lowering and raising (battlefield-combo mode) ---

void BoardView::LowerHand(float offset, int selectedCardUID) {
    // The flag makes repeated calls harmless, which Update needs since it may ask on every frame.
    // It also means that a second call with another offset changes nothing until RaiseHand has
    // run.
    if (!UsingBattlefieldCombos() || isHandLowered || !CardsInHandContainer) return;
    isHandLowered = true;
    engine::GameObject& container = *CardsInHandContainer;
    engine::Tween::StopAll(container);
    // The target is measured from startHandPosition, not from the present position, so lowering
    // during an unfinished raise does not add up.
    Play(engine::TweenTo::LocalPosition(container.transform(),
                                        startHandPosition - engine::Vector3{0, offset, 0}, kHandTweenSeconds,
                                        engine::Ease::OutQuad),
         container);
    // UID 0 means that no card is to be lifted; the container still goes down.
    engine::GameObject* card = selectedCardUID != 0 ? GetObjectByUID(selectedCardUID) : nullptr;
    if (!card) return;
    // The lift is 0.2 in world units, converted to the parent's space because the tween sets a
    // local position.
    const engine::Vector3 up =
        InParentSpace(*card, card->transform().position() + engine::Vector3{0, 0.2f, 0});
    Play(engine::TweenTo::LocalPosition(card->transform(), up, kHandTweenSeconds, engine::Ease::OutQuad),
         *card);
}

void BoardView::RaiseHand() {
    // Does nothing unless the hand is down, so callers such as OnCardRelease can call it without
    // checking first.
    if (!UsingBattlefieldCombos() || !isHandLowered || !CardsInHandContainer) return;
    isHandLowered = false;
    engine::GameObject& container = *CardsInHandContainer;
    engine::Tween::StopAll(container);
    Play(engine::TweenTo::LocalPosition(container.transform(), startHandPosition, kHandTweenSeconds,
                                        engine::Ease::OutQuad),
         container);
}

void BoardView::LowerHandOffscreen() {
    LowerHand(3, 0);
}

// --- Presses and releases ---

void BoardView::ListenToCard(engine::GameObject& card) {
    CardView* view = ViewOf(&card);
    engine::Button* item = view ? view->UIItem() : nullptr;
    if (!item) return;
    // Dropping this view's earlier listeners first lets the method run again for the same card
    // without one press being handled twice.
    item->onPress.RemoveListeners(*this);
    item->onRelease.RemoveListeners(*this);
    item->onClick.RemoveListeners(*this);
    // The callbacks keep a handle rather than a raw pointer and check it on each event, so they
    // skip a button that no longer exists.
    const engine::Handle<engine::Button> held = item;
    item->onPress.AddListener(*this, [this, held](engine::Vector2) {
        if (held) OnCardDown(*held);
    });
    item->onRelease.AddListener(*this, [this, held](engine::Vector2) {
        if (held) OnCardRelease(*held);
    });
    item->onClick.AddListener(*this, [this, held](engine::Vector2) {
        if (held) OnCardClick(*held);
    });
}

void BoardView::OnCardDown(engine::Button& item) {
    engine::GameObject& card = item.gameObject();
    CardView* view = ViewOf(&card);
    if (view) view->ShowTraits();
    // Cards outside the hand only show their traits; picking, dragging and lowering are for hand
    // cards.
    if (!InHand(&card)) return;
    engine::Transform& transform = card.transform();
    pressedCard_ = card.handle();
    pressedAt_ = transform.position();
    // The shift of 0.5 is far more than the 0.01 between neighbours, so the pressed card leaves
    // the depth range of the fan.
    Play(engine::TweenTo::LocalPosition(transform, engine::Axis::Z, transform.localPosition().z - 0.5f,
                                        kPressTweenSeconds),
         card);
    // A touch simulated by DragCard leaves the card's size alone; a real press enlarges it to suit
    // the row or the fan.
    if (!simulatingTouchForTutorial) {
        const float scale = comboUIActive ? 0.625f : 0.5f;
        Play(engine::TweenTo::LocalScale(transform, {scale, scale, scale}, kPressTweenSeconds), card);
    }
    // The engine's drag item follows any finger: only the pressed card may follow it.
    if (view && IsCardDraggable(view->CardUID()))
        if (auto* drag = card.GetComponent<engine::DragItem>()) drag->SetEnabled(true);
    PlaySound("Combat/quobbly_select_card");
    selectedCard = card.handle();
    const int uid = view ? view->CardUID() : 0;
    // Announced only while both slots are empty, so picking a second card for a combo does not
    // send it again.
    if (!card1 && !card2) Messenger::Broadcast<int>("COMBAT_CARD_PICKED", uid);
    draggedCard = &item;
    if (UsingBattlefieldCombos()) {
        HighlightComboCards(view ? view->CardID() : 0);
        LowerHand(2, 0);
    }
}

void BoardView::OnCardRelease(engine::Button& item) {
    engine::GameObject& card = item.gameObject();
    CardView* view = ViewOf(&card);
    if (view) view->HideTraits();
    if (!InHand(&card)) return;
    // Withdraws what OnCardDown switched on, so the card stops following the finger before it is
    // sent to a slot, to the hand or into play.
    if (auto* drag = card.GetComponent<engine::DragItem>()) drag->SetEnabled(false);
    selectedCard.Reset();
    draggedCard.Reset();
    UnhighlightComboCards();
    HideComboThumbnail();
    const int uid = view ? view->CardUID() : 0;
    const ObjectHandle handle = card.handle();
    // A card already in a slot goes back to the hand when released, wherever it was dropped. If
    // the info popup is showing, the release keeps it in its present slot instead.
    if (card1.get() == &card || card2.get() == &card) {
        const bool detailShowing = cardInfoPopup && cardInfoPopup->IsVisible();
        if (detailShowing) {
            StartCoroutine(SelectCard(uid, card1.get() == &card ? 1 : 2));
        } else {
            StartCoroutine(MoveCardToHand(handle));
        }
    } else if (Contains(LeftCardSlot.get(), &card)) {
        StartCoroutine(SelectCard(uid, 1));
    } else if (Contains(RightCardSlot.get(), &card)) {
        StartCoroutine(SelectCard(uid, 2));
    } else if (UsingBattlefieldCombos()) {
        isTouching = false;
        HandleCardRelease(item);
    } else {
        StartCoroutine(MoveCardToHand(handle));
    }
    // Must stay after the branches: HandleCardRelease reads isHandLowered to tell whether the card
    // was taken out to the board, and raising first would turn every play into a return to the
    // hand.
    RaiseHand();
}

void BoardView::HandleCardRelease(engine::Button& item) {
    HideComboThumbnail();
    HideComboTooltip();
    engine::GameObject& card = item.gameObject();
    const CardView* view = ViewOf(&card);
    const CardView* partner = GetBattlefieldComboCard(&item);
    // With the hand up the card did not leave the hand area for the board, so the release counts
    // as a cancel and nothing is played.
    if (!isHandLowered) {
        StartCoroutine(MoveCardToHand(card.handle()));
        return;
    }
    const int cardID = view ? view->CardID() : 0;
    // Zero means a single-card play. An available combo fills in the partner's UID, a combo that
    // exists but is not available returns the card, and a pair with no combo at all plays the
    // released card alone.
    int uid2 = 0;
    if (partner && IsComboAvailableForCombat(cardID, partner->CardID())) {
        uid2 = partner->CardUID();
    } else if (partner && HasCombo(cardID, partner->CardID())) {
        // The pair needs research first.
        StartCoroutine(MoveCardToHand(card.handle()));
        return;
    }
    Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", view ? view->CardUID() : 0, uid2, false);
    SendTutorialEvent(TutorialEvents::CARD_SELECTED);
}

void BoardView::KeepDraggedCardUnderFinger() {
    engine::GameObject* dragged = draggedCard ? &draggedCard->gameObject() : nullptr;
    // The anchor must belong to the card now dragged. A card picked up since the last LateUpdate
    // has no anchor yet and is left alone for this frame.
    if (!dragged || !CardsInHandContainer || dragged != dragAnchorCard_.get()) return;
    const engine::Vector3 moved = CardsInHandContainer->transform().position() - dragAnchorContainer_;
    if (moved == engine::Vector3{}) return;
    // Takes the container's movement back out of the card: if the container went down by 0.5 since
    // the anchor was set, the card goes up by 0.5 and stays put in the world.
    dragged->transform().SetPosition(dragged->transform().position() - moved);
    // Renewing the anchor keeps the same movement from being taken off twice.
    dragAnchorContainer_ = CardsInHandContainer->transform().position();
}

void BoardView::LateUpdate() {
    // Records the card and the container's position at the end of the frame, as the base for the
    // next Update. With nothing dragged the anchor card is empty, which turns the correction off.
    dragAnchorCard_ = draggedCard ? draggedCard->gameObject().handle() : ObjectHandle();
    if (CardsInHandContainer) dragAnchorContainer_ = CardsInHandContainer->transform().position();
}

void BoardView::Update() {
    if (!UsingBattlefieldCombos()) return;
    // The hand moving up or down does not take the dragged card away from the finger.
    KeepDraggedCardUnderFinger();
    // An open popup stops the rest of the frame's work, the combo preview included, but not the
    // correction above.
    if (const PopupManager* popups = Managers::Popup(); popups && popups->popupIsOpen()) return;
    // Without a screen manager its touch switch stands at its default, on.
    const ScreenManager* screens = Managers::Screen();
    if (!screens || screens->TouchEnabled()) {
        engine::GameObject* dragged = draggedCard ? &draggedCard->gameObject() : nullptr;
        if (!dragged) {
            if (HandEnabled()) {
                bool began = false;
                bool ended = false;
                // Touch input takes precedence; the mouse is read only when no finger is down.
                if (engine::Input::touchCount() > 0) {
                    const engine::Touch touch = engine::Input::GetTouch(0);
                    began = touch.phase == engine::TouchPhase::Began;
                    ended = touch.phase == engine::TouchPhase::Ended ||
                            touch.phase == engine::TouchPhase::Canceled;
                } else {
                    began = engine::Input::GetMouseButtonDown(0);
                    // A mouse release counts only if its press was seen here, so one that ends a
                    // card drag does not raise the hand.
                    ended = isTouching && engine::Input::GetMouseButtonUp(0);
                }
                // The end is handled before the long-press test, so a finger lifted in this frame
                // cannot lower the hand again.
                if (ended) {
                    if (!TutorialActive()) RaiseHand();
                    isTouching = false;
                } else if (began) {
                    touchStartTime = static_cast<float>(engine::Time::time());
                    isTouching = true;
                }
                // Holding a finger on the board lowers the hand to show the board.
                if (isTouching && engine::Time::time() - touchStartTime > kLongPressSeconds &&
                    !TutorialActive())
                    LowerHand(3, 0);
            }
        } else {
            // The hand area is tested before the scroll areas, so where they overlap, bringing the
            // card back to the hand wins over scrolling. Over neither, scrolling ends and the hand
            // stays down.
            const bool inside = Contains(CardsInHandCollider.get(), dragged);
            if (isHandLowered && inside) {
                RaiseHand();
                HideComboThumbnail();
                HideComboTooltip();
            } else if (isHandLowered && Contains(LeftScrollHoverArea.get(), dragged)) {
                ScrollBoard(true);
            } else if (isHandLowered && Contains(RightScrollHoverArea.get(), dragged)) {
                ScrollBoard(false);
            } else if (isHandLowered) {
                EndScroll();
            } else if (!inside) {
                LowerHand(2, 0);
            }
        }
    }
    // Runs even when touches are off, and with null when nothing is dragged, so the preview is
    // told about the end of a drag too.
    UpdateComboPreview(draggedCard.get());
}

// --- Slots ---

engine::Routine BoardView::SelectCard(int cardUID, int slot) {
    if (!comboUIActive) co_return;
    engine::GameObject* card = nullptr;
    for (const ObjectHandle& held : hand) {
        const CardView* view = ViewOf(held.get());
        if (view && view->CardUID() == cardUID) card = held.get();
    }
    if (!card) co_return;
    // Slot 0 lets the routine choose: the left one if it is empty, otherwise the right one, even
    // if that is taken.
    if (slot == 0) slot = card1 ? 2 : 1;
    const ObjectHandle handle = card->handle();
    const CardView* view = ViewOf(card);
    const CardView::Banner banner = view ? view->BannerType() : CardView::Banner::none;
    // Only a card without a banner may enter a slot. The others explain themselves in a popup and
    // go back to the hand.
    if (banner == CardView::Banner::none) {
        co_yield MoveCardToSlot(handle, slot);
        SendTutorialEvent(TutorialEvents::CARD_SELECTED);
        // Waits for MoveCardToSlot to finish, so the event and the refresh of the controls follow
        // the card's arrival.
        ComboUIUpdated();
        co_return;
    }
    const char* key = banner == CardView::Banner::noCombo ? "Messages/No Combo Battle Message"
                                                          : "Messages/Research Combo Message";
    std::string text = LocalizationUtil::getLocalizedString(key, "");
    const CardView* other = ViewOf(slot == 1 ? card2.get() : card1.get());
    const std::string name = other ? ShownName(*other) : LocalizationUtil::LocalizeMessage("Other Card");
    // Each search resumes after the inserted name, so a name that itself contains {x} cannot make
    // the loop run for ever.
    for (std::size_t at = text.find("{x}"); at != std::string::npos; at = text.find("{x}", at + name.size()))
        text.replace(at, 3, name);
    if (PopupManager* popups = Managers::Popup()) popups->Message(text, {}, {}, 4, 0, 600, 208);
    co_yield MoveCardToHand(handle);
}

engine::Routine BoardView::MoveCardToSlot(engine::Handle<engine::GameObject> card, int slot) {
    engine::GameObject* object = card.get();
    if (!object) co_return;
    // References to the members, so the code below serves both slots and its writes change card1
    // and card2 directly.
    ObjectHandle& mine = slot == 1 ? card1 : card2;
    ObjectHandle& other = slot == 1 ? card2 : card1;
    // Read before the slots change. When both are full and a new card from the hand replaces the
    // first one selected, the second goes back as well and the pair starts afresh; moving a card
    // between slots does not trigger this.
    const bool inSlots = card1.get() == object || card2.get() == object;
    if (card1 && card2 && mine.get() == firstSelectedCard.get() && !inSlots)
        StartCoroutine(MoveCardToHand(other));
    if (mine && mine.get() != object) StartCoroutine(MoveCardToHand(mine));
    // A card moved across from the other slot must leave it, or it would fill both and PlayCard
    // would send its UID twice.
    if (other.get() == object) other.Reset();
    mine = card;
    if (!firstSelectedCard) firstSelectedCard = card;
    const engine::GameObject* target = slot == 1 ? LeftCardSlot.get() : RightCardSlot.get();
    if (target) {
        engine::Transform& transform = object->transform();
        const engine::Vector3 at = InParentSpace(*object, target->transform().position());
        engine::Vector3 scale = target->transform().lossyScale();
        if (const engine::GameObject* parent = object->parent()) {
            const engine::Vector3 parentScale = parent->transform().lossyScale();
            // The slot's size is a world scale, while the tween sets a local one, so the parent's
            // scale is divided out: a slot at 0.5 under a parent at 2 needs 0.25.
            scale = {scale.x / parentScale.x, scale.y / parentScale.y, scale.z / parentScale.z};
        }
        Play(engine::TweenTo::LocalPosition(transform, at, kSlotTweenSeconds, engine::Ease::OutQuad),
             *object);
        Play(engine::TweenTo::LocalScale(transform, scale, kSlotTweenSeconds, engine::Ease::OutQuad),
             *object);
    }
    co_yield engine::WaitForSeconds(kSlotTweenSeconds);
}

engine::Routine BoardView::MoveCardToHand(engine::Handle<engine::GameObject> card) {
    engine::GameObject* object = card.get();
    // The slots forget the card before the hand check, so a card that has left the hand does not
    // linger in a slot.
    for (ObjectHandle* slot : {&card1, &card2, &firstSelectedCard})
        if (object && slot->get() == object) slot->Reset();
    if (!object || !InHand(object)) co_return;
    // The search needs no bound because InHand has just confirmed that the card is there.
    int position = 0;
    while (hand[static_cast<std::size_t>(position)].get() != object) ++position;
    engine::Transform& transform = object->transform();
    const float scale = CardInHandScale(position);
    Play(engine::TweenTo::LocalPosition(transform, CardInHandPosition(position), kSlotTweenSeconds,
                                        engine::Ease::OutQuad),
         *object);
    Play(engine::TweenTo::LocalScale(transform, {scale, scale, scale}, kSlotTweenSeconds,
                                     engine::Ease::OutQuad),
         *object);
    co_yield engine::WaitForSeconds(kSlotTweenSeconds);
    // Refreshes the controls once the card is back; a card not in the hand ends the routine
    // earlier, without this.
    ComboUIUpdated();
}

// --- The play and the combo controls ---

void BoardView::PlayCard() {
    const CardView* left = ViewOf(card1.get());
    const CardView* right = ViewOf(card2.get());
    // An empty slot is sent as 0, so a card in the right slot alone gives uid1 as 0. With both
    // slots empty nothing is broadcast.
    const int uid1 = left ? left->CardUID() : 0;
    const int uid2 = right ? right->CardUID() : 0;
    if (uid1 != 0 || uid2 != 0) Messenger::Broadcast<int, int, bool>("COMBAT_CARD_PLAY", uid1, uid2, false);
}

void BoardView::ClearCard() {
    // Ignored during a tutorial, as is CancelCard, so the player cannot undo the selection a
    // tutorial step is built on.
    if (!TutorialActive()) ClearComboUI();
}

void BoardView::CancelCard() {
    if (!TutorialActive()) StartCoroutine(MinimizeHand());
}

// --- Tutorial touches ---

void BoardView::DragCard(int uid) {
    const CardView* view = ViewOf(GetObjectByUID(uid));
    engine::Button* item = view ? view->UIItem() : nullptr;
    if (!item) return;
    // Set before OnCardDown, which reads it to skip the press scaling, and kept until ReleaseCard
    // clears it.
    simulatingTouchForTutorial = true;
    OnCardDown(*item);
}

void BoardView::ReleaseCard(int uid) {
    const CardView* view = ViewOf(GetObjectByUID(uid));
    engine::Button* item = view ? view->UIItem() : nullptr;
    if (!item) return;
    simulatingTouchForTutorial = false;
    // Takes the same path as a real release, so where the card lies decides between a slot, a play
    // and a return to the hand.
    OnCardRelease(*item);
}

engine::Routine BoardView::MoveSelectedCardToCenter(int uid) {
    engine::GameObject* card = GetObjectByUID(uid);
    if (!card) co_return;
    engine::Transform& transform = card->transform();
    auto move = engine::TweenTo::LocalPosition(transform, {0, 4, 0}, 0.25, engine::Ease::InOutQuad);
    auto grow =
        engine::TweenTo::LocalScale(transform, {0.625f, 0.625f, 0.625f}, 0.25, engine::Ease::InOutQuad);
    Play(CombatAnimator::UpdateTween(move), *card);
    Play(CombatAnimator::UpdateTween(grow), *card);
    // The wait has the same 0.25 as both tweens and goes through CombatAnimator as they do. Change
    // the three together, or the tutorial hears of the selection before or after the card reaches
    // the centre.
    co_yield CombatAnimator::CombatWait(0.25);
    SendTutorialEvent(TutorialEvents::CARD_SELECTED);
}
