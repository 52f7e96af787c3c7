/*
 * Covers and uncovers the screen by starting a cloud animation, a sound and a colour tween
 * together, then waiting a fixed time while they run. Awake has to come first, because it records
 * the overlay colour that TransitionOut fades to. The overlay's current colour is also what tells
 * TransitionIn whether there is anything to uncover.
 */
#include "ui/ScreenTransition.h"

#include <memory>

#include "assets/AudioConsts.h"
#include "assets/AudioManager.h"
#include "core/Managers.h"
#include "engine/GameObject.h"
#include "engine/TweenFlow.h"
#include "engine/TweenTo.h"

namespace {

void PlaySound(const char* sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlaySound(sound);
}

// Compares the squared length of the four channels with a tiny limit, so a tween's rounding
// residue still counts as clear. Opaque black has alpha 1 and does not.
bool IsClear(const engine::Color& c) {
    return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f;
}

}  // namespace

void ScreenTransition::Awake() {
    if (Overlay) {
        // Read before the overlay is cleared; in the other order the cover would fade from clear
        // to clear.
        overlayColor_ = Overlay->color();
        Overlay->SetColor(engine::Color::clear());
        Overlay->gameObject().SetActive(false);
    }
    if (CloudsAnimator) {
        CloudsAnimator->Play("OffScreen");
        CloudsAnimator->gameObject().SetActive(false);
    }
}

void ScreenTransition::SetCloudsActive(bool active) {
    if (CloudsAnimator) CloudsAnimator->gameObject().SetActive(active);
}

void ScreenTransition::TweenOverlay(double delay, engine::Color to) {
    if (!Overlay) return;
    auto flow = engine::TweenFlow::Create();
    // The fade ends before the 0.6 s wait does: after 0.1 + 0.25 = 0.35 s going out, and 0.25 +
    // 0.25 = 0.5 s coming in.
    flow->Insert(delay, engine::TweenTo::Colour(*Overlay, to, 0.25, engine::Ease::InOutQuad));
    flow->SetTarget(Overlay->gameObject());
    flow->Play();
}

engine::Task<void> ScreenTransition::TransitionOut(engine::CancellationToken cancellation) {
    if (Overlay) {
        Overlay->gameObject().SetActive(true);
        Overlay->SetColor(engine::Color::clear());
    }
    SetCloudsActive(true);
    if (CloudsAnimator) CloudsAnimator->Play("In");
    PlaySound(AudioConsts::SOUND_CLOUD_ENTER);
    TweenOverlay(0.1, overlayColor_);
    co_await engine::Delay(TRANSITION_DURATION_MILISECONDS, cancellation);
}

engine::Task<void> ScreenTransition::TransitionIn(engine::CancellationToken cancellation) {
    if (Overlay && !IsClear(Overlay->color())) {
        if (CloudsAnimator) CloudsAnimator->Play("Out");
        PlaySound(AudioConsts::SOUND_CLOUD_LEAVE);
        TweenOverlay(0.25, engine::Color::clear());
        // The overlay may go with a restart while the clouds leave.
        const auto done = engine::CancellationTokenSource::CreateLinkedTokenSource(
            cancellation, destroyCancellationToken());
        co_await engine::Delay(TRANSITION_DURATION_MILISECONDS, done->Token());
    }
    if (Overlay) Overlay->gameObject().SetActive(false);
    SetCloudsActive(false);
}
