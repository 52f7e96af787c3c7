// The moments that belong to the board as a whole: one action of the record (attacks and skills
// go to the combat animator), a leader's spoken message, a leader's death and victory, and the
// sweep that clears the board when the battle is over. Speech holds and the routine's own waits
// are combat time; the bubble's chain, the death and the sweep run in real seconds.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>

#include "battle/BoardAnimationScope.h"
#include "battle/BoardView.h"
#include "battle/CombatAnimator.h"
#include "battle/LeaderPortrait.h"
#include "cardviews/CardView.h"
#include "cardviews/FoilEffect.h"
#include "core/Managers.h"
#include "engine/SpriteKinds.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "engine/UiLabel.h"
#include "records/ServiceCombatTurnData.h"
#include "records/SkillType.h"
#include "ui/Fader.h"
#include "ui/PopupManager.h"
#include "ui/ScreenManager.h"

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;

namespace {

// The whole screen takes no touches while the sweep runs, also when the routine is stopped.
class TouchOff {
  public:
    // The manager is looked up afresh here and in the destructor, so a missing one is skipped at
    // either end. The destructor turns touches on whatever their state was before, so two of these
    // guards must not overlap: the first to end would open the screen for both.
    TouchOff() {
        if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(false);
    }
    ~TouchOff() {
        if (ScreenManager* screens = Managers::Screen()) screens->TouchEnabled(true);
    }
    // A copy would turn touches back on when it dies, while the original still needs them off.
    TouchOff(const TouchOff&) = delete;
    TouchOff& operator=(const TouchOff&) = delete;
};

// In combat time: it passes through CombatTime before use, and sets both how long the face is held
// and how long the bubble stays at full size.
constexpr double kSpeechHold = 2;
// In board units, matching the background's minimum in pixels: 1.6 * 100 = 160, so text and
// background stop shrinking at the same height.
constexpr float kSpeechMinTextHeight = 1.6f;
constexpr float kSpeechMinBackgroundHeight = 160;
constexpr float kSpeechPixelsPerUnit = 100;

// Four moves of the portrait's local y around its rest place, 0.1 each.
constexpr float kDeathShake = 0.15f;
constexpr double kDeathHold = 0.5;

// The sweep: one slot's width per march step, then off the board to the left.
constexpr float kMarchStep = -1.95f;
constexpr float kMarchOff = -6;
constexpr double kMarchOffSeconds = 0.3;
// With no cards to sweep the group lasts 0 seconds; this floor still gives a short pause before
// the panels leave.
constexpr double kSweepMinStart = 0.5;

// The map is ordered by slot, so its last key is the highest. An empty row gives 0, the same as a
// row holding only slot 0.
int HighestSlot(const std::map<int, BoardView::ObjectHandle>& row) {
    return row.empty() ? 0 : row.rbegin()->first;
}

// `by` is an offset, not a destination: as the tween is relative, several of them in one chain add
// up.
std::shared_ptr<engine::ValueTween<Vector3>> MoveBy(engine::Transform& transform, Vector3 by, double seconds) {
    auto move = TweenTo::LocalPosition(transform, by, seconds, Ease::InQuad);
    move->SetRelative(true);
    return move;
}

// Scale to `bump` in 0.1 (QuadOut), then move by `by` while scaling back to 1 in 0.2 (QuadIn).
std::shared_ptr<engine::TweenFlow> PanelOut(engine::GameObject& panel, Vector3 bump, Vector3 by) {
    engine::Transform& transform = panel.transform();
    auto flow = engine::TweenFlow::Create();
    flow->Insert(0, TweenTo::LocalScale(transform, bump, 0.1, Ease::OutQuad));
    // Starts together with the scale back to 1, so the whole flow lasts 0.3 seconds.
    flow->Insert(0.1, MoveBy(transform, by, 0.2));
    flow->Insert(0.1, TweenTo::LocalScale(transform, {1, 1, 1}, 0.2, Ease::InQuad));
    return flow;
}

// Every tween goes in at 0, so all hand cards fade together in 0.5 seconds. The rarity glow is not
// faded: it goes dark as soon as the group is built. A card without a CardView gets only its own
// Fader's tween.
void FadeOut(engine::TweenFlow& group, engine::GameObject& card) {
    if (Fader* fader = card.GetComponent<Fader>()) group.Insert(0, TweenTo::Property(*fader, "alpha", 0.0f, 0.5));
    CardView* face = card.GetComponent<CardView>();
    if (!face) return;
    face->SetRarityGlowActive(false);
    group.Insert(0, TweenTo::Property(*face, std::string(CardView::COLOR_PROPERTY_NAME), engine::Color{0, 0, 0, 0}, 0.5));
    if (FoilEffect* foil = face->GetFoilEffect())
        if (Fader* fader = foil->gameObject().GetComponent<Fader>())
            group.Insert(0, TweenTo::Property(*fader, "alpha", 0.0f, 0.5));
}

}  // namespace

// Any uid other than OpponentUID counts as the player's. The result is null when the portrait is
// gone or has no LeaderPortrait, so callers must check it.
LeaderPortrait* BoardView::LeaderPortraitOf(int uid) const {
    const engine::GameObject* object = (uid == OpponentUID ? OpponentPortrait : PlayerPortrait).get();
    return object ? object->GetComponent<LeaderPortrait>() : nullptr;
}

engine::GameObject* BoardView::CommanderMessageOf(int uid) const {
    return (uid == OpponentUID ? OpponentCommanderMessage : PlayerCommanderMessage).get();
}

engine::Routine BoardView::CardAction(std::shared_ptr<const ServiceCombatActionData> action,
                                      std::shared_ptr<const ServiceCombatActionData>) {
    BoardAnimationScope raised(*this);
    if (!action) co_return;
    // Skipping drops the animation but still applies the status the action carries.
    if (skipActions) {
        UpdateCardStatus(action->Status, kBattlegroundUID);
        co_return;
    }
    // SkillID is text, and "0" marks a plain attack. Attacks and skills need the animator and end
    // at once without it; a leader's message does not.
    if (action->SkillID == "0") {
        if (combatAnimator) co_yield combatAnimator->CardAttackTween(action);
    } else if (action->SkillID == Quobbly::Data::SkillType::COMMANDER_MESSAGE) {
        co_yield CommanderMessageSkillTween(action);
    } else if (combatAnimator) {
        co_yield combatAnimator->PlaySkillEffect(action);
    }
}

engine::Routine BoardView::CommanderMessageSkillTween(std::shared_ptr<const ServiceCombatActionData> action) {
    if (!action) co_return;
    if (LeaderPortrait* portrait = LeaderPortraitOf(action->CardUID)) {
        const auto expression = static_cast<float>(CombatAnimator::CombatTime(kSpeechHold));
        // 1 is happy and 2 is hurt; any other value leaves the face alone, and the bubble still
        // appears.
        if (action->Value == 1) portrait->playAnimation("happy", expression);
        if (action->Value == 2) portrait->playAnimation("hurt", expression);
    }
    if (engine::GameObject* bubble = CommanderMessageOf(action->CardUID)) {
        // A bubble still showing an earlier message would hide in the middle of this one.
        engine::Tween::StopAll(*bubble);
        bubble->SetActive(true);
        engine::Label* text = bubble->GetComponentInChildren<engine::Label>(true);
        if (text) {
            text->SetText(action->Message.value_or(""));
            // Measured after the text is set, since the height depends on it. With h = 2.4 the
            // background becomes 240 pixels, or 2.4 units; with h = 1 both minimums apply, giving
            // 160 pixels and 1.6 units.
            const float h = text->preferredHeight();
            text->SetSize({text->size().x, std::max(h, kSpeechMinTextHeight)});
            if (auto* background = bubble->GetComponentInChildren<engine::SlicedSprite>(true)) {
                const engine::Vector2 pixels = background->dimensions();
                const float height = std::max(kSpeechPixelsPerUnit * h, kSpeechMinBackgroundHeight);
                background->SetDimensions({pixels.x, height});
                // The drawn box follows, in board units.
                background->SetSize({pixels.x / kSpeechPixelsPerUnit, height / kSpeechPixelsPerUnit});
            }
        }
        engine::Transform& transform = bubble->transform();
        transform.SetLocalScale({0.5f, 0.5f, 0.5f});
        auto chain = engine::TweenChain::Create();
        chain->Append(TweenTo::LocalScale(transform, {1.1f, 1.1f, 1.1f}, 0.1, Ease::InQuad))
            .Append(TweenTo::LocalScale(transform, {1, 1, 1}, 0.075, Ease::OutQuad))
            .AppendInterval(CombatAnimator::CombatTime(kSpeechHold))
            .Append(TweenTo::LocalScale(transform, {1.1f, 1.1f, 1.1f}, 0.075, Ease::InQuad))
            .Append(TweenTo::LocalScale(transform, {0.5f, 0.5f, 1}, 0.1, Ease::OutQuad));
        // The bubble may be destroyed before the chain ends, so the callback holds a handle and
        // tests it.
        const ObjectHandle shown = bubble->handle();
        chain->OnComplete([shown] {
            if (shown) shown->SetActive(false);
        });
        // Ties the chain to the bubble, which is how the StopAll above finds it when the next
        // message comes.
        chain->SetTarget(*bubble);
        chain->Play();
    }
    // Shorter than the bubble's hold, so the record moves on while the bubble is still up and its
    // chain finishes by itself.
    co_yield CombatAnimator::CombatWait(0.5);
}

// Builds the chain without playing it; null means there is no portrait.
std::shared_ptr<engine::TweenChain> BoardView::HeroDeathTween(int uid) {
    LeaderPortrait* portrait = LeaderPortraitOf(uid);
    if (!portrait) return nullptr;
    engine::GameObject& object = portrait->gameObject();
    engine::Transform& transform = object.transform();
    // The targets are absolute, so the shake ends exactly where it began: a portrait resting at
    // -1.35 goes to -1.2, -1.5, -1.2 and back to -1.35.
    const float rest = transform.localPosition().y;
    const std::array<std::pair<float, Ease>, 4> moves = {{{rest + kDeathShake, Ease::OutQuad},
                                                          {rest - kDeathShake, Ease::InQuad},
                                                          {rest + kDeathShake, Ease::OutQuad},
                                                          {rest, Ease::InOutQuad}}};
    auto chain = engine::TweenChain::Create();
    const engine::Handle<LeaderPortrait> dying = portrait;
    chain->OnBegin([dying] {
        if (dying) dying->playAnimation("dead", 0);
    });
    chain->AppendInterval(kDeathHold);
    for (const auto& [y, ease] : moves)
        chain->Append(TweenTo::LocalPosition(transform, engine::Axis::Y, y, 0.1, ease));
    chain->SetTarget(object);
    return chain;
}

engine::Routine BoardView::HeroDeath(int uid) {
    BoardAnimationScope raised(*this);
    std::shared_ptr<engine::TweenChain> death = HeroDeathTween(uid);
    if (!death) co_return;
    auto chain = engine::TweenChain::Create();
    chain->Append(death);
    // The portrait can't be null here: HeroDeathTween has just found it for the same uid, and
    // nothing has been awaited since.
    chain->SetTarget(LeaderPortraitOf(uid)->gameObject());
    chain->Play();
    // 0.5 of hold plus four moves of 0.1 make 0.9 seconds.
    co_yield engine::WaitForSeconds(chain->duration());
}

engine::Routine BoardView::HeroVictory(int uid) {
    if (LeaderPortrait* portrait = LeaderPortraitOf(uid)) portrait->playAnimation("happy", 0);
    // Nothing is awaited, but without a co_ keyword this function would not be a coroutine.
    co_return;
}

engine::Routine BoardView::EndGame(bool) {
    TouchOff touch;
    SetHandEnabled(false);
    if (PopupManager* popups = Managers::Popup(); popups && popups->popupIsOpen()) {
        popups->HideAllPopups(false);
        co_yield engine::WaitForSeconds(0.25);
    }
    // The sweep's tweens are built only after this scroll.
    co_yield ScrollBoardToPosition(0);

    auto group = engine::TweenFlow::Create();
    for (const ObjectHandle& card : hand)
        if (card) FadeOut(*group, *card);

    // Taken over both rows, so that their starting delays share one scale.
    const int M = std::max(HighestSlot(playerBoard), HighestSlot(oppBoard));
    for (const auto& [row, stepSeconds] : {std::pair{&playerBoard, 0.1}, std::pair{&oppBoard, 0.125}}) {
        for (const auto& [k, held] : *row) {
            engine::GameObject* o = held.get();
            if (!o) continue;
            engine::Transform& transform = o->transform();
            // With M = 4, slot 4 starts at once and slot 1 after 0.3 seconds, just as the player's
            // slot 4 card, at 0.1 a step, reaches its column. The player's cards thus bunch up and
            // all finish at 0.1 * M + 0.3 = 0.7. The opponent's slower steps spread them out: slot
            // 1 ends at 0.725 and slot 4 at 0.8.
            const int behind = M - k;
            // Cards farther left are drawn in front while they overtake the ones on their right.
            Vector3 at = transform.localPosition();
            at.z += static_cast<float>(behind) * -0.01f;
            transform.SetLocalPosition(at);
            const Vector3 scale = transform.localScale();
            group->Insert(behind * 0.1, TweenTo::LocalScale(transform, {0.8f * scale.x, scale.y, scale.z}, 0.1));
            auto march = engine::TweenChain::Create();
            march->AppendInterval(behind * 0.1);
            // k steps bring the card to slot 0's column; a card already there only waits and
            // leaves.
            for (int step = 0; step < k; ++step) march->Append(MoveBy(transform, {kMarchStep, 0, 0}, stepSeconds));
            march->Append(MoveBy(transform, {kMarchOff, 0, 0}, kMarchOffSeconds));
            // Inserted at 0 because the chain already starts with its own delay; inserting it
            // later would count that delay twice.
            group->Insert(0, march);
        }
    }

    // Read before any panel is added, so the panels leave only once the last card has finished.
    const double T = std::max(group->duration(), kSweepMinStart);
    if (StarsPanel) group->Insert(T, PanelOut(*StarsPanel, {1.1f, 1, 1}, {-4, 0, 0}));
    auto buttons = engine::TweenFlow::Create();
    if (RightButtonsPanel) buttons->Insert(0, PanelOut(*RightButtonsPanel, {1.1f, 1, 1}, {2, 0, 0}));
    for (const ObjectHandle& panel : TopButtonPanels)
        if (panel) buttons->Insert(0, PanelOut(*panel, {1, 1.1f, 1}, {0, 1.5f, 0}));
    group->Insert(T, buttons);
    group->SetTarget(gameObject());
    group->Play();
    co_yield engine::WaitForSeconds(group->duration());
}
