/*
 * Makes the tweens that fly a hero's island between a source slot and its own place while a
 * details panel slides in or out. In and Out change the starting state during the call and return
 * a flow with the movement, whose last changes of visibility run in callbacks at the end of the
 * island's chain. With flyIsland, In hides the source's island and Out shows it again, so a
 * matching pair of calls needs the same source and flag.
 */
#include "heroes/TrainingPopupMotion.h"

#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"
#include "heroes/HeroSquadViews.h"

namespace trainingmotion {
namespace {

using engine::Ease;
using engine::TweenTo;
using engine::Vector3;

// The place and scale, in the island parent's space, that cover the source slot's island.
struct Pose {
    Vector3 at;
    Vector3 scale;
};

Pose SourcePose(engine::GameObject& island, HeroSquadSlot* source) {
    engine::Transform* parent = island.transform().parent();
    // Without a source, a leader in it or a parent to measure against, the pose is the parent's
    // origin at kNoSourceScale.
    if (!source || !source->Leader || !parent) return {{0, 0, 0}, {kNoSourceScale, kNoSourceScale, 1}};
    engine::Transform& from = source->Leader->transform();
    const Vector3 world = from.position();
    const Vector3 parentWorld = parent->position();
    const Vector3 parentScale = parent->lossyScale();
    const Vector3 sourceScale = from.lossyScale();
    // A zero divisor gives the value back undivided, which keeps infinities out of the pose. For
    // the place, a world x of 7 under a parent at 1 with scale 2 gives (7 - 1) / 2 = 3.
    const auto ratio = [](float a, float b) { return b != 0 ? a / b : a; };
    // Into the parent's local space: its own placement undone (no rotation in these layouts).
    const Vector3 local{ratio(world.x - parentWorld.x, parentScale.x), ratio(world.y - parentWorld.y, parentScale.y),
                        0};
    const Vector3 localScale = parent->localScale();
    return {local, {ratio(sourceScale.x, localScale.x), ratio(sourceScale.y, localScale.y), 1}};
}

void ShowSourceIsland(HeroSquadSlot* source, bool show) {
    if (source && source->Leader) source->Leader->gameObject().SetActive(show);
}

// Both directions pass through x = -1 and last 0.25 in all. The panel is not placed first, so it
// starts from where it stands. Without details the chain is empty, so callers can insert it
// unchecked.
std::shared_ptr<engine::Tween> SlideDetails(engine::GameObject* details, bool in) {
    auto chain = engine::TweenChain::Create();
    if (!details) return chain;
    engine::Transform& t = details->transform();
    if (in) {
        chain->Append(TweenTo::LocalPosition(t, engine::Axis::X, -1, 0.15, Ease::InQuad))
            .Append(TweenTo::LocalPosition(t, engine::Axis::X, 0, 0.1, Ease::OutQuad));
    } else {
        chain->Append(TweenTo::LocalPosition(t, engine::Axis::X, -1, 0.1, Ease::OutQuad))
            .Append(TweenTo::LocalPosition(t, engine::Axis::X, kDetailsAway, 0.15, Ease::InQuad));
    }
    return chain;
}

}  // namespace

std::shared_ptr<engine::Tween> In(HeroSquadSlot& hero, HeroSquadSlot* source, engine::GameObject* details,
                                  bool flyIsland) {
    auto flow = engine::TweenFlow::Create();
    if (hero.Leader) hero.Leader->ShowExpression(LeaderIsland::Expression::Victory, 1.0f);
    if (flyIsland && hero.Leader) {
        engine::GameObject& island = hero.Leader->gameObject();
        engine::Transform& t = island.transform();
        hero.ShowPipsAndBonus(false);
        const Pose start = SourcePose(island, source);
        // The island is put over the source before the two are swapped, so that it does not appear
        // elsewhere first.
        t.SetLocalPosition(start.at);
        t.SetLocalScale(start.scale);
        ShowSourceIsland(source, false);
        island.SetActive(true);
        engine::Handle<HeroSquadSlot> slot(&hero);
        auto fly = engine::TweenChain::Create();
        fly->Append(TweenTo::LocalPosition(t, Vector3{0, 0, 0}, 0.15, Ease::InQuad));
        auto grow = engine::TweenChain::Create();
        grow->Append(TweenTo::LocalScale(t, {1.1f, 1.1f, 1}, 0.15, Ease::InQuad))
            .Append(TweenTo::LocalScale(t, {1, 1, 1}, 0.1, Ease::OutQuad))
            .AppendCallback([slot] {
                if (slot) slot->ShowPipsAndBonus(true);
            });
        // Both chains start together: at 0.15 the island arrives at scale 1.1, and by 0.25 it has
        // settled to 1 and the pips return.
        flow->Insert(0, fly).Insert(0, grow);
    }
    flow->Insert(0, SlideDetails(details, true));
    return flow;
}

std::shared_ptr<engine::Tween> Out(HeroSquadSlot& hero, HeroSquadSlot* source, engine::GameObject* details,
                                   bool flyIsland) {
    auto flow = engine::TweenFlow::Create();
    if (flyIsland && hero.Leader) {
        engine::GameObject& island = hero.Leader->gameObject();
        engine::Transform& t = island.transform();
        hero.ShowPipsAndBonus(false);
        // Measured once, at the call, so a source that moves during the flight is not followed.
        const Pose end = SourcePose(island, source);
        engine::Handle<HeroSquadSlot> sourceSlot(source);
        const bool hadSource = source != nullptr;
        engine::Handle<engine::GameObject> own(&island);
        auto back = engine::TweenChain::Create();
        back->Append(TweenTo::LocalScale(t, {1.1f, 1.1f, 1}, 0.1, Ease::OutQuad));
        auto fly = engine::TweenFlow::Create();
        fly->Insert(0, TweenTo::LocalPosition(t, end.at, 0.15, Ease::InOutQuad))
            .Insert(0, TweenTo::LocalScale(t, end.scale, 0.15, Ease::InOutQuad));
        // Runs after 0.1 of growing and 0.15 of flight. The handles are tested because either
        // object may be gone by then. The pips stay hidden until the next flying In.
        back->Append(fly).AppendCallback([sourceSlot, hadSource, own] {
            if (hadSource && sourceSlot && sourceSlot->Leader) sourceSlot->Leader->gameObject().SetActive(true);
            if (own) own->SetActive(false);
        });
        flow->Insert(0, back);
    }
    flow->Insert(0, SlideDetails(details, false));
    return flow;
}

}  // namespace trainingmotion
