#pragma once
// The home screen's two mega quest buttons: the pass offer with its dot and the rewards shortcut,
// placed at the HUD's right edge under the screen's interface root.
#include "engine/GameObject.h"

namespace MegaQuestHomeButtons {

inline constexpr const char* kPassButton = "MegaQuestButton";
inline constexpr const char* kRewardsButton = "MegaQuestRewardsButton";

// Adds both buttons under the interface root once; a second call finds them and adds nothing.
void AttachTo(engine::GameObject& ui);

}  // namespace MegaQuestHomeButtons
