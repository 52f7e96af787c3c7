/*
 * Runs the swing as four relative moves in a row, pausing after each. The island handle is tested
 * again at each step because the island may be gone after a pause.
 */
#include "arena/OpponentIslandSwap.h"

#include <utility>

#include "engine/Tween.h"
#include "engine/TweenTo.h"
#include "portraits/LeaderIsland.h"

engine::Routine SwapOpponentIsland(engine::Handle<LeaderIsland> island, float swing,
                                   std::function<void()> redraw) {
    struct Step {
        float by;
        engine::Ease ease;
        double duration, wait;
        bool redraw;
    };
    // The offsets -1, swing, -swing and 1 add up to 0, so the island ends where it began. The
    // second wait is 0.25 longer than its move, which keeps the island away briefly before redraw
    // runs.
    const Step steps[] = {{-1, engine::Ease::OutQuad, 0.1, 0.1, false},
                          {swing, engine::Ease::InQuad, 0.25, 0.5, false},
                          {-swing, engine::Ease::InQuad, 0.25, 0.25, true},
                          {1, engine::Ease::OutQuad, 0.1, 0.1, false}};
    for (const Step& step : steps) {
        if (step.redraw && redraw) redraw();
        if (island) {
            auto move = engine::TweenTo::LocalPosition(island->transform(), engine::Axis::X, step.by,
                                                       step.duration, step.ease);
            move->SetRelative(true);
            move->SetTarget(island->gameObject());
            move->Play();
        }
        engine::WaitForSeconds pause(step.wait);
        co_yield pause;
    }
}
