#pragma once
// Markers the combat and reward views look for: a combat effect that shows a skill icon, the
// objects of an animated item-drop effect, and an effect that plays its "glimwick" animation.
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class SkillDisplayMarker : public engine::Component {};

class SkeletonObjectContainer : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> Objects;
};

class Glimwick : public engine::Component {
  public:
    engine::Handle<engine::Animator> animator;
    void TriggerAnimation() {
        if (animator) animator->SetTrigger("glimwick");
    }
};
