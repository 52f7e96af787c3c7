#pragma once
// The built-in layouts of the research pods and the research popups.
#include "engine/GameObject.h"
#include "heroes/MasterySlot.h"
#include "heroes/ResearchSlot.h"

namespace researchtemplates {

// The width of a pod's progress bar, the mask's full width.
constexpr float kBarWidth = 2.4f;
// The rarity effect shown behind a revealed combo card.
constexpr const char* kRarityGlow = "Prefabs/Research/RarityGlow";

ResearchSlot& Pod(engine::GameObject& parent, const char* name, engine::Vector3 at, int index);
// The combo mastery pod: a pod without an ad bar, with the feature's lock.
MasterySlot& MasteryPod(engine::GameObject& parent, const char* name, engine::Vector3 at);
// Registers the research popups' templates and the speed-up tile once.
void RegisterPopups();

}  // namespace researchtemplates
