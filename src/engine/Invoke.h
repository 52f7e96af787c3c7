#pragma once
// A call made once, some seconds of game time from now, as a routine of its owner: it does not
// happen when the owner's object is deactivated or destroyed first. Each call is scheduled on its
// own; scheduling twice calls twice.
#include <functional>

#include "engine/Routine.h"

namespace engine {

class Component;

RoutineHandle Invoke(Component& owner, double seconds, std::function<void()> call);

}  // namespace engine
