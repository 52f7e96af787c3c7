#pragma once
// The deck editor's salvage-points counter: it counts to the player's new salvage points when the
// currencies change (unless its owner drives it) and can pulse its icon.
#include <memory>

#include "engine/Handle.h"
#include "engine/SpriteKinds.h"
#include "engine/TweenFlow.h"
#include "ui/Counter.h"

class SalvagePointsBar : public Counter {
  public:
    static constexpr float kMinCountSeconds = 0.1f;
    static constexpr float kMaxCountSeconds = 1.0f;

    engine::Handle<engine::SpriteView> Icon, IconOverlay;
    bool AutoUpdate = true;

    // Plays the pulse and returns its length in seconds.
    float Pulse();
    // The pulse, not started.
    std::shared_ptr<engine::TweenFlow> PulseTween();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void OnCurrencyUpdated();
};
