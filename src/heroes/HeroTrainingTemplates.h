#pragma once
// The built-in layouts of the hero squad views and the leader training popups.
#include <functional>

#include "engine/GameObject.h"
#include "heroes/HeroSquadViews.h"
#include "heroes/TrainingViews.h"

namespace herotemplates {

// Rows of a bonus panel are this far apart (world units), matching the frame's 55 px per row.
constexpr float kRowSpacing = 0.55f;
constexpr int kPips = 5;

HeroSquadSlot& Slot(engine::GameObject& parent, const char* name, engine::Vector3 at);
HeroSquadBonus& BonusPanel(engine::GameObject& parent, const char* name, engine::Vector3 at, int rows = 3);
TrainingStatus& Status(engine::GameObject& parent, const char* name, engine::Vector3 at);
// The empty slot of the squad row: the invitation to start a training.
engine::GameObject& EmptySlot(engine::GameObject& parent, const char* name, std::function<void()> onClick);
HeroSquadBonusEntry& BonusEntry(engine::GameObject& parent, const char* name);

// Registers the three popups' templates once.
void RegisterPopups();

}  // namespace herotemplates
