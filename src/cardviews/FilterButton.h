#pragma once
// The icon of a filter toggle for a show, a trait or a skill.
#include <any>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UiSpriteView.h"

class FilterButton : public engine::Component {
  public:
    engine::Handle<engine::SpriteView> _icon;
    // The press feedback of the toggle, switched with the toggle's availability; optional.
    engine::Handle<engine::Component> _pressTween;

    // Takes a const UnitIP*, UnitTrait* or SkillType*; anything else is logged and loads nothing.
    void Init(const std::any& objectType);
};
