#pragma once
// Plays a particle effect where the player lifts a finger (or releases the primary button), in
// front of the scene at depth kDepth, seen through the main camera.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ParticleSystem.h"

class TapFeedback : public engine::Component {
  public:
    static constexpr float kDepth = -50;

    engine::Handle<engine::ParticleSystem> _emitter;

    void Update() override;
};
