#pragma once
// The opponent's island swinging out, redrawn while it is away, and back: the refresh of the arena
// screen and of the opponent popup.
#include <functional>

#include "engine/Handle.h"
#include "engine/Routine.h"

class LeaderIsland;

engine::Routine SwapOpponentIsland(engine::Handle<LeaderIsland> island, float swing, std::function<void()> redraw);
