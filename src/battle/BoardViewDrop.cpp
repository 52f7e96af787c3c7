// The board drop that opens a battle and the turn arrows.
#include <memory>

#include "battle/BoardAnimationScope.h"
#include "battle/BoardBadges.h"
#include "battle/BoardView.h"
#include "cardviews/DeckDisplay.h"
#include "engine/Transform.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"

namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;

// Works in the sprite's own space, so callers pass the result through that sprite's TransformPoint
// to get a world point. Bounds with x -1 and width 4 give a centre x of -1 + 2 = 1.
Vector3 Centre(const engine::SpriteView& sprite) {
    const engine::Rect bounds = sprite.GetBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2, 0};
}

// A move by `by` along one local axis, ending where it started plus `by`.
std::shared_ptr<engine::Tween> MoveBy(engine::Transform& transform, engine::Axis axis, float by,
                                      double seconds) {
    auto move = TweenTo::LocalPosition(transform, axis, by, seconds, Ease::InQuad);
    move->SetRelative(true);
    return move;
}

// A panel slides back by `by` while stretching, then settles to its own scale.
void PanelDrop(engine::TweenFlow& flow, engine::GameObject* panel, engine::Axis axis, float by,
               Vector3 stretch, double seconds, double settle) {
    if (!panel) return;
    engine::Transform& transform = panel->transform();
    // The move and the stretch share this start and length. The settle begins at kStart + seconds,
    // when the stretch ends, so the two scale tweens do not pull on the panel at once. The stars
    // panel stretches from 0.15 to 0.55 and settles by 0.75.
    constexpr double kStart = 0.15;
    flow.Insert(kStart, MoveBy(transform, axis, by, seconds));
    flow.Insert(kStart, TweenTo::LocalScale(transform, stretch, seconds, Ease::InQuad));
    flow.Insert(kStart + seconds, TweenTo::LocalScale(transform, Vector3::one(), settle, Ease::OutQuad));
}

}  // namespace

void BoardView::PlaceIslandGuide(LeaderIsland* guide, const engine::GameObject* portrait) {
    if (!guide || !portrait) return;
    // The guide's figure goes where the portrait's sprite is; the leader info popup opens from it.
    const auto* sprite = portrait->GetComponent<engine::SpriteView>();
    const Vector3 target =
        sprite ? sprite->transform().TransformPoint(Centre(*sprite)) : portrait->transform().position();
    engine::Transform& transform = guide->transform();
    // SetLocalPosition below works in the parent's space, so the world target is converted first.
    // Without a parent the two spaces are the same.
    const Vector3 at = transform.parent() ? transform.parent()->InverseTransformPoint(target) : target;
    // Offset of the figure's centre from the guide's origin, zero when the guide has no portrait.
    Vector3 own;
    if (const engine::SpriteView* figure = guide->Portrait.get())
        own = transform.InverseTransformPoint(figure->transform().TransformPoint(Centre(*figure)));
    // Subtracting the offset puts the figure's centre, not the guide's origin, on the target: at
    // (5, 3) with own (1, -2) gives (4, 5). The guide's own scale and rotation are not applied to
    // the offset, so it fits a guide with unit scale and no turn.
    transform.SetLocalPosition({at.x - own.x, at.y - own.y, 10});
    guide->gameObject().SetActive(false);
}

// Places both guides at once, then builds the flow without starting it; BoardDrop reads its length
// and plays it.
std::shared_ptr<engine::TweenFlow> BoardView::BoardDropTween() {
    PlaceIslandGuide(PlayerIslandGuide.get(), PlayerPortrait.get());
    PlaceIslandGuide(OpponentIslandGuide.get(), OpponentPortrait.get());
    auto flow = engine::TweenFlow::Create();
    flow->SetTarget(gameObject());
    flow->SetAutoRemove(true);
    if (Background) {
        engine::Transform& background = Background->transform();
        auto zoom = engine::TweenChain::Create();
        // The chain runs its parts one after the other, overshooting to 1.4 and ending at 1.25
        // after 0.7 seconds. The background therefore rests at 1.25, not at unit scale as the
        // panels do.
        zoom->Append(TweenTo::LocalScale(background, {1.4f, 1.4f, 1.4f}, 0.5, Ease::InQuad))
            .Append(TweenTo::LocalScale(background, {1.25f, 1.25f, 1.25f}, 0.2, Ease::OutQuad));
        flow->Insert(0, zoom);
        engine::GameObject* overlay = Background->Find("Overlay");
        if (auto* sprite = overlay ? overlay->GetComponent<engine::SpriteView>() : nullptr)
            flow->Insert(0, TweenTo::Colour(*sprite, {0, 0, 0, 0.5f}, 0.5, Ease::InOutQuad));
    }
    // The moves undo the offsets of the set-up, so the panels slide in to their places.
    PanelDrop(*flow, StarsPanel.get(), engine::Axis::X, 4, {1.35f, 1, 1}, 0.4, 0.2);
    // The sign gives the direction: this panel moves towards negative x while the stars panel
    // moves towards positive x.
    PanelDrop(*flow, RightButtonsPanel.get(), engine::Axis::X, -2, {1.35f, 1, 1}, 0.4, 0.2);
    for (const ObjectHandle& panel : TopButtonPanels)
        PanelDrop(*flow, panel.get(), engine::Axis::Y, -1.5f, {1, 1.35f, 1}, 0.2, 0.1);
    for (DeckDisplay* pile : {PlayerDeckDisplay.get(), OpponentDeckDisplay.get()})
        if (pile) flow->Insert(0, pile->DeckDropInTween());
    return flow;
}

engine::Routine BoardView::BoardDrop() {
    // The scope lives in the coroutine's frame, so it is held through the wait below and released
    // when the routine ends.
    BoardAnimationScope scope(*this);
    const std::shared_ptr<engine::TweenFlow> drop = BoardDropTween();
    // The wait takes its length from the flow itself, so a longer tween in BoardDropTween
    // lengthens it with no second number to change.
    const double length = drop->duration();
    drop->Play();
    co_yield engine::WaitForSeconds(length);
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

// Each arrow is checked on its own, so a board with just one of them still gets the right sprite
// on it.
void BoardView::ShowTurnArrows(engine::SpriteView* on, engine::SpriteView* off) {
    if (on) on->SetSpriteName("turn_arrow_on");
    if (off) off->SetSpriteName("turn_arrow_off");
}
