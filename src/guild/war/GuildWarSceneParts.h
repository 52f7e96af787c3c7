#pragma once
// Small pieces the rumble screen's sources share: the clock, sounds, tutorials and relative moves.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Tween.h"

class ServiceEventData;

namespace guildwarscene {

std::int64_t Now();
std::shared_ptr<const ServiceEventData> CurrentWar();
// The rumble runs and its current match has started.
bool MatchInProgress(const ServiceEventData* event, std::int64_t now);
bool TutorialComplete(int id);
bool TutorialActive();
bool IsUltraWide();
void PlaySound(const char* name);
// Relative moves of the local y (and an absolute one of the local x), played at once.
void PlayMoveY(engine::GameObject* object, float by, double seconds, engine::Ease ease);
void PlayChainY(engine::GameObject* object, float first, double firstSeconds, engine::Ease firstEase, float second,
                double secondSeconds, engine::Ease secondEase);
void MoveX(engine::GameObject* object, float to, double seconds);
// Ends once the flag is set.
engine::WaitUntil UntilSet(std::shared_ptr<bool> flag);

}  // namespace guildwarscene
