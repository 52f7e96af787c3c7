#pragma once
// Starting routines on the persistent runner, and waiting over several routines.
//   CoroutineUtil::StartInBackground(SendRoutine(request));          // runs whatever scenes load
//   CoroutineUtil::StartCoroutineOwned(this, RefreshPrices(...));     // also ends with its owner
//   co_yield CoroutineUtil::WaitForAll(std::move(routines));           // steps them one after another
#include <vector>

#include "engine/Lifetime.h"
#include "engine/Routine.h"

class CoroutineUtil {
  public:
    CoroutineUtil() = delete;

    static engine::RoutineHandle StartInBackground(engine::Routine routine);

    // Runs on the runner and ends, without stepping the routine further, at its first step after
    // the owner is gone. A null owner ends it at once.
    template <class O>
    requires requires(const O& o) { o.Watch(); }
    static engine::RoutineHandle StartCoroutineOwned(const O* owner, engine::Routine routine) {
        return StartCoroutineOwned(owner ? owner->Watch() : GoneOwner(), std::move(routine));
    }
    static engine::RoutineHandle StartCoroutineOwned(engine::LifetimeWatch owner, engine::Routine routine);

    // Asked once per frame: steps the first unfinished routine once, whatever it yielded, and keeps
    // waiting while that step reports it still runs. Ends in the frame the last one ends.
    class WaitForAll : public engine::CustomYieldInstruction {
      public:
        explicit WaitForAll(std::vector<engine::Routine> coroutineList)
            : _coroutineList(std::move(coroutineList)) {}
        bool keepWaiting() override;

      private:
        std::vector<engine::Routine> _coroutineList;
    };

  private:
    static engine::LifetimeWatch GoneOwner();
};
