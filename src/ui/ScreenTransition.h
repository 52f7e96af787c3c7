#pragma once
// The cloud transition that covers a screen change: a full-screen overlay image that darkens to its
// own colour while the clouds roll in, and clears again while they roll out. Made with the overlay
// and the clouds it drives (the editor's references); both are hidden until the first transition.
#include "engine/Animator.h"
#include "engine/CancellationToken.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "engine/UiColor.h"
#include "engine/UiImage.h"

class ScreenTransition : public engine::Component {
  public:
    static constexpr int TRANSITION_DURATION_MILISECONDS = 600;

    ScreenTransition(engine::Handle<engine::Image> overlay, engine::Handle<engine::Animator> clouds)
        : Overlay(overlay), CloudsAnimator(clouds) {}

    engine::Handle<engine::Image> Overlay;
    // States "OffScreen", "In" and "Out".
    engine::Handle<engine::Animator> CloudsAnimator;

    // Covers the screen; a cancellation ends it at its wait.
    engine::Task<void> TransitionOut(engine::CancellationToken cancellation);
    // Uncovers it; at once and silently when nothing covers it. A cancellation ends it at its wait
    // and leaves the overlay and the clouds up until the next transition.
    engine::Task<void> TransitionIn(engine::CancellationToken cancellation);

    const engine::Color& overlayColor() const { return overlayColor_; }

    void Awake() override;

  private:
    void TweenOverlay(double delay, engine::Color to);
    void SetCloudsActive(bool active);

    engine::Color overlayColor_;
};
