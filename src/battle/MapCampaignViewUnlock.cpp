#include <string>

#include "assets/AudioManager.h"
#include "battle/BoardBackdrop.h"
#include "core/Managers.h"
#include "engine/TweenTo.h"
#include "state/PlayerNeighbours.h"

namespace {
constexpr engine::Color kLockedTint{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kClear{0, 0, 0, 0};
constexpr engine::Color kOutline{1, 1, 1, 0};

// When the node slot pops in: the first last, the third a little before it.
double PopInAt(std::size_t slot) { return slot == 0 ? 1.8 : slot == 2 ? 1.7 : 1.6; }
}  // namespace

std::shared_ptr<engine::TweenFlow> MapCampaignView::UnlockTween() {
    TintBackdropSprites(islandSprites(), kLockedTint);
    for (const auto& node : Nodes)
        if (node) node->SetHidden(true);
    StopAnimation();
    for (const UnlockEvent& event : kUnlockEvents)
        if (event.campaignID == campaignID_)
            if (IAttributionEvents* events = IAttributionEvents::Current()) events->SendAdjustEvent(event.token);

    auto flow = engine::TweenFlow::Create();
    engine::Handle<MapCampaignView> self(this);
    flow->InsertCallback(0, [self] {
        if (!self || !self->UnlockAnimation) return;
        self->UnlockAnimation->state().SetAnimation(0, "Campaign Anlock Animation Island Only", false);
        if (AudioManager* audio = Managers::Audio()) audio->PlaySound("Map/quobbly_adventure_world_unlock");
    });
    const std::vector<engine::SpriteView*> sprites = islandSprites();
    // A white flash of the island's outline.
    flow->InsertCallback(0.3, [self] {
        if (self) TintBackdropSprites(self->islandSprites(), kClear, true);
    });
    for (engine::SpriteView* sprite : sprites) flow->Insert(0.3, engine::TweenTo::Colour(*sprite, kOutline, 0.15));
    flow->InsertCallback(1.3, [] { ShakeMainCamera(0.1f, 0.3f); });
    for (engine::SpriteView* sprite : sprites) flow->Insert(1.3, engine::TweenTo::Colour(*sprite, kClear, 0.2));
    // The fade hands the island over to its skeletal unlock animation; an island without one would
    // stay transparent until the next layout, so it takes its own unlocked look back.
    flow->InsertCallback(1.5, [self] {
        if (self && !self->UnlockAnimation) self->SetLocked(false);
    });
    for (std::size_t i = 0; i < Nodes.size(); ++i) {
        MapNodeView* node = Nodes[i].get();
        // A slot without a mission stays away.
        if (!node || !node->gameObject().activeSelf()) continue;
        flow->Insert(PopInAt(i), node->PopInTween());
    }
    flow->SetTarget(gameObject());
    return flow;
}
