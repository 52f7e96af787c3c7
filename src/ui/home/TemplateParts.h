#pragma once
// Pieces of the built-in templates: a placed child, a named text, a tap area, and the registration
// that wakes a template's views only once their references are set.
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"

namespace templateparts {

// A new child of the parent at that local position.
engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector3 at = {});

engine::Label& Text(engine::GameObject& parent, const char* name, std::string text = {},
                    engine::Vector3 at = {});
// A button of that size on the object itself.
engine::Button& Tappable(engine::GameObject& object, engine::Vector2 size);
// Registers the builder unless the name is taken; the root stays inactive while it builds, as a
// placed template's components wake after their fields are read.
void RegisterOnce(const char* name, engine::TemplateBuilder builder);

}  // namespace templateparts
