#pragma once
// Pieces of the built-in dialog templates: a named text, and a named button whose click calls an
// operation of the popup that owns it (the click goes with the popup).
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/UiButton.h"
#include "engine/UiLabel.h"

namespace dialogparts {

engine::Label& Text(engine::GameObject& parent, const char* name, std::string text = {});
engine::Button& Button(engine::GameObject& parent, const char* name, engine::Vector3 position,
                       const engine::Component& owner, std::function<void()> click);

}  // namespace dialogparts
