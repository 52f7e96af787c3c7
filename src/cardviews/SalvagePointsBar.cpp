/*
 * Shows the balance read from the player manager, set at once in Start and animated whenever the
 * currency message arrives while AutoUpdate is on. The listener added in Awake is taken off in
 * OnDestroy, so both calls must name the same message and method. The pulse is a separate timeline
 * that touches only the icon and its overlay.
 */
#include "cardviews/SalvagePointsBar.h"

#include "core/Managers.h"
#include "core/Messenger.h"
#include "engine/GameObject.h"
#include "engine/TweenTo.h"
#include "state/PlayerManager.h"

namespace {

float SalvagePoints() {
    const PlayerManager* player = Managers::Player();
    return player ? static_cast<float>(player->SalvagePoints()) : 0.0f;
}

}  // namespace

void SalvagePointsBar::Awake() {
    Counter::Awake();
    Messenger::AddListener("PLAYER_CURRENCY_UPDATED", this, &SalvagePointsBar::OnCurrencyUpdated);
}

void SalvagePointsBar::Start() {
    count(SalvagePoints());
}

void SalvagePointsBar::OnDestroy() {
    Messenger::RemoveListener("PLAYER_CURRENCY_UPDATED", this, &SalvagePointsBar::OnCurrencyUpdated);
}

void SalvagePointsBar::OnCurrencyUpdated() {
    if (AutoUpdate) AnimateCount(SalvagePoints(), kMinCountSeconds, kMaxCountSeconds);
}

std::shared_ptr<engine::TweenFlow> SalvagePointsBar::PulseTween() {
    using engine::Ease;
    using engine::TweenTo;
    auto flow = engine::TweenFlow::Create();
    flow->SetAutoRemove(true);
    if (Icon) {
        engine::Transform& icon = Icon->transform();
        flow->Insert(0, TweenTo::LocalScale(icon, {0.8f, 0.8f, 0.8f}, 0.05, Ease::InQuad));
        flow->Insert(0.05, TweenTo::LocalScale(icon, {1.5f, 1.5f, 1.5f}, 0.15, Ease::OutQuad));
        flow->Insert(0.2, TweenTo::LocalScale(icon, {1, 1, 1}, 0.1, Ease::InOutQuad));
    }
    if (IconOverlay) {
        flow->Insert(0.05, TweenTo::Colour(*IconOverlay, {1, 1, 1, 1}, 0.15, Ease::OutQuad));
        flow->Insert(0.2, TweenTo::Colour(*IconOverlay, {0, 0, 0, 0}, 0.1, Ease::InOutQuad));
    }
    return flow;
}

float SalvagePointsBar::Pulse() {
    std::shared_ptr<engine::TweenFlow> flow = PulseTween();
    flow->Play();
    return static_cast<float>(flow->duration());
}
