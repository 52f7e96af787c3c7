#pragma once
// The flight shared by the training popups: the hero's island flies from the slot it was opened
// from (or grows from the middle of the screen) to its place in the popup and back, while the
// details panel slides in from the right and out again.
#include <memory>

#include "engine/GameObject.h"
#include "engine/Tween.h"

class HeroSquadSlot;

namespace trainingmotion {

// Where the details panel waits off screen, and the island's scale when it has no source.
constexpr float kDetailsAway = 8.0f;
constexpr float kNoSourceScale = 0.5f;

// The island flies only when `flyIsland`; the details slide in every case.
std::shared_ptr<engine::Tween> In(HeroSquadSlot& hero, HeroSquadSlot* source, engine::GameObject* details,
                                  bool flyIsland);
std::shared_ptr<engine::Tween> Out(HeroSquadSlot& hero, HeroSquadSlot* source, engine::GameObject* details,
                                   bool flyIsland);

}  // namespace trainingmotion
